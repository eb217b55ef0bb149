// What purchases should add up to, worked out in whole numbers from the base incomes alone.
#pragma once

#include "Classes/Config/Config.h"

namespace economy {

// A house or an item adds its own income; a treasure adds nothing itself.
inline long long lifeIncome(int tag) {
  return tag % 3 == 2
             ? 0
             : static_cast<long long>(Config::lifeGainMoneyDefault.at(2 * (tag / 3) + tag % 3));
}

inline constexpr long long kStartingTouchPay = 5;

// Each is the income from all the levels up to `level`. Indices count from 0.

constexpr long long jobIncome(int job, long long level) {
  return 100 * level * job + 5 * level * (level + 1) / 2;
}

constexpr long long risingIncome(long long base, int level, int tenths) {
  long long sum = 0;
  for (int owned = 0; owned < level; ++owned) sum += base * (owned + 2) / 2 * tenths / 10;
  return sum;
}

// The treasure counts only for levels bought after it.
inline long long businessIncome(int business, int level, bool afterTreasure) {
  return risingIncome(static_cast<long long>(Config::gainMoneyDefault.at(business)), level,
                      afterTreasure ? 12 : 10);
}

inline long long petIncome(int pet, int level) {
  return risingIncome(static_cast<long long>(Config::petGainMoneyDefault.at(pet)), level, 10);
}

}  // namespace economy
