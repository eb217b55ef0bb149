/*
 * Adjusts balances, pay and counters within their limits: sums stop at a cap and subtractions stop
 * at zero. Amounts that may outgrow the integer types are kept as decimal strings and go through
 * `BigInteger`.
 */
#include <algorithm>

#include "Classes/BigInteger.h"
#include "Classes/Config/Config.h"
#include "Classes/Config/Saturate.h"

namespace {

// Compares the gain with the room left instead of adding first, so the sum cannot overflow. With a
// top of 100, a value of 95 and a gain of 7, 7 >= 5 yields 100.
Amount raised(Amount value, Amount gain, Amount top) {
  return value >= top || gain >= top - value ? top : value + gain;
}

}  // namespace

void Config::addTotalMoney(const std::string& amount) {
  state.totalMoney = (BigInteger(state.totalMoney, false) + BigInteger(amount, false)).getNumber();
}

void Config::minusTotalMoney(const std::string& amount) {
  const BigInteger rest = BigInteger(state.totalMoney, false) - BigInteger(amount, false);
  // A set sign means that more was taken than was there, which leaves "0".
  state.totalMoney = rest.getSign() ? "0" : rest.getNumber();
}

void Config::raisePay(Amount gain) { setPay(raised(state.pay, gain, kTopPay)); }

void Config::lowerPay(Amount cut) { setPay(state.pay - std::min(cut, state.pay)); }

void Config::raiseTouchPay(Amount gain) { setTouchPay(raised(state.touchPay, gain, kTopTouchPay)); }

void Config::minusTotalM(Amount amount) { state.totalM -= std::min(amount, state.totalM); }

void Config::addLotteryCount(int tickets) {
  setLotteryCount(saturatedInt(static_cast<long long>(state.lotteryCount) + tickets));
}

void Config::addTotalTime(const std::string& amount) {
  state.totalTime = (BigInteger(state.totalTime) += BigInteger(amount)).getNumber();
}
