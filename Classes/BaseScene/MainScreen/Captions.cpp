/*
 * Turns amounts and levels into the texts shown on screen; amounts all pass through money_unit for
 * their commas, while levels are written without any.
 */
#include "Classes/BaseScene/BaseScene.h"

// Sets a comma wherever the digits still to come are a multiple of three, but not after the last
// digit. In 1234567, six are left after the 1 and three after the 4, which gives 1,234,567. The
// text must hold digits alone, as a sign would be counted as one of them.
std::string BaseScene::money_unit(const std::string& digits) {
  std::string grouped;
  std::size_t toCome = digits.size();
  for (const char digit : digits) {
    grouped += digit;
    if (--toCome > 0 && toCome % 3 == 0) grouped += ',';
  }
  return grouped;
}

std::string BaseScene::toString(long long n) { return std::to_string(n); }

std::string BaseScene::getUpgradeMoney(Amount amount) { return money_unit(std::to_string(amount)); }

std::string BaseScene::getGainMoney(Amount amount) { return "+ " + getUpgradeMoney(amount); }

std::string BaseScene::getRightItemLevel(int level) {
  return level >= Config::kTopJobLevel ? "Lv. MAX" : getRightItemLevel_noLimit(level);
}

std::string BaseScene::getRightItemLevel_noLimit(int level) { return "Lv. " + toString(level); }

// The factor is a long long, so that a high level does not overflow an int. Level 3 at a cost of
// 1500 gives 3,000, an empty line and 1,500.
std::string BaseScene::getSpecMsg(int level, int cost) {
  return money_unit(toString(level * 1000LL)) + "\n\n" + money_unit(toString(cost));
}

void BaseScene::setSpecLabel(Label* label, int level, int cost) {
  if (label != nullptr) label->setText(getSpecMsg(level, cost));
}
