/*
 * Works out prices and incomes from the base tables and the stored levels. Prices compound level
 * by level, while gains grow in a straight line. Asking about a row reads its level through
 * Levels.cpp and so replaces the spec level, which changes what the overloads without an argument
 * then charge.
 */
#include <initializer_list>
#include <limits>

#include "Classes/Config/Config.h"
#include "Classes/Config/Saturate.h"

namespace {

constexpr double kTreasureFactor = 1.2;

Amount times(Amount amount, double factor) {
  return saturatedAmount(static_cast<double>(amount) * factor);
}

// Truncates after every level, and takes the factors in turn.
Amount priceAt(int level, Amount price, std::initializer_list<double> factors) {
  // At level 3 with factors 1.08, 1.08 and 1.2, a price of 1000 goes to 1080, 1166 and 1399.
  // Stopping at the largest value spares a huge damaged level from looping on.
  for (int step = 0; step < level && price != std::numeric_limits<Amount>::max(); ++step) {
    price = times(price, std::data(factors)[step % factors.size()]);
  }
  return price;
}

Amount gainAt(int level, Amount base) { return times(base, level * 0.5 + 1.0); }

}  // namespace

Amount Config::getJLevelMoney(int job) {
  return priceAt(getJLevel(job), touchUpgradeDefault.at(job), {1.05});
}

Amount Config::getJGainMoney(int job) {
  // Job 0 at level 20 and job 1 at level 0 both give 105, so the scale runs on from job to job.
  return 5 * (static_cast<Amount>(kTopJobLevel) * job + getJLevel(job) + 1);
}

Amount Config::getBLevelMoney(int business) {
  return priceAt(getBLevel(business), upgradeDefault.at(business), {1.08, 1.08, 1.2});
}

Amount Config::getBGainMoney(int business) {
  const Amount gain = gainAt(getBLevel(business), gainMoneyDefault.at(business));
  // Every third entry of a tier is a treasure, and there is one for each business.
  const int treasureEntry = 3 * business + 2;
  // Business 5 looks at entry 17, which is tier 1, slot 2.
  const bool hasTreasure =
      getLifePurchase(treasureEntry / kEntriesPerTier, treasureEntry % kEntriesPerTier);
  return hasTreasure ? times(gain, kTreasureFactor) : gain;
}

Amount Config::getPLevelMoney(int pet) {
  return priceAt(getPLevel(pet), petUpgradeDefault.at(pet), {1.3});
}

Amount Config::getPGainMoney(int pet) {
  return gainAt(getPLevel(pet), petGainMoneyDefault.at(pet));
}

int Config::specUpCost(int level) {
  if (level == 1) return 10'000;
  if (level == 2) return 25'000;
  // Level 4 costs 100,000. The long long keeps the product from overflowing before it is clamped.
  return saturatedInt((level - 2LL) * 50'000);
}
