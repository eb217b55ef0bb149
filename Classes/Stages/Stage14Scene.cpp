// Stage 14: high-rise window cleaning.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 14,
    .setUp = {Step::Background, Step::ContentLayer, Step::Character, Step::Layout},
    .worker = {
        .cell = {500, 640},
        .frames = {
            {"Image/13_3.png", {{514, 0}}},
            {"Image/14.png", {{0, 0}, {518, 0}}},
            {"Image/14_1.png", {{0, 0}, {516, 0}, {0, 0}}},
            {"Image/14.png", {{518, 0}, {0, 0}}},
        },
        .position = {640, 450},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{628, 561, 139, 84}, {769, 561, 139, 84}, {0, 674, 139, 84}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect14,
    },
    .events = {{
        {kNpc5, "아 못해!넘 무섭다고!!빨리 올려줘요 빼에에엑!", {{
            {"내려갈때는 맘대로지만 올라올때는 아니란다", "단호박 같은 태도 굿~!!"},
            {"나도!빼에에에에엑!!", "나약한 정신상태 노우~~  시급 -1000 삭감", Effect::Income, -1000},
        }}},
        {kNpc6, "달봉아~ 우리랑 같이 땡땡이칠래?", {{
            {"알바 개노답 삼형제다!", "잘 피했군~!!"},
            {"맞는말이야, 처맞는말!", "센스 있는 충고 굿~~ 시급 +2000 인상", Effect::Income, +2000},
        }}},
    }},
};
// clang-format on

}  // namespace

// The layout is added last and therefore covers both the items and the character. Two taps show
// cells 1 and 2, and the third collects. The eight worker frames return to the sheet 14.png in
// reverse order, and the first is cut from 13_3.png, which stage 11 uses as well, so a change to
// that picture touches both. Answers without an effect only show their reaction.
Stage14Scene::Stage14Scene() : StageScene(kDefinition) {}
