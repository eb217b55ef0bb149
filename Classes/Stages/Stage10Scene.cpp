// Stage 10: cabbage picking.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 10,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {338, 450},
        .frames = {
            {"Image/9.png", {{0, 0}, {339, 0}, {680, 0}, {0, 454}, {339, 454}, {680, 454}}},
        },
        .position = {640, 350},
    },
    .item = {
        .field = {200, 220, 850, 300},
        .itemRects = {{186, 330, 75, 128}},
        .frameAfterTap = {0, 0, 0, 0},
        .overlap = Overlap::CollectThrough,
        .tapAnimation = wobble,
        .removalAnimation = hop,
        .playSound = Config::playObjEffect10,
    },
    .events = {{
        {kNpc5, "오빠 그거 들었어요? 메르스 취사율이 40%래요..진짜 무섭죠?..ㅜㅜ", {{
            {"그러게..죽도 밥도 못만드네", "오빠 지금 나 놀린거야?? 돈 -100000", Effect::Balance, -100'000},
            {"걱정마 쿠쿠는 취사율100%야!", "오빠 지금 나 놀린거야?? 시급 -1000삭감", Effect::Income, -1000},
        }}},
        {kNpc2, "오빠 그거 들었어요? 낙타를 조심해야 메르스 예방이 된데요 ㅠㅠ..무서웡", {{
            {"그러게..이제 출근때 낙타 못타겠네", "오빠 진짜 재미없다.. 멘탈 -1 하락", Effect::PetLevel, -1},
            {"이게 말이야 낙타야", "캬하하하 오빠진짜 웃기다!! 멘탈 +1 ", Effect::PetLevel, +1},
        }}},
    }},
};
// clang-format on

}  // namespace

// The character is added last and so stands in front of the items. Centres fall on x 200 to 1049
// and y 220 to 519. The item has a single cell, so the four zeros in `frameAfterTap` only count
// taps: four wobbles, then the fifth tap collects. Both answers to the first event cost something,
// and those to the second move the pet level by one, down or up.
Stage10Scene::Stage10Scene() : StageScene(kDefinition) {}
