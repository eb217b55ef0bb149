// Stage 5: oyster shucking.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 5,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {355, 490},
        .frames = {
            {"Image/5.png", {{0, 0}, {358, 0}, {0, 494}, {358, 0}}},
        },
        .position = {640, 370},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{0, 215, 118, 85}, {121, 215, 105, 73}, {141, 674, 110, 73}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = quickShake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect5,
    },
    .events = {{
        {kNpc4, "야 내것좀 까줘잉  ", {{
            {"출입국 관리소에 신고한다", "쓸데 없는 짓 했다고 사장한테 욕 쳐먹음. 시급 -1000 삭감", Effect::Income, -1000},
            {"졸라 깐다", "착하다고 맛있는거 사줌.. 파워 +1업!! ", Effect::JobLevel, +1},
        }}},
        {kNpc1, "생긴건 멀쩡한놈이 왜이렇게 일을 못하냐~", {{
            {"밤일이라면 자신 있습니다!", "자신감이 보기 좋다며 보너스 줌 +50000", Effect::Balance, +50'000},
            {"그러게요 왜그럴까요?", "자신감 없다고 욕쳐먹음.."},
        }}},
    }},
};
// clang-format on

}  // namespace

// The number 5 in the definition also picks the background, Image/gamebg5.jpg, so the picture has
// to keep that name. The tap animation is quickShake, where stages 2 to 4 pass shake. The worker's
// second cell is listed twice, on the way to the third and on the way back, for a loop of 0.6 s.
Stage5Scene::Stage5Scene() : StageScene(kDefinition) {}
