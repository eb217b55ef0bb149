/*
 * Hands each request of the host activity to engine::mainThread::run, with any argument captured
 * by value, so that balances, fever time, settings, music and the director are touched inside that
 * task.
 */
#include "Classes/App/Activity.h"

#include <cmath>

#include "Classes/Config/Config.h"
#include "Classes/Config/Keys.h"
#include "Classes/Config/Saturate.h"
#include "engine/Engine.h"
#include "engine/MainThread.h"

namespace activity {
namespace {

constexpr int kTicketsPerGrant = 20;

}  // namespace

void addMoney(std::int32_t amount) {
  engine::mainThread::run([amount] {
    // Widened before abs, because -2147483648 has no positive counterpart in 32 bits.
    const Amount magnitude = std::abs(std::int64_t{amount});
    (amount >= 0 ? Config::addTotalM : Config::minusTotalM)(magnitude);
  });
}

void setFeverTime(float seconds) {
  engine::mainThread::run([seconds] {
    // Testing the sum refuses NaN, an infinity and a finite value that would overflow the time
    // left, before either setter runs.
    if (!std::isfinite(Config::getFeverTime() + seconds)) return;
    Config::setFeverTimeSec(seconds);
    Config::setFeverTimeOn(true);
  });
}

void addLottery() {
  engine::mainThread::run([] {
    // Both counts: the stored one in case no save follows, the live one because a save may.
    const long long stored = Config::storedCount(keys::lotteryCount, 0);
    engine::settings().setInt(keys::lotteryCount, saturatedInt(stored + kTicketsPerGrant));
    Config::addLotteryCount(kTicketsPerGrant);
  });
}

void menuClose() {
  engine::mainThread::run([] { engine::director().end(); });
}

void bgmPause() { engine::mainThread::run(Config::pauseBgm); }

void bgmResume() { engine::mainThread::run(Config::resumeBgm); }

}  // namespace activity
