/*
 * Checks that calls to activity change balance, fever time and tickets within their limits. Made
 * on the test's thread, they show at once, while one from another thread waits until the engine
 * runs frames. Results are read from Config or from the save on disk.
 */
#include "Classes/App/Activity.h"

#include <climits>
#include <thread>

#include "tests/support/GameTest.h"

namespace {

using Activity = GameTest;

TEST_F(Activity, GrantsBalanceThatNeverGoesBelowZero) {
  launch();
  activity::addMoney(INT_MAX);
  activity::addMoney(INT_MAX);
  activity::addMoney(-5);
  EXPECT_EQ(Config::getTotalM(), 4'294'967'289);
  // 4,294,967,289 less 2,147,483,648 twice would be -7, so the second call must stop at 0.
  activity::addMoney(INT_MIN);
  activity::addMoney(INT_MIN);
  EXPECT_EQ(Config::getTotalM(), 0);
}

TEST_F(Activity, GrantsOnlyFiniteFever) {
  play();
  activity::setFeverTime(NAN);
  activity::setFeverTime(INFINITY);
  EXPECT_FALSE(Config::getFeverTimeOn());
  activity::setFeverTime(3e38F);
  // The sum, 6e38, is past the largest float, about 3.4e38, and must not become infinite.
  activity::setFeverTime(3e38F);
  wait(1);
  EXPECT_EQ(Config::getFeverTime(), 3e38F);
  Config::setFeverTimeOn(false);
  activity::setFeverTime(0);
  EXPECT_TRUE(Config::getFeverTimeOn()) << "even for no time";
}

TEST_F(Activity, GrantsTicketsThatLastWithOrWithoutASave) {
  Save{}.writeTo(options.save);
  launch();
  activity::addLottery();
  restart();
  EXPECT_EQ(Config::getLotteryCount(), 20);
  activity::addLottery();
  quitToTitle();
  EXPECT_EQ(saved("lottery_count"), "40");
}

TEST_F(Activity, IsServedFromAnotherThreadWhileThePausedGameStandsStill) {
  play({.money = "0", .pay = 10});
  harness->setPaused(true);
  EXPECT_EQ(harness->record().music, Record::Music::Paused);
  tap(kCharacter);
  std::thread([] { activity::addMoney(7); }).join();
  // The other thread has been joined, so its call has returned, yet the balance must wait for a
  // frame.
  EXPECT_EQ(Config::getTotalM(), 0);
  wait(60);
  EXPECT_EQ(Config::getTotalM(), 7);

  harness->setPaused(false);
  wait(1);
  EXPECT_EQ(harness->record().music, Record::Music::Playing);
  activity::menuClose();
  frames(1);
  EXPECT_TRUE(harness->ended());
  EXPECT_EQ(saved("totalmoney"), "20");

  stopEngine();
  activity::menuClose();
  launch();
  frames(1);
  EXPECT_FALSE(harness->ended()) << "a late call is not kept for the next run";
}

}  // namespace
