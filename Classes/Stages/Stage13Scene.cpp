// Stage 13: hornet-nest removal.

#include "Classes/Stages/Stages.h"

using namespace engine;
using namespace stage;

namespace {

// clang-format off
const Definition kDefinition{
    .number = 13,
    .setUp = {Step::Background, Step::Layout, Step::ContentLayer, Step::Character},
    .worker = {
        .cell = {389, 470},
        .frames = {
            {"Image/12.png", {{0, 0}, {412, 0}, {0, 487}, {410, 487}, {0, 487}, {412, 0}}},
        },
        .position = {640, 370},
    },
    .item = {
        .field = {200, 220, 850, 400},
        .itemRects = {{133, 561, 73, 87}},
        .frameAfterTap = {0, 0, 0, 0},
        .overlap = Overlap::CollectThrough,
        .tapAnimation = wobble,
        .removalAnimation = drop,
        .playSound = Config::playObjEffect13,
    },
    .events = {{
        {kNpc3, "야 여왕벌 클럽이나 갈래?", {{
            {"여왕벌에 쏘이고 싶냐?", "굿~초이스!!"},
            {"가서 꿀좀빨아볼까? ㅋㅋ", "내가 미쳤지...   -100000", Effect::Balance, -100'000},
        }}},
        {kNpc5, "오빠 벌침이 얼굴에 그렇게 좋다며?", {{
            {"내 벌침맛좀 볼래?", "아몰랑~ 오빠 재섭서  -50000", Effect::Balance, -50'000},
            {"너에게 해당하는 이야기가 아냐", "아몰랑~ 오빠 재섭서  -50000", Effect::Balance, -50'000},
        }}},
    }},
};
// clang-format on

}  // namespace

Stage13Scene::Stage13Scene() : StageScene(kDefinition) {}

// Every nest comes with a hornet, which stays until it is touched itself.
void Stage13Scene::setItem() {
  if (!hasRoomForItem()) return;
  const Sprite* nest = spawnItem();
  const Animation buzzing = Animation::ofCells(
      objectTexture, {{208, 561, 112, 82}, {322, 561, 112, 82}, {436, 561, 112, 82}}, 0.15);
  Sprite* hornet =
      contentLayer->add(Sprite::create(buzzing.frames.front(), nest->position()), z::figures);
  // Tagged as an untapped item, though a hornet leaves at its first touch and counts nothing.
  hornet->setTag(kUntapped);
  hornet->run(engine::repeatForever(animate(buzzing)));
  stageItems2.push_back(hornet);
}

void Stage13Scene::onTouchEnded(const Touch& touch) {
  StageScene::onTouchEnded(touch);
  const auto isTouched = [&](const Sprite* hornet) {
    return hornet->boundingBox().contains(touch.location);
  };
  for (Sprite* hornet : takeOut(stageItems2, isTouched)) {
    hornet->run(sequence(delay(1), removal(hornet)));
  }
}

// A nest gives experience twice: now, and again in removeItem.
void Stage13Scene::collectItem(Sprite* item) {
  StageScene::collectItem(item);
  setExpBar();
  offerDueEvent();
}

void Stage13Scene::removeItem(Node* item) {
  removeItems(item);
  setExpBar();
}
