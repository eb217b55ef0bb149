/*
 * Moves the four totals between memory and the settings, and starts a new game. Loading checks
 * each value, reports a damaged one and carries on with a usable replacement. Saving caps both
 * incomes so that what it writes passes those checks on the next load.
 */
#include <algorithm>

#include "Classes/Config/Config.h"
#include "Classes/Config/Keys.h"
#include "Classes/Config/Saturate.h"
#include "engine/Engine.h"

using engine::settings;

namespace {

constexpr const char* kStartingMoney = "500";
constexpr int kStartingTouchPay = 5;

std::string storedMoney() {
  const std::string text = settings().getText(keys::totalMoney, kStartingMoney);
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  // "007" becomes "7" and "000" becomes "0", since min keeps the last digit when there is nothing
  // but zeros. Leading zeros must go because BigInteger compares by digit count. Empty text or a
  // stray character gives the starting money.
  std::string money =
      digits ? text.substr(std::min(text.find_first_not_of('0'), text.size() - 1)) : kStartingMoney;
  if (money != text) settings().reportDamaged(keys::totalMoney);
  return money;
}

Amount storedPay() {
  const double value = settings().getDouble(keys::pay, 0);
  // Tested before the cast, which is undefined for a double outside the range. NaN fails both
  // comparisons and is reported too.
  if (value >= 0 && value < kTwoToThe64) return static_cast<Amount>(value);
  settings().reportDamaged(keys::pay);
  return 0;
}

}  // namespace

int Config::storedCount(std::string_view key, int fallback, int most) {
  const int value = settings().getInt(key, fallback);
  if (value >= 0 && value <= most) return value;
  settings().reportDamaged(key);
  return fallback;
}

void Config::saveGameInfo() {
  settings().setText(keys::totalMoney, state.totalMoney);
  // Without the cap, an income near 2^64 would round up to 2^64 as a double, and storedPay would
  // reject it.
  settings().setDouble(keys::pay, static_cast<double>(std::min(state.pay, kTopPay)));
  settings().setInt(keys::touchPay, static_cast<int>(std::min(state.touchPay, kTopTouchPay)));
  settings().setInt(keys::lotteryCount, state.lotteryCount);
}

void Config::setGameInfo() {
  setTotalMoney(storedMoney());
  setLotteryCount(storedCount(keys::lotteryCount, 0));
  setPay(storedPay());
  setTouchPay(storedCount(keys::touchPay, kStartingTouchPay));
}

void Config::dataAllClear() {
  setTotalMoney(kStartingMoney);
  setPay(0);
  setTouchPay(kStartingTouchPay);
  setLotteryCount(0);

  // Written directly, as setJLevel would also move the current job forward.
  for (int job = 0; job < kJobs; ++job) settings().setInt(keys::jobLevel(job), 0);
  for (int pet = 0; pet < kPets; ++pet) settings().setInt(keys::petLevel(pet), 0);
  for (int business = 0; business < kBusinesses; ++business) {
    settings().setInt(keys::businessLevel(business), 0);
  }
  for (int tier = 0; tier < kTiers; ++tier) {
    for (int slot = 0; slot < kEntriesPerTier; ++slot) {
      settings().setBool(keys::lifeOwned(tier, slot), false);
    }
  }
  for (int slot = 0; slot < kTreasureSlots; ++slot) {
    // 0 would be a valid treasure index, so an empty slot needs its own value.
    settings().setInt(keys::treasureLevel(slot), kNoTreasure);
  }
  settings().setInt(keys::currentHouse, 0);
  settings().setInt(keys::currentBottom, 0);
  settings().setInt(keys::currentJob, 0);
}
