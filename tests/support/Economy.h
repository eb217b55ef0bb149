// What purchases should add up to, worked out in whole numbers and without the game's code.
#pragma once

#include <array>

namespace economy {

inline constexpr std::array<long long, 25> kBusinessIncomes{
    2,
    10,
    25,
    50,
    250,
    500,
    1200,
    3000,
    6000,
    12'000,
    45'000,
    100'000,
    300'000,
    780'000,
    2'500'000,
    5'000'000,
    10'000'000,
    20'000'000,
    50'000'000,
    150'000'000,
    300'000'000,
    500'000'000,
    1'000'000'000,
    2'000'000'000,
    5'000'000'000,
};
inline constexpr std::array<long long, 8> kPetIncomes{
    1800, 9000, 24'000, 160'000, 1'150'000, 3'800'000, 18'500'000, 100'000'000,
};
// By tag; treasures earn nothing themselves.
inline constexpr std::array<long long, 75> kLifeIncomes{
    11,
    21,
    0,
    55,
    105,
    0,
    138,
    263,
    0,
    275,
    525,
    0,
    1375,
    2625,
    0,
    2750,
    5250,
    0,
    6600,
    12'600,
    0,
    16'500,
    31'500,
    0,
    33'000,
    63'000,
    0,
    66'000,
    126'000,
    0,
    247'500,
    472'500,
    0,
    550'000,
    1'050'000,
    0,
    1'650'000,
    3'150'000,
    0,
    4'290'000,
    8'190'000,
    0,
    13'750'000,
    26'250'000,
    0,
    27'500'000,
    52'500'000,
    0,
    55'000'000,
    105'000'000,
    0,
    110'000'000,
    210'000'000,
    0,
    275'000'000,
    525'000'000,
    0,
    825'000'000,
    1'575'000'000,
    0,
    3'075'000'000,
    4'585'000'000,
    0,
    6'830'000'000,
    10'157'000'000,
    0,
    15'240'000'000,
    22'550'000'000,
    0,
    35'750'000'000,
    52'170'000'000,
    0,
    78'250'000'000,
    157'500'000'000,
    0,
};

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
constexpr long long businessIncome(int business, int level, bool afterTreasure) {
  return risingIncome(kBusinessIncomes.at(business), level, afterTreasure ? 12 : 10);
}

constexpr long long petIncome(int pet, int level) {
  return risingIncome(kPetIncomes.at(pet), level, 10);
}

}  // namespace economy
