// Stage 3: mascot costume.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 3,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {410, 490},
        .frames = {
            {"Image/4.png", {{0, 0}, {412, 0}, {0, 498}, {412, 498}, {0, 498}, {412, 0}}},
        },
        .position = {640, 350},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{509, 137, 148, 76}, {671, 137, 150, 52}, {823, 137, 148, 36}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect3,
    },
    .events = {{
        {kNpc4, "경복궁 갈려면 버스 몇번타야해요?(영어로) ", {{
            {"한번요", "친절하다고 팁 받음. +30000", Effect::Balance, +30'000},
            {"아몰랑~ 택시타", "친절하다고 팁 받음. +30000", Effect::Balance, +30'000},
        }}},
        {kNpc2, "오빠~ 짱귀요워용~(인형탈 툭툭치며) 나랑 어울리징? 그칭~", {{
            {"팻말로 후려친다", "손해배상... -30000", Effect::Balance, -30'000},
            {"참을인..참을인..참을인..", "잘 참았다!!", Effect::Income, +1000},
        }}},
    }},
};
// clang-format on

}  // namespace

// The worker's six frames use four cells of Image/4.png, forward and then back through the two
// middle ones, so a loop lasts 6 x 0.15 = 0.9 s. StageScene cuts cells of 410 by 490 at these
// corners, which lie 412 apart across and 498 down; a much wider or taller cell would take in
// pixels of its neighbour.
Stage3Scene::Stage3Scene() : StageScene(kDefinition) {}
