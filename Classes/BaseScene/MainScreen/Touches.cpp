/*
 * Turns touches into play. Moving a finger rubs the scratch card, and lifting it sends a tap to
 * one target, tried in the order coins, help, bonus, ticket, character.
 */
#include "Classes/BaseScene/BaseScene.h"

using namespace engine;

bool BaseScene::onTouchBegan(const Touch& /*touch*/) { return true; }

void BaseScene::onTouchMoved(const Touch& touch) { rubCard(touch.location); }

// The first thing under the finger takes the tap, even if it is hidden or already caught.
void BaseScene::onTouchEnded(const Touch& touch) {
  // Holds back taps but not rubbing, which does not pass through here.
  if (!touchEnabled) return;
  const auto isHit = [&](const Node* node) {
    return node != nullptr && node->boundingBox().contains(touch.location);
  };
  if (const auto* coin = std::ranges::find_if(moneyItems, isHit); coin != moneyItems.end()) {
    tapCoin(*coin);
  } else if (isHit(helpItem)) {
    catchHelp();
  } else if (isHit(bonusItem)) {
    catchBonus();
  } else if (isHit(lotteryItem)) {
    catchTicket();
  } else if (isHit(characterSprite)) {
    tapCharacter();
  }
}

void BaseScene::tapCharacter() {
  // Each tap pays, but the sound and the icon's wait are skipped while an earlier effect is
  // playing.
  if (!std::exchange(coinsEffectPlaying, true)) {
    Config::playCoinEffect();
    moneyIcon->run(sequence(delay(0.8), call([this] { isPlayCoinsEffect(); })));
  }
  Config::addTotalMoney(withFever(Config::getTouchPay()));
}
