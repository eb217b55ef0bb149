// Stage 2: convenience store.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 2,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {221, 490},
        .frames = {
            {"Image/2.png", {{0, 0}, {223, 0}, {446, 0}, {223, 0}}},
        },
        .position = {640, 350},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{0, 137, 220, 62}, {222, 137, 182, 52}, {406, 137, 99, 28}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect2,
    },
    .events = {{
        {kNpc3, "이거 한입먹었는데 환불해줘! ", {{
            {"네..드릴께요ㄷㄷㄷ", "내가 알바만 아니였어도 넌 디졌다!! 돈 : -5000", Effect::Balance, -5000},
            {"너 창고로 따라와!!!", "진짜 따라와서 쳐맞음...ㅠ"},
        }}},
        {kNpc5, "아호히ㅏ앙헣 한갑줘~", {{
            {"아몰랑~ 안팔꺼야", "그렇지!!"},
            {"아 그거요? 4500원입니다.", "미성년자한테 담배팔아서 시급 : -1000 삭감", Effect::Income, -1000},
        }}},
    }},
};
// clang-format on

}  // namespace

// The base class keeps a reference to kDefinition, not a copy, which works because a
// namespace-scope constant lives as long as the program. The worker's corners run x = 0, 223, 446,
// 223, so the loop returns through the middle cell and joins without a jump: four frames at 0.15 s
// make 0.6 s.
Stage2Scene::Stage2Scene() : StageScene(kDefinition) {}
