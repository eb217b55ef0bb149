// The three things that can fall across the screen. In play only the ticket ever does.

#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The first cell is the item's resting look. The four together make the 0.6-second animation
// played when it is caught.
const std::vector<Rect> kBonusCells{
    {452, 674, 138, 134}, {588, 674, 138, 134}, {728, 674, 138, 134}, {0, 810, 138, 134}};

// Above the screen. A fall of 900 takes an item from y 850 to -50, out of sight again below.
Vec2 waitingPlace() { return {randomBelow(800) + 200.0, 850}; }

Action pulse() { return sequence(scaleTo(0.15, 1.5), scaleTo(0.15, 1)); }

}  // namespace

void BaseScene::addPickups() {
  const auto addPickup = [this](const SpriteFrame& frame, int z) {
    return contentLayer->add(Sprite::create(frame, waitingPlace()), z);
  };
  // Done before the items are made, since each draws its waiting place at random.
  reseedRandom();
  helpIcon =
      contentLayer->add(hidden(Sprite::create("Image/help_lock.png", {1205, 350})), z::figures);
  helpItem = addPickup({objectTexture, {468, 810, 137, 133}}, z::figures);
  helpCountLabel =
      helpIcon->add(Label::create("", kCountStyle, {helpItem->size().width / 2 - 10, -12}));
  bonusItem = addPickup({objectTexture, kBonusCells.front()}, z::figures);
  setMoneyItems();
  lotteryItem = addPickup({diceTexture, {0, 0, 68, 69}}, z::overWindows);
  setBonusItemAction(lotteryItem);
}

// Plays one round: a pause, a fall, then bonusItemCallF, which starts the next round. An item set
// going once therefore keeps coming back.
void BaseScene::setBonusItemAction(Node* item) {
  const int wait = randomBelow(4) + 2;
  const int fall = randomBelow(4) + 3;
  item->run(
      sequence(delay(wait), moveBy(fall, {0, -900}), call([this, item] { bonusItemCallF(item); })));
}

// Missed and caught items both end here. The scale is reset because a caught bonus has shrunk to
// nothing, and the ticket button is refreshed here so that a new ticket shows when its flight
// ends, not when it is tapped.
void BaseScene::bonusItemCallF(Node* item) {
  item->setPosition(waitingPlace());
  item->setScale(1);
  lotteryItemCaught = false;
  setBonusItemAction(item);
  setLotteryItemView();
}

void BaseScene::catchHelp() {
  if (std::exchange(helpItemCaught, true)) return;
  flyPickup(helpItem, helpIcon);
  Config::setHelpCount(Config::getHelpCount() + 1);
}

void BaseScene::catchBonus() {
  if (std::exchange(bonusItemCaught, true)) return;
  Config::playBonusEffect();
  // Ends the fall. Otherwise its closing call would start a second round beside the one started
  // below.
  bonusItem->stopAllActions();
  bonusItem->run(sequence(animate(Animation::ofCells(objectTexture, kBonusCells, 0.15)),
                          delay(0.15), scaleTo(0.2, 0),
                          call([this] { bonusItemCallF(bonusItem); })));
  startMoneyItems();
}

void BaseScene::catchTicket() {
  // The flag stays set during the flight, so more taps on the same ticket add nothing.
  if (std::exchange(lotteryItemCaught, true)) return;
  Config::playLotteryEffect();
  flyPickup(lotteryItem, gambleButton);
  Config::addLotteryCount(1);
}

void BaseScene::flyPickup(Node* item, Node* destination) {
  const double x = item->position().x;
  // Keeps the curve's control point left of x 1230: an item at 500 swings by less than 730.
  const int swing = randomBelow(static_cast<int>(1230 - x));
  const Vec2 control{x + swing, randomBelow(100) + 540.0};
  item->stopAllActions();
  item->run(sequence(pulse(), bezierTo(0.5, control, control, destination->position()),
                     call([this, item] { bonusItemCallF(item); })));
  // The item pulses for 0.3 seconds and flies for 0.5, so the destination answers just as it
  // arrives.
  destination->run(sequence(delay(0.8), pulse()));
}

void BaseScene::setHelpView() {
  const int helps = Config::getHelpCount();
  helpIcon->setFrame(
      SpriteFrame::cut(helps > 0 ? "Image/help.png" : "Image/help_lock.png", {0, 0, 114, 112}));
  helpCountLabel->setVisible(helps > 0);
  helpCountLabel->setText(toString(helps));
}
