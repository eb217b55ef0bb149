/*
 * Drives the main screen from one timer that fires twice a second. Each tick takes the same steps:
 * save and change the speech line when their counters come round, start the fever show if it was
 * requested, pay income, then count the fever down. The steps share the balance and the fever time
 * through Config. Pay comes before the countdown, so the tick that uses up the last half second of
 * fever is still paid at the fever rate.
 */
#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BigInteger.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kTicksPerSecond = 2;
constexpr float kTick = 1.0F / kTicksPerSecond;
// At two ticks a second this saves every 20.5 seconds, and the 6 below change the line every 3.
constexpr int kTicksPerSave = 41;
constexpr int kTicksPerLine = 6;
constexpr int kFeverFactor = 10;
constexpr float kFeverBlinksPerSecond = 3;

// Counts a tick, and answers true on every `period`th.
bool isDue(int& counter, int period) {
  counter = (counter + 1) % period;
  return counter == 0;
}

Action feverBlinking(float seconds) {
  // The activity may grant any number of seconds, and the count must fit an int.
  const auto times = static_cast<int>(std::clamp(kFeverBlinksPerSecond * seconds, 0.0F, 1e9F));
  return sequence(fadeIn(0.1), blink(seconds, times), fadeOut(0.1));
}

}  // namespace

void BaseScene::startMainLoop() { schedule("onFrame", kTick, bind(&BaseScene::onFrame)); }

void BaseScene::onFrame() {
  autosaveWhenDue();
  speakWhenDue();
  if (Config::getFeverTimeOn()) startFeverShow();
  payIncome();
  countFeverDown();
  moneyLabel->setText(money_unit(Config::getTotalMoney()));
}

void BaseScene::autosaveWhenDue() {
  if (!isDue(saveCounter, kTicksPerSave)) return;
  Config::saveGameInfo();
  // The second bubble is a hint for beginners, and comes and goes with the saves.
  const int groundTier = Config::getGroundTier();
  // Flips at each save on tiers 0 and 1. On a higher tier the first save hides the bubble for
  // good.
  bubble2Shown = (groundTier == 0 || groundTier == 1) && !bubble2Shown;
  speechBubble2->setVisible(bubble2Shown);
}

void BaseScene::speakWhenDue() {
  if (!isDue(speechCounter, kTicksPerLine)) return;
  const int line = randomBelow(Config::kLinesPerJob);
  speechLabel->setText(Config::dripArray.at(Config::kLinesPerJob * Config::getCurrentJob() + line));
}

void BaseScene::startFeverShow() {
  const Texture* profitFeverTexture = textures().load("Image/profit2.png");
  const Texture* touchFeverTexture = textures().load("Image/touch2.png");
  profitFeverIcon->setTexture(profitFeverTexture);
  touchFeverIcon->setTexture(touchFeverTexture);
  const Action blinking = feverBlinking(Config::getFeverTime());
  profitFeverIcon->run(blinking);
  touchFeverIcon->run(blinking);
  // Cleared so that one grant starts one show. Left on, it would restart the icons' actions at
  // each tick.
  Config::setFeverTimeOn(false);
  isShowFeverTime(true);
}

std::string BaseScene::withFever(Amount income) {
  const int factor = Config::getFeverTime() > 0 ? kFeverFactor : 1;
  // Multiplied as a BigInteger, since ten times a large income might not fit an Amount.
  return (BigInteger(std::to_string(income)) * factor).getNumber();
}

void BaseScene::payIncome() {
  const std::string perSecond = withFever(Config::getPay());
  // The label shows a whole second's income, so each of the two ticks pays half of it.
  Config::addTotalMoney((BigInteger(perSecond) / kTicksPerSecond).getNumber());
  profitLabel->setText(money_unit(perSecond));
  touchPayLabel->setText(money_unit(withFever(Config::getTouchPay())));
}

void BaseScene::countFeverDown() {
  const float seconds = Config::getFeverTime();
  if (seconds <= 0) {
    isShowFeverTime(false);
    return;
  }
  feverTimeLabel->setText(fmt::format("{:g} 秒", seconds));
  // Half seconds are exact in a float, so 1.5 runs 1, 0.5, 0 without drift.
  Config::setFeverTime(seconds - kTick);
}

void BaseScene::setFeverTimeDialog() {
  feverTimeDialog = contentLayer->add(Layer::create(), z::effects);
  feverBanner = feverTimeDialog->add(Sprite::create("Image/fever.png", {640, 590.4}));
  feverTimeBox = feverTimeDialog->add(Sprite::create("Image/time_box.png", {640, 540}));
  feverTimeLabel =
      feverTimeDialog->add(Label::create("", {.size = 20, .box = {200, 120}}, {640, 540}));
  isShowFeverTime(false);
}
