// Stage 7: department-store sale.

#include "Classes/Stages/Stages.h"

using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 7,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {388, 490},
        .frames = {
            {"Image/6.png", {{0, 0}, {400, 0}, {0, 502}, {400, 0}}},
        },
        .position = {640, 370},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{818, 330, 79, 85}, {0, 460, 107, 99}, {109, 460, 163, 99}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect7,
    },
    .events = {{
        {kNpc5, "너 내가 누군줄알고 차를빼라해?", {{
            {"넌 내가 누군줄알아?", "갑 횡포에 맞선 알바생 인터넷 화제!!  +100000", Effect::Balance, +100'000},
            {"응 알아 차빼", "갑 횡포에 맞선 알바생 인터넷 화제!! +100000", Effect::Balance, +100'000},
        }}},
        {kNpc3, "왜 A/S가 안돼?ㅅㅂ!!", {{
            {"20년전 제품입디다?", "불친절한 답변으로 시급 -1000삭감", Effect::Income, -1000},
            {"나 비정규직이야!", "손님이 불쌍하다며 그냥 감ㅠ"},
        }}},
    }},
};
// clang-format on

}  // namespace

// Stage7Scene overrides nothing, so its set-up, worker and touches run through StageScene with the
// values above. The steps run in the listed order, setCharater() last, and build() then adds the
// experience bar itself. The cells are 388 wide and start 400 apart, and the loop shows cells 1,
// 2, 3, 2.
Stage7Scene::Stage7Scene() : StageScene(kDefinition) {}
