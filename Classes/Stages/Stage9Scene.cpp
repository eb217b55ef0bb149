// Stage 9: cold-storage warehouse.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 9,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {330, 420},
        .frames = {
            {"Image/11.png", {{0, 0}, {331, 0}, {666, 0}, {0, 426}, {331, 426},
                              {666, 426}, {331, 426}, {0, 426}, {666, 0}, {331, 0}}},
        },
        .position = {640, 350},
    },
    .item = {
        .field = {200, 220, 850, 400},
        .itemRects = {{781, 460, 168, 61}},
        .frameAfterTap = {0, 0, 0, 0},
        .overlap = Overlap::CollectThrough,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect9,
    },
    .events = {{
        {kNpc2, "선배~ 추워요 몸좀 녹일방법 없을까요?", {{
            {"같이 운동할까?(므흣므흣)", "성희롱으로 고소당함..  -50000", Effect::Balance, -50'000},
            {"눈치 빠른뇬..핫팩있는건 어떻게 알고..", "제길 핫팩 뺏김...  -10000", Effect::Balance, -10'000},
        }}},
        {kNpc5, "오빠~여기 너무춥다 좀더 따듯하게 있을방법 없을까?", {{
            {"우리집에 라면먹으로 갈래?", "진짜 라면만 먹음.. 돈 -50000", Effect::Balance, -50'000},
            {"너희 집에 라면먹으로 갈래?", "진짜 라면만 먹음.. 돈 -50000", Effect::Balance, -50'000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Ten frames come from six cells: the list runs through cells 1 to 6 and back through 5 to 2,
// leaving out 1 because the loop itself starts there again. At 0.15 s a frame that makes 1.5 s. To
// add a cell, put it into both halves of the list, or the movement will jump on the way back.
Stage9Scene::Stage9Scene() : StageScene(kDefinition) {}
