// The coins that rain down when the bonus pickup is caught.

#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Amount kCoinValue = 1000;
const std::vector<Rect> kCoinCells{
    {140, 810, 80, 124}, {222, 810, 80, 124}, {304, 810, 80, 124}, {386, 810, 80, 124}};

}  // namespace

// The same coins serve every shower. They are created without a place, and finishMoneyItems parks
// them at once.
void BaseScene::setMoneyItems() {
  reseedRandom();
  for (Sprite*& coin : moneyItems) {
    coin = contentLayer->add(Sprite::create({objectTexture, kCoinCells.front()}, {}), z::effects);
    finishMoneyItems(coin);
  }
}

// Each coin falls straight down from where it was parked, to 200 below the bottom of the screen,
// and is then parked again for the next shower.
void BaseScene::startMoneyItems() {
  Config::playMoneyDropEffect();
  reseedRandom();
  for (Sprite* coin : moneyItems) {
    const double wait = randomBelow(5) + 0.5;
    const double fall = randomBelow(2) + 3.5;
    coin->run(sequence(delay(wait), moveTo(fall, {coin->position().x, -200}),
                       call([this, coin] { finishMoneyItems(coin); })));
  }
}

// Parks a coin above the screen, spinning.
void BaseScene::finishMoneyItems(Node* coin) {
  // Clears the old spin as well as any movement, so that spins do not pile up from one shower to
  // the next.
  coin->stopAllActions();
  coin->setPosition({randomBelow(850) + 200.0, 900});
  coin->run(engine::repeatForever(animate(Animation::ofCells(objectTexture, kCoinCells, 0.15))));
}

// Makes the coin hop and pays for it. Both control points lie 200 above the coin, so the curve
// rises about 150 before it returns to its start, and the coin is then parked.
void BaseScene::tapCoin(Node* coin) {
  const Vec2 peak = coin->position() + Vec2{0, 200};
  // Drops the fall along with the parking call at its end; otherwise both movements would pull at
  // the coin.
  coin->stopAllActions();
  coin->run(sequence(spawn(fadeIn(0.3), bezierTo(0.7, peak, peak, coin->position())),
                     call([this, coin] { finishMoneyItems(coin); })));
  Config::addTotalM(kCoinValue);
}
