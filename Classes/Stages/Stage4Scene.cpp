// Stage 4: meat buffet.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 4,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {332, 490},
        .frames = {
            {"Image/2.png", {{677, 0}, {0, 511}, {348, 511}, {0, 511}}},
        },
        .position = {640, 360},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{0, 0, 190, 56}, {192, 0, 190, 56}, {384, 0, 190, 56}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect4,
    },
    .events = {{
        {kNpc4, "소고기 말고 다른건없나요? ", {{
            {"낙타고기?", "센스있다고 팁 받음. +50000", Effect::Balance, +50'000},
            {"아몰랑~ 그냥처먹어", "불친절하다고 사장한테 욕먹음... 시급 -1000삭감", Effect::Income, -1000},
        }}},
        {kNpc1, "달봉아, 너 저 불판 안 보이냐?", {{
            {"네 안보여요", "많이 힘들구나!! 사장이 열심히 하라고 용돈 줌. +50000", Effect::Balance, +50'000},
            {"참을인..참을인..참을인..", "잘 참고 열심히 하네. 보너스 줄게 +50000", Effect::Balance, +50'000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Takes its worker from Image/2.png, the sheet that stage 2 uses as well, so a new layout of that
// picture concerns both files. Stage 2's last cell ends at x = 446 + 221 = 667, and the first one
// here starts at 677. The other two lie in a second row from y = 511, below the first row, which
// ends at 490.
Stage4Scene::Stage4Scene() : StageScene(kDefinition) {}
