// Stage 1: an internet cafe.

#include "Classes/Stages/Stages.h"

using namespace engine;
using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 1,
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{576, 0, 92, 135}, {671, 0, 92, 135}, {763, 0, 92, 135}},
        .frameAfterTap = {1, 2},
        .overlap = Overlap::FirstOnly,
        .tapAnimation = shake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect1,
    },
    .events = {{
        {kNpc5, "오빵~ 저 40분만 했는데 5백원만 내면 되죵 ? ", {{
            {"꺼졍^^", "단호박 같은 모습 굿!!"},
            {"고뤠~ 나머진 내가 낼께!", "미인계에 넘어가다니;; 돈 : -500원", Effect::Balance, -500},
        }}},
        {kNpc3, "야 알바! 컵라면 가져오라고!셀프는 뭔 셀프야!", {{
            {"침뱉어 가져다준다", "손님한테 걸렸다..ㅠ;;손해배상  돈 : -5000원", Effect::Balance, -5000},
            {"네~ 여기있습니다", "굿 초이스!! 참는자가 이기는법!!"},
        }}},
    }},
};
// clang-format on

}  // namespace

Stage1Scene::Stage1Scene() : StageScene(kDefinition) {}

void Stage1Scene::build() {
  // Made but not shown: on this stage the layout's own sky is the only background.
  const Sprite background(backgroundPicture());
  setUI();
  add(contentLayer);
  setCharacter();
  setTreasureUI();
}

void Stage1Scene::tick1() {
  armItemTimer("tick1_1", [this] { tick1_1(); });
}

void Stage1Scene::tick1_1() {
  armItemTimer("tick1", [this] { tick1(); });
}

void Stage1Scene::onTouchEnded(const Touch& touch) {
  tapItems(touch.location);
  BaseScene::onTouchEnded(touch);  // NOLINT(bugprone-parent-virtual-call): the order differs.
}
