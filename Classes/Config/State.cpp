#include <algorithm>

#include "Classes/BigInteger.h"
#include "Classes/Config/Config.h"
#include "Classes/Config/Saturate.h"

namespace {

Amount raised(Amount value, Amount gain, Amount top) {
  return value >= top || gain >= top - value ? top : value + gain;
}

}  // namespace

void Config::addTotalMoney(const std::string& amount) {
  totalMoney = (BigInteger(totalMoney, false) + BigInteger(amount, false)).getNumber();
}

void Config::minusTotalMoney(const std::string& amount) {
  const BigInteger rest = BigInteger(totalMoney, false) - BigInteger(amount, false);
  totalMoney = rest.getSign() ? "0" : rest.getNumber();
}

void Config::raisePay(Amount gain) { setPay(raised(pay, gain, kTopPay)); }

void Config::lowerPay(Amount cut) { setPay(pay - std::min(cut, pay)); }

void Config::raiseTouchPay(Amount gain) { setTouchPay(raised(touchPay, gain, kTopTouchPay)); }

void Config::minusTotalM(Amount amount) { totalM -= std::min(amount, totalM); }

void Config::addLotteryCount(int tickets) {
  setLotteryCount(saturatedInt(static_cast<long long>(lotteryCount) + tickets));
}

void Config::addTotalTime(const std::string& amount) {
  totalTime = (BigInteger(totalTime) += BigInteger(amount)).getNumber();
}
