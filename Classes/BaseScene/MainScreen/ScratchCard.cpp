// The scratch card and the play-time display. Nothing in play shows either.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BigInteger.h"

using namespace engine;

namespace {

// The first 41 rubs are counted, and the next one starts the reveal.
constexpr int kRubsBeforeReveal = 41;
// A day on the job is an hour of play.
constexpr int kSecondsPerDay = 3600;

}  // namespace

void BaseScene::setLotteryUI() {
  lotteryLayer = contentLayer->add(hiddenDimmer(0), z::panels);
  lotteryBoard = lotteryLayer->add(Sprite::create("Image/bg_bonus_2.png", kScreenCentre));
  const TextStyle style{.size = 55, .box = {400, 100}, .color = kYellow, .outline = {kBlack, 2}};
  lotteryPrizeLabel = lotteryBoard->add(Label::create("", style, lotteryBoard->size().centre()));
  lotteryCover = lotteryLayer->add(Sprite::create("Image/bg_bonus.png", kScreenCentre));
}

// Showing the card deals a fresh one. The prize is drawn once and kept, so the sum on the label is
// the sum paid out later.
void BaseScene::setLotteryVisiable(bool show) {
  lotteryLayer->setVisible(show);
  if (!show) return;
  lotteryRubCount = 0;
  lotteryCover->setOpacity(kOpaque);
  lotteryPrize = toString(Config::getLotterMoney());
  lotteryPrizeLabel->setText(money_unit(lotteryPrize) + "원");
}

void BaseScene::rubCard(Vec2 location) {
  // Finger moves arrive here whether or not a card is open, hence the check.
  if (!lotteryLayer->visible() || !lotteryCover->boundingBox().contains(location)) return;
  if (lotteryRubCount < kRubsBeforeReveal) {
    ++lotteryRubCount;
  } else if (std::exchange(lotteryArmed, false)) {
    lotteryCover->run(sequence(fadeOut(1), delay(1), call([this] { lotteryActionCall(); })));
  }
}

void BaseScene::lotteryActionCall() {
  lotteryLayer->setVisible(false);
  lotteryArmed = true;
  Config::playCoinEffect();
  Config::addTotalM(BigInteger::toInt(lotteryPrize));
}

void BaseScene::showTotalTime() {
  const BigInteger seconds = BigInteger(Config::getTotalTime()) + 1;
  Config::setTotalTime(seconds.getNumber());
  // Days count from 1: 3599 seconds is still day 1, and 3600 begins day 2.
  const BigInteger day = seconds / kSecondsPerDay + 1;
  touchPayLabel->setText("알바 " + day.getNumber() + "일째");
}
