// What the stages share when an item is collected, and the friend who collects them all.

#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Vec2 kExpBarCentre{150, 260};
constexpr Rect kExpBarFrame{0, 644, 262, 49};
constexpr Rect kExpBarFill{545, 412, 254, 41};

constexpr Vec2 kFriendsWaitingPlace{-200, 380};
constexpr std::string_view kSweepTimer = "removeItemsFrame";
// The index of the thirteenth stage, whose hornets sit in stageItems2.
constexpr int kHornetStageIndex = 12;

// The bar fills by cutting a wider strip from the sheet, not by scaling. At a quarter of the
// stage's experience the strip is 63.5 of 254 wide; the clamp keeps it from running into
// neighbouring pictures.
Rect expBarCrop() {
  const double share =
      static_cast<double>(Config::getExp()) / Config::getStageExp(Config::getStage());
  Rect crop = kExpBarFill;
  crop.width *= std::clamp(share, 0.0, 1.0);
  return crop;
}

// The walk goes there and back: four cells, the one from the second sheet, then the fourth, third
// and second again. The first is not repeated, since the loop returns to it.
Animation friendsWalk() {
  const auto cell = [](std::string_view sheet, double x, double y) {
    return SpriteFrame::cut(sheet, {x, y, 384, 505});
  };
  constexpr std::string_view kSheet = "Image/brother.png";
  return {{cell(kSheet, 0, 0), cell(kSheet, 388, 0), cell(kSheet, 0, 518), cell(kSheet, 388, 518),
           cell("Image/brother2.png", 0, 0), cell(kSheet, 388, 518), cell(kSheet, 0, 518),
           cell(kSheet, 388, 0)},
          0.15};
}

}  // namespace

void BaseScene::addExpBar() {
  contentLayer->add(Sprite::create({uiTexture, kExpBarFrame}, kExpBarCentre), z::figures);
  const Vec2 leftEnd = kExpBarCentre - Vec2{kExpBarFill.width / 2, 0};
  expBar = contentLayer->add(Sprite::create({uiTexture, expBarCrop()}, leftEnd), z::figures);
  // Anchored at its left end, so a wider crop grows to the right and the left edge stays at x 23.
  expBar->setAnchor({0, 0.5});
}

void BaseScene::setExpBar() {
  Config::addExp();
  // Experience counts even before there is a bar to show it.
  if (expBar != nullptr) expBar->setFrame({uiTexture, expBarCrop()});
}

void BaseScene::startItemLabel(Vec2 position) {
  const TextStyle style{.size = 30, .box = {200, 35}, .color = kRed, .outline = {kBlack, 2}};
  // Twice what Config::addExp gives, as the game has always said.
  const std::string text = fmt::format("+ {}EXP", 2LL * Config::getJLevel());
  Label* label = contentLayer->add(Label::create(text, style, position + Vec2{0, 30}), z::ground);
  // The label rises for 0.5 seconds but fades for 0.6. The spawn lasts as long as the slower part,
  // so it is removed once invisible.
  label->run(sequence(spawn(moveBy(0.5, {0, 60}), fadeOut(0.6)),
                      call([this, label] { removeItemLabel(label); })));
}

void BaseScene::showClickImpact(Vec2 position) {
  Sprite* burst = contentLayer->add(Sprite::create("Image/click_impact.png", position), z::effects);
  burst->setScale(0);
  burst->setOpacity(0);
  burst->run(sequence(spawn(sequence(scaleTo(0.1, 1.5), scaleTo(0.1, 0.5)),
                            sequence(fadeTo(0.1, 200), fadeTo(0.1, 0))),
                      call([this, burst] { finishClickImpact(burst); })));
}

void BaseScene::removeItems(Node* item) { contentLayer->remove(item); }

void BaseScene::addBonusFriend() {
  const Animation walk = friendsWalk();
  bonusFriend =
      contentLayer->add(Sprite::create(walk.frames.front(), kFriendsWaitingPlace), z::ground);
  // Walks on the spot for good, even while waiting. Moving the friend is a separate action, so
  // finishBonusFriend need not start the walk again.
  bonusFriend->run(engine::repeatForever(animate(walk)));
}

void BaseScene::startBonusFriend() {
  Config::playHELPEffect();
  bonusFriendWalking = true;
  // Carries the friend from x -200 to 1400. At about 457 units a second it covers some 46 between
  // two sweeps.
  bonusFriend->run(
      sequence(delay(0.5), moveBy(3.5, {1600, 0}), call([this] { finishBonusFriend(); })));
  schedule(kSweepTimer, 0.1, bind(&BaseScene::removeItemsFrame));
}

// Collects what the friend has passed since the last sweep. Items leave the list at once although
// their sprites take half a second to vanish, so a later sweep cannot count them twice.
void BaseScene::removeItemsFrame() {
  const auto isPassed = [this](const Sprite* item) {
    return item->position().x < bonusFriend->position().x;
  };
  const auto vanish = [this](Sprite* item) {
    return sequence(scaleTo(0.3, 0), call([this, item] { removeItems(item); }));
  };
  for (Sprite* item : takeOut(stageItems, isPassed)) {
    item->run(sequence(scaleTo(0.2, 1.5), vanish(item)));
    startItemLabel(item->position());
    setExpBar();
  }
  if (Config::getStage() != kHornetStageIndex) return;
  for (Sprite* hornet : takeOut(stageItems2, isPassed)) {
    // The delay matches the items' 0.2-second swelling, so both kinds are gone after 0.5. Hornets
    // give no label and no experience.
    hornet->run(sequence(delay(0.2), vanish(hornet)));
  }
}

void BaseScene::finishBonusFriend() {
  bonusFriendWalking = false;
  bonusFriend->setPosition(kFriendsWaitingPlace);
  // Ends the sweeping, which would otherwise go on with the friend back at his waiting place.
  unschedule(kSweepTimer);
}
