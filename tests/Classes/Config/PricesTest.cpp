/*
 * Pins the upgrade prices and gains of jobs, businesses and pets at chosen levels, including the
 * highest an int can hold. Most checks go through byLevel(), which sets a level and reads the
 * amount for the same index, so the settings of the launched game carry the state between the two
 * calls.
 */
#include <climits>

#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class Prices : public GameTest {
 protected:
  Prices() { launch(); }

  // The setter and the getter come as function pointers, so one loop serves all three families.
  // The amounts keep the order of the levels.
  static std::vector<Amount> byLevel(void (*setLevel)(int, int), Amount (*amount)(int), int index,
                                     const std::vector<int>& levels) {
    std::vector<Amount> amounts;
    for (const int level : levels) {
      setLevel(level, index);
      amounts.push_back(amount(index));
    }
    return amounts;
  }
};

TEST_F(Prices, TruncateAtEveryLevel) {
  // Each level is cut to a whole number before the next is derived from it: five steps of 5% give
  // 1274, while cutting only at the end would give 1276.
  EXPECT_THAT(byLevel(Config::setJLevel, Config::getJLevelMoney, 0, {0, 1, 2, 3, 4, 5}),
              ElementsAre(1000, 1050, 1102, 1157, 1214, 1274));
  // Every third step adds 20% instead of 8%: 233 becomes 279, and 325 becomes 390.
  EXPECT_THAT(byLevel(Config::setBLevel, Config::getBLevelMoney, 0, {0, 1, 2, 3, 4, 5, 6, 7}),
              ElementsAre(200, 216, 233, 279, 301, 325, 390, 421));
  EXPECT_THAT(byLevel(Config::setPLevel, Config::getPLevelMoney, 0, {0, 1, 2, 3}),
              ElementsAre(1'500'000, 1'950'000, 2'535'000, 3'295'500));
}

TEST_F(Prices, SaturateAndStaySaturated) {
  using testing::Gt, testing::Lt;
  constexpr Amount kSigned = LLONG_MAX;
  // The second amount is above the signed maximum and the third still below the unsigned one, so
  // prices use the full unsigned range before they stick.
  const auto saturation =
      ElementsAre(Lt(kSigned), Gt(kSigned), Lt(ULLONG_MAX), ULLONG_MAX, ULLONG_MAX);
  EXPECT_THAT(byLevel(Config::setBLevel, Config::getBLevelMoney, 24, {69, 70, 75, 76, INT_MAX}),
              saturation);
  EXPECT_THAT(byLevel(Config::setPLevel, Config::getPLevelMoney, 7, {48, 49, 51, 52, INT_MAX}),
              saturation);
}

TEST_F(Prices, GainsRiseWithTheLevelAndTheTreasure) {
  EXPECT_THAT(byLevel(Config::setJLevel, Config::getJGainMoney, 0, {0}), ElementsAre(5));
  // Each level adds 5, so INT_MAX gives 2405 + 10,737,418,235, which needs more than 32 bits.
  EXPECT_THAT(byLevel(Config::setJLevel, Config::getJGainMoney, 24, {0, 19, INT_MAX}),
              ElementsAre(2405, 2500, 10'737'420'640));
  EXPECT_THAT(byLevel(Config::setPLevel, Config::getPGainMoney, 0, {0, 1, 2, 3}),
              ElementsAre(1800, 2700, 3600, 4500));
  EXPECT_THAT(byLevel(Config::setBLevel, Config::getBGainMoney, 0, {0, 1, 2, 3}),
              ElementsAre(2, 3, 4, 5));
  engine::settings().setBool("earth_life_3", true);
  // A fifth more is cut to whole numbers: 4 stays 4, and only 5 becomes 6.
  EXPECT_THAT(byLevel(Config::setBLevel, Config::getBGainMoney, 0, {0, 1, 2, 3}),
              ElementsAre(2, 3, 4, 6));
  EXPECT_THAT(byLevel(Config::setBLevel, Config::getBGainMoney, 24, {1}),
              ElementsAre(7'500'000'000));
  engine::settings().setBool("platinum_life_15", true);
  EXPECT_THAT(byLevel(Config::setBLevel, Config::getBGainMoney, 24, {1}),
              ElementsAre(9'000'000'000));
}

TEST_F(Prices, OfSpecLevelsHaveNoFloor) {
  for (const auto& [level, cost] : {std::pair{0, -100'000},
                                    {1, 10'000},
                                    {2, 25'000},
                                    {3, 50'000},
                                    {4, 100'000},
                                    {INT_MAX, INT_MAX}}) {
    Config::setPLevel(level);
    EXPECT_EQ(Config::getPLevelMoney(), cost);
  }
}

}  // namespace
