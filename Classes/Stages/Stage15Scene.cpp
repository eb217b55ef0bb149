// Stage 15: coal mining.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 15,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {380, 472},
        .frames = {
            {"Image/10.png", {{0, 0}, {382, 0}, {0, 474}, {382, 474}, {0, 474}, {382, 0}}},
        },
        .position = {640, 370},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{261, 330, 137, 84}, {400, 330, 137, 96}, {540, 330, 137, 99},
                      {679, 330, 137, 106}},
        .frameAfterTap = {1, 2, 3},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = slide,
        .playSound = Config::playObjEffect15,
    },
    .events = {{
        {kNpc3, "야 이것좀 같이 들어줘!! 나혼자 들기 무겁단말이야!", {{
            {"다메요! 다메다메!", "ㅋㅋㅋㅋㅋㅋ"},
            {"간절히 원하면 전 우주가 도와줄꺼야", "진짜야?? 좋은 말 고마워~ 돈 + 200000", Effect::Balance, +200'000},
        }}},
        {kNpc1, "하아... 달봉아, 목이 너무 마른데 물 한 모금만 줄래?", {{
            {"안돼 못줘 돌아가.", "같이 죽을수는 없지.."},
            {"저도..안들고왔어요..(왈칵)", "제일 중요한 물을...다시 올라가!! 시급 -1000 삭감", Effect::Income, -1000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Each of the first three taps shows a taller cell, from 84 up to 106 high, and the fourth
// collects. The item then slides off to x -200 at its own height, which takes 1.2 seconds with the
// swell before it, and `removeItem` runs only after that. In each event the first answer changes
// nothing, while the second adds 200,000 to the balance or cuts the income by 1,000.
Stage15Scene::Stage15Scene() : StageScene(kDefinition) {}
