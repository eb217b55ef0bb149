/*
 * Plays from an empty save to the last job, tier by tier, while keeping its own account of the
 * income. Each buying helper adds what the economy functions give for its purchases to pay and
 * touchPay, and these are compared with Config at the very end. A restart after each tier makes
 * the next one go on from what was saved.
 */
#include "tests/support/Economy.h"
#include "tests/support/GameTest.h"

namespace {

class Playthrough : public GameTest {
 protected:
  void buyJobs(int tier) {
    openWindow("job");
    for (int job = 5 * tier; job < 5 * tier + 5; ++job) {
      tapRow(jobTag(job));
      wait(6);
      // For a job not bought before, 1 + 19 taps make the level 20 that jobIncome is asked for.
      tapRow(jobTag(job), 19);
      touchPay += economy::jobIncome(job, 20);
    }
    closeWindow();
  }

  void buyLifestyle(int tier) {
    openWindow(kTierWindows.at(tier));
    for (int tag = 15 * tier; tag < 15 * tier + 15; ++tag) {
      tapRow(tag);
      pay += economy::lifeIncome(tag);
    }
    closeWindow();
  }

  // Levels bought before a business's treasure keep their old gain.
  void buyBusinesses(int tier, int fromLevel, int toLevel, bool afterTreasure) {
    openWindow("business");
    for (int business = 5 * tier; business < 5 * tier + 5; ++business) {
      tapRow(businessTag(business), toLevel - fromLevel);
      // Counts just the levels bought now: from 2 to 5 it adds the income at 5 less that at 2,
      // both at the same rate.
      pay += economy::businessIncome(business, toLevel, afterTreasure) -
             economy::businessIncome(business, fromLevel, afterTreasure);
    }
    closeWindow();
  }

  void raisePets() {
    openWindow("pet");
    for (int pet = 0; pet < 8; ++pet) {
      // 7 + 8 taps make the 15 levels that petIncome is asked for below.
      for (const int levels : {7, 8}) {
        tapRow(petTag(pet), levels);
        wait(12.2);
      }
      // The pictures go up in threes: pet 0 ends at pet3, pet 7 at pet24.
      EXPECT_EQ(scrollTo(petTag(pet)).picture, fmt::format("Image/pet{}_non.png", 3 * pet + 3));
      pay += economy::petIncome(pet, 15);
    }
    closeWindow();
  }

  long long pay = 0;
  long long touchPay = economy::kStartingTouchPay;
};

TEST_F(Playthrough, FromAnEmptySaveToTheLastJob) {
  launch();
  tap("Image/btn_new_non.png");
  wait(1);
  tap("Image/close.png");
  // The first job is earned honestly.
  while (std::stoi(money()) < 1000) tap(kCharacter);
  openWindow("job");
  tapRow(0);
  EXPECT_EQ(Config::getTouchPay(), 10);
  closeWindow();

  Config::addTotalMoney(kRich);
  for (int tier = 0; tier < 5; ++tier) {
    buyBusinesses(tier, 0, 2, false);
    // Even tiers buy jobs before the lifestyle and odd ones after it, so both orders get played.
    if (tier % 2 == 0) buyJobs(tier);
    buyLifestyle(tier);
    if (tier % 2 == 1) buyJobs(tier);
    buyBusinesses(tier, 2, 5, true);
    if (tier == 3) raisePets();
    restart();
  }

  EXPECT_EQ(Config::getPay(), pay);
  EXPECT_EQ(Config::getTouchPay(), touchPay);
  EXPECT_EQ(saved(jobKey(25)), "20");
  // 5 tiers of 15 entries, each stored as 1.
  EXPECT_EQ(Sql(options.save)("SELECT sum(value) FROM settings WHERE key GLOB '*_life_*'"), "75");
  for (const char* picture : {"Image/character/10.png", "Image/house/25.png",
                              "Image/bottom_platinum.png", "Image/treasure/25.png"}) {
    EXPECT_TRUE(shows(picture)) << picture;
  }
}

}  // namespace
