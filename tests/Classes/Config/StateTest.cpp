/*
 * Follows the player's state from memory to the settings database and back, through saving,
 * clearing, relaunching and damaged files. Levels and possessions reach the database without a
 * call to saveGameInfo(), while money, wage, touch pay and tickets wait for it. Most tests change
 * the state, call launch() again and compare the one-line summary from totals(). Sql reads or
 * alters the save file directly, so keys and types are checked as stored. The last tests cover the
 * sound flag and the text tables.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <map>
#include <span>
#include <sstream>

#include "tests/support/GameTest.h"

using engine::settings;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class State : public GameTest {
 protected:
  State() { launch(); }

  // Puts the four totals, the current job and the first business level into one line, so that a
  // single comparison also shows that the other fields were left alone.
  static std::string totals() {
    return fmt::format("{} {} {} {} job {} level {}", money(), Config::getPay(),
                       Config::getTouchPay(), Config::getLotteryCount(), Config::getCurrentJob(),
                       Config::getBLevel(0));
  }
};

TEST_F(State, AmountsStopAtTheEndsOfTheirRange) {
  // A new game has 500, so taking 501 stops at zero instead of wrapping.
  Config::minusTotalMoney("501");
  EXPECT_EQ(money(), "0");
  Config::setTotalM(10);
  Config::minusTotalM(11);
  EXPECT_EQ(Config::getTotalM(), 0);
  Config::setTotalM(ULLONG_MAX);
  Config::addTotalM(1);
  EXPECT_EQ(Config::getTotalM(), 0) << "this one alone wraps";

  Config::raisePay(ULLONG_MAX);
  Config::raisePay(ULLONG_MAX);
  Config::raiseTouchPay(ULLONG_MAX);
  Config::addLotteryCount(INT_MAX);
  Config::addLotteryCount(1);
  Config::saveGameInfo();
  launch();
  // The wage is stored as a floating-point number, and 2^64 - 2048 is the largest such value below
  // 2^64. Touch pay and tickets stop at the maximum of an int.
  EXPECT_EQ(totals(), "0 18446744073709549568 2147483647 2147483647 job 0 level 0");
}

TEST_F(State, AnIndexedReadSetsTheSpecLevelAndABadIndexDoesNothing) {
  EXPECT_EQ(Config::getBLevel(), 1);
  Config::setBLevel(7, 3);
  // Reading a price by index also copies that business's level, here 7, to the level that is read
  // without an index. The invalid indices 25 and -1 then leave the 7 in place.
  Config::getBLevelMoney(3);
  EXPECT_EQ(Config::getBLevel(), 7);
  EXPECT_EQ(Config::getBLevel(25), 7);
  EXPECT_EQ(Config::getBLevel(-1), 7);

  Config::setJLevel(5, 25);
  Config::setPLevel(5, 8);
  Config::setLifePurchase(5, 0);
  Config::setLifePurchase(0, 15);
  EXPECT_FALSE(Config::getLifePurchase(-1, 0));
  frames(1);
  // The valid write at index 3 is the only key on disk, so none of the calls with a bad index
  // created an entry. Keys count from 1, hence item4.
  EXPECT_EQ(Sql(options.save)("SELECT group_concat(key) FROM settings"), "business_item4_level");

  // The current job moves up to index 7 although the level set there is 0, and the later write at
  // index 3 does not move it back.
  Config::setJLevel(0, 7);
  Config::setJLevel(5, 3);
  EXPECT_EQ(Config::getCurrentJob(), 7);
}

TEST_F(State, IsSavedWithFixedKeysAndTypes) {
  EXPECT_EQ(totals(), "500 0 5 0 job 0 level 0");
  Config::setTotalMoney(kRich);
  Config::setPay(1'234'567);
  Config::setTouchPay(5000);
  Config::setLotteryCount(3);
  Config::saveGameInfo();
  // Clears the totals in memory after they were saved, so what the relaunch shows can only come
  // from the disk.
  Config::dataAllClear();
  launch();
  EXPECT_EQ(totals(), std::string(kRich) + " 1234567 5000 3 job 0 level 0")
      << "clearing does not save";
  // The pattern leaves out keys with digits and the three places, so only the four totals remain,
  // in the order of their keys.
  EXPECT_EQ(
      Sql(options.save)(
          "SELECT group_concat(key || ' ' || typeof(value), ', ') FROM (SELECT * FROM settings "
          "WHERE key NOT GLOB '*[0-9]*' AND key NOT LIKE 'current%' ORDER BY key)"),
      "lottery_count integer, pay real, totalmoney text, touch_pay integer");
  // Every level, ownership and treasure slot, the three places and the four totals.
  std::map<std::string, int> families;
  const std::string keys = Sql(options.save)("SELECT group_concat(key, ' ') FROM settings");
  std::istringstream words(keys);
  for (std::string key; words >> key;) {
    std::string family;
    // Dropping the digits joins the numbered slots into one family: business_item4_level counts
    // for business_item_level. The counts thus catch a missing slot as well as one too many.
    std::ranges::copy_if(key, std::back_inserter(family),
                         [](char c) { return c < '0' || c > '9'; });
    ++families[family];
  }
  const int entries = Config::kEntriesPerTier;
  EXPECT_EQ(families, (std::map<std::string, int>{{"bronze_life_", entries},
                                                  {"business_item_level", Config::kBusinesses},
                                                  {"current_bottom", 1},
                                                  {"current_house", 1},
                                                  {"current_job", 1},
                                                  {"earth_life_", entries},
                                                  {"gold_life_", entries},
                                                  {"job_item_level", Config::kJobs},
                                                  {"lottery_count", 1},
                                                  {"pay", 1},
                                                  {"pet_item_level", Config::kPets},
                                                  {"platinum_life_", entries},
                                                  {"silver_life_", entries},
                                                  {"totalmoney", 1},
                                                  {"touch_pay", 1},
                                                  {"treasure_level", 5}}));
}

TEST_F(State, ANewGameClearsTheProgressOnDiskAndLeavesTheRest) {
  // The engine is stopped before the save is written from outside, and the launch below reads the
  // new file.
  stopEngine();
  Save save{kRich, 1'234'567, 5000, 3};
  save.withJobs(25, 20).owning(75).with(petKey(8), 40).with(businessKey(25), 76);
  for (int slot = 1; slot <= 5; ++slot) save.with(fmt::format("treasure{}_level", slot), 4);
  save.with("current_house", 25).with("is_sound", 0).with("event_15_2", 0).with("ad_count", 2);
  save.writeTo(options.save);
  launch();
  Config::setTotalM(77);
  Config::dataAllClear();
  EXPECT_EQ(totals(), "500 0 5 0 job 0 level 0");
  // Clearing leaves this amount alone, unlike the four totals.
  EXPECT_EQ(Config::getTotalM(), 77);
  launch();
  EXPECT_EQ(totals(), std::string(kRich) + " 1234567 5000 3 job 0 level 0")
      << "the totals wait for the next save";

  std::vector<std::string> cleared;
  for (int number = 1; number <= 25; ++number) cleared.push_back(jobKey(number) + " 0");
  for (int number = 1; number <= 8; ++number) cleared.push_back(petKey(number) + " 0");
  for (int number = 1; number <= 25; ++number) cleared.push_back(businessKey(number) + " 0");
  for (int tag = 0; tag < 75; ++tag) cleared.push_back(lifeKey(tag) + " 0");
  // An empty treasure slot is -1, not 0 as for levels and possessions.
  for (int slot = 1; slot <= 5; ++slot) cleared.push_back(fmt::format("treasure{}_level -1", slot));
  for (const char* key : {"current_house", "current_job", "current_bottom"}) {
    cleared.push_back(std::string(key) + " 0");
  }
  for (const char* kept : {"ad_count 2", "event_15_2 0", "is_first 0", "is_intro 0", "is_sound 0",
                           "lottery_count 3", "pay 1234567.0", "touch_pay 5000"}) {
    cleared.emplace_back(kept);
  }
  cleared.push_back(std::string("totalmoney ") + kRich);
  // The query sorts by key alone. Sorting whole lines gives the same order, because the space
  // after a key comes before any digit, letter or underscore.
  std::ranges::sort(cleared);
  EXPECT_EQ(Sql(options.save)("SELECT group_concat(key || ' ' || value, ', ') FROM (SELECT * "
                              "FROM settings ORDER BY key)"),
            fmt::format("{}", fmt::join(cleared, ", ")));

  // The same clearing followed by a save makes the fresh start last beyond the next launch.
  Config::dataAllClear();
  Config::saveGameInfo();
  launch();
  EXPECT_EQ(totals(), "500 0 5 0 job 0 level 0");
}

TEST_F(State, DamagedValuesReadAsTheirDefaultsAndAreLoggedOnce) {
  // Undamaged, the line reads "9 8 7 6 job 2 level 4", and each case changes just the damaged
  // field. The quotes belong to the SQL and store text: '7' for touch_pay is refused because of
  // its type, as is the bare 9 for totalmoney. Leading zeros are the exception: '000120' is logged
  // but still read as 120.
  const struct {
    const char* key;
    const char* value;
    const char* logged;
    const char* totals;
  } cases[] = {
      {"totalmoney", "'000120'", "000120", "120 8 7 6 job 2 level 4"},
      {"totalmoney", "'000'", "000", "0 8 7 6 job 2 level 4"},
      {"totalmoney", "'-5'", "-5", "500 8 7 6 job 2 level 4"},
      {"totalmoney", "'12 000'", "12 000", "500 8 7 6 job 2 level 4"},
      {"totalmoney", "''", "\"\"", "500 8 7 6 job 2 level 4"},
      {"pay", "-1.0", "-1", "9 0 7 6 job 2 level 4"},
      {"pay", "9e999", "inf", "9 0 7 6 job 2 level 4"},
      {"pay", "18446744073709551616.0", "1.8", "9 0 7 6 job 2 level 4"},
      {"touch_pay", "-3", "-3", "9 8 5 6 job 2 level 4"},
      {"lottery_count", "-1", "-1", "9 8 7 0 job 2 level 4"},
      {"current_job", "25", "25", "9 8 7 6 job 0 level 4"},
      {"current_job", "-1", "-1", "9 8 7 6 job 0 level 4"},
      {"business_item1_level", "-2", "-2", "9 8 7 6 job 2 level 0"},
      {"business_item1_level", "99999999999", "99999999999", "9 8 7 6 job 2 level 0"},
      {"touch_pay", "'7'", "7", "9 8 5 6 job 2 level 4"},
      {"pay", "'8'", "8", "9 0 7 6 job 2 level 4"},
      {"totalmoney", "9", "9", "500 8 7 6 job 2 level 4"},
  };
  for (const auto& damage : cases) {
    stopEngine();
    // Writes the whole save again, so that damage from the case before does not carry over.
    Save{"9", 8, 7, 6}.with("current_job", 2).with(businessKey(1), 4).writeTo(options.save);
    Sql(options.save)(
        fmt::format("UPDATE settings SET value = {} WHERE key = '{}'", damage.value, damage.key));
    launch();
    EXPECT_EQ(totals(), damage.totals);
    // Playing on for a few seconds gives the value further chances to be reported. The single
    // element expected below shows that it was logged once.
    continueGame();
    wait(4);
    EXPECT_THAT(takeProblems(),
                ElementsAre(AllOf(HasSubstr(damage.key), HasSubstr(damage.logged))));
  }
}

using SoundCalls = State;

TEST_F(SoundCalls, FollowTheSoundFlag) {
  // This is a reference, so the volumes and music states read further down are the current ones,
  // not a copy from the start.
  const Record& record = harness->record();
  Texts preloaded{"Sound/bonus_item.ogg", "Sound/brother_help.ogg", "Sound/change_click.ogg",
                  "Sound/coins.ogg",      "Sound/lottery_item.ogg", "Sound/money_drop.ogg",
                  "Sound/spec_click.ogg", "Sound/upgrade.ogg",      "Sound/click.ogg"};
  for (int stage = 1; stage <= 15; ++stage)
    preloaded.push_back(fmt::format("Sound/obj_{}.ogg", stage));
  // The whole list is compared, so the order counts too: nine common sounds first, then one for
  // each of the fifteen stages.
  EXPECT_EQ(record.preloaded, preloaded);
  Config::playChageBtnEffect();
  Config::playMoneyEffect();
  Config::PlayBgm3();
  EXPECT_THAT(sounds(), ElementsAre("Sound/change_click.ogg", "Sound/click.ogg"));
  EXPECT_EQ(record.effectsVolume, 1);
  EXPECT_EQ(record.musicVolume, 0.65);

  // With the flag off, effects stay silent and pausing does nothing, so the music is still
  // playing. Stopping works all the same, and PlayBgm1() does not start the music again.
  settings().setBool("is_sound", false);
  Config::playCoinEffect();
  Config::pauseBgm();
  EXPECT_THAT(sounds(), ElementsAre());
  EXPECT_EQ(record.music, Record::Music::Playing);
  Config::stopBgm();
  Config::PlayBgm1();
  EXPECT_EQ(record.music, Record::Music::Stopped);
}

using TextTables = State;

TEST_F(TextTables, KeepTheirOddities) {
  // The title contains two zero-width spaces, written as escapes here because they would not be
  // visible in the text.
  EXPECT_EQ(Config::getBronzeTitle(5), "瞬間移\u200B\u200B動の指輪");
  EXPECT_EQ(Config::dripArray[88], "Yes！ Your Highness～！");
  EXPECT_EQ(Config::houseFilePath[25], "Image/house/20.png");
  EXPECT_EQ(Config::treasureGainTitle[0], "温アイスコーヒー +20");
  EXPECT_THAT(
      std::span(Config::petImage_Second).subspan(3, 3),
      ElementsAre("Image/pet/pet_g_2_2.png", "Image/pet/pet_g_3_2.png", "Image/pet/pet_g_3_1.png"));
  // The title at index 12 follows the level of pet 4. The levels sit on both sides of the two
  // changes, which come at 7 and 15.
  for (const auto& [level, name] : {std::pair{6, "ニート"},
                                    {7, "スーパーニート"},
                                    {14, "スーパーニート"},
                                    {15, "超スーパーニート"}}) {
    Config::setPLevel(level, 4);
    EXPECT_EQ(Config::getPetTitle(12), name);
  }
  EXPECT_EQ(Config::getPetTitle(24), "");
}

}  // namespace
