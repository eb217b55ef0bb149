// Stage 6: welding.

#include "Classes/Stages/Stages.h"
#include "engine/Engine.h"

using namespace engine;
using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 6,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {304, 420},
        .frames = {
            {"Image/5.png", {{716, 2}, {365, 509}, {688, 509}, {365, 509}}},
        },
        .position = {640, 350},
    },
    .item = {
        .field = {250, 250, 850, 400},
        .itemRects = {{277, 460, 90, 91}, {253, 674, 96, 93}, {351, 674, 99, 99}},
        .frameAfterTap = {0, 1, 1, 2},
        .overlap = Overlap::CollectThrough,
        .tapAnimation = smallShake,
        .removalAnimation = pop,
        .playSound = Config::playObjEffect6,
    },
    .events = {{
        {kNpc4, "안녕하세요, 참견왕 김해설입니다! 노가다가 일본어에서 온 말인 거 아세요? 제가 설명해 드리죠!", {{
            {"으..설명충 극혐;;", "좋은 충고 감사하다며.. +50000", Effect::Balance, +50'000},
            {"쿨하게 떠나주세요..", "진짜 쿨하게 떠남.."},
        }}},
        {kNpc1, "달봉아... 콜록콜록!", {{
            {"으악! 메르스 꺼져!", "나 메르스 아니라며 용돈 줌.. +50000", Effect::Balance, +50'000},
            {"저 마스크좀 쓰고올게요", "마스크 구매.. 개 비쌈.. -30000", Effect::Balance, -30'000},
        }}},
    }},
};
// clang-format on

}  // namespace

// Shares Image/5.png with stage 5, whose first row ends at x = 358 + 355 = 713, just short of the
// cell at 716 here.
Stage6Scene::Stage6Scene() : StageScene(kDefinition) {}

// Runs on the press, while taps are counted on release in onTouchEnded. Returns true whatever the
// base method answered.
bool Stage6Scene::onTouchBegan(const Touch& touch) {
  StageScene::onTouchBegan(touch);
  for (const Sprite* item : stageItems) {
    // Overlapping items under the finger throw one spark apiece.
    if (item->boundingBox().contains(touch.location)) showSpark(touch.location);
  }
  return true;
}

void Stage6Scene::showSpark(Vec2 position) {
  const Animation flare = Animation::ofCells(
      objectTexture,
      {{369, 460, 101, 73}, {472, 460, 101, 73}, {575, 460, 101, 73}, {678, 460, 101, 73}}, 0.1);
  Sprite* spark = contentLayer->add(Sprite::create(flare.frames.front(), position), z::effects);
  // Four cells at 0.1 s show for 0.4 s; then removal() takes the spark out through removeItem.
  spark->run(sequence(animate(flare), removal(spark)));
}

void Stage6Scene::setItem() {
  // A full field ends the call before the random numbers are reseeded.
  if (!hasRoomForItem()) return;
  reseedRandom();
  spawnItem();
}

// Sparks also end in removeItem, so here the experience comes with the last tap instead.
void Stage6Scene::collectItem(Sprite* item) {
  // The base step comes first, then the bar, and the event check last, so that it follows the new
  // experience.
  StageScene::collectItem(item);
  setExpBar();
  offerDueEvent();
}

// Adds no experience, since a spark passing through here would otherwise earn some too.
void Stage6Scene::removeItem(Node* item) { removeItems(item); }
