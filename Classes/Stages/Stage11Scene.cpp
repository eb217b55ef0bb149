// Stage 11: pine-nut picking.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 11,
    .setUp = {Step::Background, Step::Character, Step::Layout, Step::ContentLayer},
    .worker = {
        .cell = {486, 720},
        .frames = {
            {"Image/13.png", {{0, 0}, {502, 0}}},
            {"Image/13_2.png", {{0, 0}, {510, 0}}},
            {"Image/13_3.png", {{0, 0}}},
        },
        .position = {640, 450},
        .scale = 0.9,
    },
    .item = {
        .field = {200, 220, 850, 400},
        .itemRects = {{550, 561, 73, 111}},
        .frameAfterTap = {0, 0, 0, 0},
        .overlap = Overlap::CollectThrough,
        .tapAnimation = wobble,
        .removalAnimation = drop,
        .playSound = Config::playObjEffect11,
    },
    .events = {{
        {kNpc1, "달봉아, 오늘 잣 수확이 왜 이 모양이냐? 계속 이렇게 일할 거야?", {{
            {"아 오늘따라 잣 같네요^^", "그치. 일하기 힘들지. 여기 보너스~  +100000", Effect::Balance, +100'000},
            {"잣까!!", "감히 사장한테!! 시급 -1000 삭감", Effect::Income, -1000},
        }}},
        {kNpc4, "순순히 잣을 넘기신다면 유혈사태는 일어나지 않을것입니다.", {{
            {"드, 드리겠습니다!", "내 잣을 빼기다니..  -100000", Effect::Balance, -100'000},
            {"잣같은 소리하고있네", "좋은 패기야!! 시급 +2000 ", Effect::Income, +2000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Here the character is added before the layout and the content layer, so both cover it. Its five
// frames come from three sheets in the order listed, drawn at 0.9 of the cell size. The item keeps
// one cell through four taps and is collected by the fifth, then ends 150 lower than it lay. In
// each event one answer changes the balance and the other the income.
Stage11Scene::Stage11Scene() : StageScene(kDefinition) {}
