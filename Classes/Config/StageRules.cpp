/*
 * Decides whether a stage's interview is passed, what a lottery ticket pays, how much experience
 * is gained and how long to wait for the next item. Interviews and the lottery are table-driven:
 * the first picks a row by the current stage and the second picks a band by one random draw, so
 * balance changes belong in the tables.
 */
#include <algorithm>

#include "Classes/Config/Config.h"
#include "Classes/Config/Saturate.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using engine::randomBelow;

namespace {

enum class Measure { Nothing, Job, Business, Pet, Sum };

struct SecondChance {
  int oneIn;
  int luckyNumber;
};

// The interview is passed when the spec level that is measured lies above the bar.
struct PassRule {
  Measure measure;
  int bar = 0;
  std::optional<SecondChance> secondChance;
};

// Indexed by `state.stage`, so the order of the rows matters. The row at index 5 asks for a
// business level of 6 or more, and failing that grants a one-in-five roll.
constexpr std::array<PassRule, Config::kStages> kPassRules{{
    {Measure::Nothing},
    {Measure::Sum, 4},
    {Measure::Job, 2},
    {Measure::Sum, 10},
    {Measure::Sum, 15},
    {Measure::Business, 5, SecondChance{5, 3}},
    {Measure::Sum, 21},
    {Measure::Sum, 24},
    {Measure::Pet, 9, SecondChance{5, 3}},
    {Measure::Sum, 31, SecondChance{5, 3}},
    {Measure::Job, 13, SecondChance{7, 5}},
    {Measure::Business, 12, SecondChance{7, 4}},
    {Measure::Sum, 46},
    {Measure::Sum, 50},
    {Measure::Sum, 56},
}};

bool clearsBar(const PassRule& rule) {
  // Held as `long long` so that the sum of the three levels is computed in that width and cannot
  // overflow an `int`.
  const long long job = Config::getJLevel();
  switch (rule.measure) {
    case Measure::Job: return job > rule.bar;
    case Measure::Business: return Config::getBLevel() > rule.bar;
    case Measure::Pet: return Config::getPLevel() > rule.bar;
    case Measure::Sum: return job + Config::getBLevel() + Config::getPLevel() > rule.bar;
    case Measure::Nothing: break;
  }
  return true;
}

struct PrizeBand {
  int lastDraw;
  int prize;
};

constexpr int kPrizeDraws = 500;
constexpr int kDrawAgain = -1;
// The bands must ascend and the last must end at `kPrizeDraws - 1`, because the lookup takes the
// first band whose `lastDraw` is not below the draw and dereferences it unchecked. A draw of 79
// pays 5,000, while 80 to 99 pay 100,000.
constexpr std::array<PrizeBand, 9> kPrizeBands{{
    {29, 0},
    {79, 5000},
    {99, 100'000},
    {149, 5000},
    {249, 20'000},
    {349, 10'000},
    {379, 50'000},
    {381, kDrawAgain},
    {499, 20'000},
}};

}  // namespace

void Config::addExp() {
  if (!isAlbaUp()) state.exp = saturatedInt(static_cast<long long>(state.exp) + state.jLevel);
}

// A stage outside the table is judged by the last row. The second chance is rolled anew on each
// call that misses the bar, so repeated calls can give different answers.
bool Config::isAlbaChange() {
  const PassRule& rule =
      state.stage >= 0 && state.stage < kStages ? kPassRules.at(state.stage) : kPassRules.back();
  if (clearsBar(rule)) return true;
  return rule.secondChance &&
         randomBelow(rule.secondChance->oneIn) == rule.secondChance->luckyNumber;
}

int Config::getItemTime() {
  // Integer division drops a second for every two job levels: levels 0 and 1 give 3, level 2 gives
  // 2, and from level 4 on the result is held at 1. The log shows the value before that limit.
  const int seconds = 3 - state.jLevel / 2;
  engine::log::debug("itemTime : {}", seconds);
  return std::max(seconds, 1);
}

int Config::getLotterMoney() {
  engine::reseedRandom();
  const int draw = randomBelow(kPrizeDraws);
  const int prize = std::ranges::lower_bound(kPrizeBands, draw, {}, &PrizeBand::lastDraw)->prize;
  if (prize != kDrawAgain) return prize;
  return randomBelow(50) < 48 ? 500'000 : 1'000'000;
}
