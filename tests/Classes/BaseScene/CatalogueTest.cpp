/*
 * Buys from the rows of the job, business, pet and lifestyle windows and checks prices, gains,
 * pictures, locks and animations. Most tests write a save through play, open a window, tap rows by
 * tag and compare the labels, the sounds and the settings on disk. expectSellsForItsPrice is the
 * core of the price tests: it reads a row's labels, buys at exactly that price and returns the
 * labels, which the callers sum and compare with totals for the whole list. A window has to be
 * closed before the next is opened, and sounds() hands over only what was played since it was last
 * asked.
 */
#include <climits>

#include "Classes/BaseScene/Catalogue/CatalogueRow.h"
#include "Classes/BigInteger.h"
#include "tests/support/Economy.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Catalogue : public GameTest {
 protected:
  // With one less than the price shown the row must refuse, and with the price itself it must
  // sell, adding the gain that it showed. Answers with what the row showed before.
  enum class Adds { Pay, TouchPay, Nothing };
  Texts expectSellsForItsPrice(int tag, const std::string& key, Adds adds = Adds::Pay) {
    SCOPED_TRACE(key);
    // Read before buying, because a sale can relabel the row with its next price. The texts are
    // price, gain, title and, except in lifestyle rows, level.
    const Texts before = rowTexts(tag);
    const BigInteger price(digitsOf(before.at(0)));
    const long long gain = adds == Adds::Nothing ? 0 : std::stoll(digitsOf(before.at(1)));
    // The level on disk is compared with this one, so the check works from any starting level,
    // such as 10 to 11 for the jobs.
    const int level = engine::settings().getInt(key, 0);
    // No income, so that only the taps change the money.
    Config::setPay(0);
    Config::setTouchPay(0);

    Config::setTotalMoney(price - 1);
    tapRow(tag);
    EXPECT_EQ(BigInteger(money()), price - 1);
    Config::setTotalMoney(price);
    tapRow(tag);
    // One refusal and then one sale, in that order. A sale at one less than the price would change
    // both the sounds and the level.
    EXPECT_THAT(sounds(), ElementsAre("Sound/incorrect.ogg", "Sound/upgrade.ogg"));
    // All on disk already, in the frame of the tap.
    EXPECT_EQ(saved("totalmoney"), "0");
    EXPECT_EQ(saved(key), std::to_string(level + 1));
    // The gain must land in one of the two incomes and leave the other at 0. For a treasure both
    // stay at 0.
    EXPECT_EQ(std::stod(saved("pay")), adds == Adds::TouchPay ? 0 : gain);
    EXPECT_EQ(saved("touch_pay"), std::to_string(adds == Adds::TouchPay ? gain : 0));
    return before;
  }

  std::string pictureOf(int tag) { return scrollTo(tag).picture; }
};

TEST(CatalogueRows, EveryTagNamesARowThatCarriesItAndNoOtherRowHasOne) {
  // 25 jobs, 25 businesses and 8 pets make 58 rows. As each tag comes back from its own row, no
  // two tags can name the same one.
  for (int tag = 0; tag < 58; ++tag) EXPECT_EQ(CatalogueRow::withTag(tag)->tag(), tag);
  EXPECT_FALSE(CatalogueRow::withTag(-1));
  EXPECT_FALSE(CatalogueRow::withTag(58));
  for (const CatalogueRow& row : {CatalogueRow::job(25), CatalogueRow::job(-1),
                                  CatalogueRow::business(25), CatalogueRow::pet(8)}) {
    EXPECT_THROW(static_cast<void>(row.tag()), std::out_of_range) << row.index;
  }
}

// What a whole window's rows add up to, against the price list; and a few of their titles.
struct Totals {
  BigInteger prices{0};
  long long gains = 0;

  void add(const Texts& row) {
    prices = prices + BigInteger(digitsOf(row.at(0)));
    // The leading 0 lets an empty gain, as passed for treasures, count as 0, where std::stoll
    // would throw. It does not change other numbers: 0105 is still 105.
    gains += std::stoll("0" + digitsOf(row.at(1)));
  }
};

void expectTitle(const std::map<int, std::string>& titles, int index, const Texts& row) {
  if (titles.contains(index)) {
    EXPECT_EQ(row.at(2), titles.at(index));
  }
}

TEST_F(Catalogue, EveryJobChargesItsPriceAndAddsItsGain) {
  const std::map<int, std::string> titles{
      {0, "プータロー"}, {16, "マフィアボスの息子"}, {19, "石油王の息子"}};
  // With each job at level 10 and all 75 lifestyle entries owned, no job row is locked, and each
  // sale goes from level 10 to 11.
  play(Save{}.withJobs(25, 10).owning(75));
  openWindow("job");
  Totals totals;
  for (int job = 0; job < 25; ++job) {
    // Tags are made from an index that starts at 0, while the keys in the save start at 1.
    const Texts row = expectSellsForItsPrice(jobTag(job), jobKey(job + 1), Adds::TouchPay);
    EXPECT_EQ(digitsOf(row.at(1)),
              std::to_string(economy::jobIncome(job, 11) - economy::jobIncome(job, 10)));
    expectTitle(titles, job, row);
    totals.add(row);
    EXPECT_EQ(rowTexts(jobTag(job)).at(3), "Lv. 11");
  }
  // Each price list entry raised by 5 % ten times, truncated at every step.
  EXPECT_EQ(totals.prices, BigInteger("42434884405404"));
}

TEST_F(Catalogue, EveryBusinessAndPetChargesItsPriceAndAddsItsGain) {
  play();
  openWindow("business");
  EXPECT_THAT(rowTexts(20), ElementsAre("200", "+ 2", "温アイスコーヒー", "Lv. 0"));
  const std::map<int, std::string> businessTitles{
      {9, "機械式手打ちうどん"}, {17, "彼女製造工場"}, {24, "時空移動"}};
  Totals businesses;
  for (int business = 0; business < 25; ++business) {
    const Texts row = expectSellsForItsPrice(businessTag(business), businessKey(business + 1));
    expectTitle(businessTitles, business, row);
    businesses.add(row);
  }
  EXPECT_EQ(businesses.prices, BigInteger("7971467396070200"));
  EXPECT_EQ(businesses.gains, 9'038'748'037);
  // The first business has been sold once by now, so its row shows the next price, 216 in place of
  // 200. That is why the sums use the texts from before each sale.
  EXPECT_THAT(rowTexts(20), ElementsAre("216", "+ 3", "温アイスコーヒー", "Lv. 1"));
  closeWindow();

  openWindow("pet");
  const std::map<int, std::string> petTitles{{1, "アルパカモン"}, {4, "ニート"}};
  Totals pets;
  for (int pet = 0; pet < 8; ++pet) {
    const Texts row = expectSellsForItsPrice(petTag(pet), petKey(pet + 1));
    expectTitle(petTitles, pet, row);
    pets.add(row);
  }
  EXPECT_EQ(pets.prices, BigInteger("25684454500000"));
  EXPECT_EQ(pets.gains, 123'644'800);
}

TEST_F(Catalogue, EveryLifestyleEntrySellsOnce) {
  const std::map<int, std::string> titles{
      {0, "賃貸鳥かご"}, {39, "紫禁城"}, {58, "銀河鉄道旅行"}, {74, "ダイヤあんパン"}};
  // Opens all five tiers from the start, so that tags 0 to 74 can be bought in one pass, 15 to a
  // window.
  play(Save{}.with("current_bottom", 4));
  Totals totals;
  for (int tag = 0; tag < 75; ++tag) {
    if (tag % 15 == 0) openWindow(kTierWindows.at(tag / 15));
    // Entries repeat in threes: a house, an item, a treasure. A treasure adds no income itself but
    // names the business it raises: tag 5 belongs to business 5 / 3 = 1.
    const bool treasure = tag % 3 == 2;
    const Texts row =
        expectSellsForItsPrice(tag, lifeKey(tag), treasure ? Adds::Nothing : Adds::Pay);
    if (treasure) {
      EXPECT_EQ(row.at(1), Config::getBusinessTitle(tag / 3) + " +20");
    }
    expectTitle(titles, tag, row);
    totals.add({row.at(0), treasure ? "" : row.at(1)});
    // Pictures are numbered from 1 within each tier, so tag 39 ends in 10_disabled.png.
    EXPECT_THAT(pictureOf(tag), testing::EndsWith(std::to_string(tag % 15 + 1) + "_disabled.png"));
    tapRow(tag);
    // A sold entry ignores the tap altogether, without even the sound of a refusal.
    EXPECT_THAT(sounds(), IsEmpty());
    if (tag % 15 == 14) closeWindow();
  }
  // The houses, the items and the treasures.
  EXPECT_EQ(totals.prices, BigInteger("78172548596121250"));
  EXPECT_EQ(totals.gains, 389'926'968'593);
}

// Every row is laid out by the first row's size, 440 by 90.
TEST_F(Catalogue, RowsStandInTheirPlacesWithTheirLabelsInTheirBoxes) {
  using engine::Rect;
  const auto expectNear = [](const Rect& seen, const Rect& expected) {
    EXPECT_NEAR(seen.x, expected.x, 0.01);
    EXPECT_NEAR(seen.y, expected.y, 0.01);
    EXPECT_NEAR(seen.width, expected.width, 0.01);
    EXPECT_NEAR(seen.height, expected.height, 0.01);
  };
  // Picks rows of both title heights from each kind of window. Only the job rows have their price
  // and gain labels shifted, by 25 to the left.
  const struct {
    const char* window;
    int tag;
    double titleHeight;
    double amountShift;
  } rows[] = {
      {"job", 1, 90, -25},     {"job", 3, 80, -25},     {"business", 22, 90, 0},
      {"business", 23, 80, 0}, {"business", 52, 90, 0}, {"pet", 41, 90, 0},
      {"pet", 43, 80, 0},      {"earth", 2, 90, 0},     {"earth", 3, 80, 0},
      {"platinum", 62, 90, 0}, {"platinum", 65, 80, 0},
  };
  play(Save{.money = kRich}.withJobs(25, 10).owning(75));
  // The list's top edge is at 566.14, and the rows stand 50 below it and 90 apart.
  for (const auto& [window, panel] :
       {std::pair{"job", "Image/upgrade_list.png"}, {"earth", "Image/business_list.png"}}) {
    openWindow(window);
    const double left = seen(panel).box.x;
    for (const int tag : {1, 2}) {
      // The 50 is measured to a row's centre: 566.14 - 50 - 45 puts the bottom of row 0 at 471.14,
      // and row 1 is 90 lower, at 381.14.
      expectNear(scrollTo(tag).box, {left + 20, 381.14 - 90 * (tag - 1), 440, 90});
    }
    closeWindow();
  }
  for (const auto& [window, tag, titleHeight, amountShift] : rows) {
    SCOPED_TRACE(fmt::format("{} {}", window, tag));
    openWindow(window);
    Seen row = scrollTo(tag);
    // Well inside the list, so that nothing of the row is cut.
    if (row.box.y < 200 || row.box.y > 380) {
      const engine::Vec2 middle{row.box.centre().x, 300};
      // Drags by the distance between the row's centre and 300. A row at y 400 has its centre at
      // 445 and is moved by -145. It has to be looked up again afterwards, since the box found
      // before is out of date.
      harness->drag(middle, middle + engine::Vec2{0, 300 - row.box.centre().y}, 1);
      wait(1);
      row = scrollTo(tag);
    }
    std::vector<Rect> labels;
    for (const Seen& node : harness->view()) {
      if (node.node->parent() == row.node) labels.push_back(node.box);
    }
    const bool lifestyle =
        std::ranges::find(kTierWindows, std::string_view(window)) != kTierWindows.end();
    // Lifestyle rows have no level label. The test stops here on a wrong count, as the lines below
    // index into the list.
    ASSERT_EQ(labels.size(), lifestyle ? 3 : 4);
    const double x = row.box.x;
    const double y = row.box.y;
    expectNear(row.box, {x, y, 440, 90});
    expectNear(labels.at(0), {x + 30 + amountShift, y + 47, 380, 50});
    expectNear(labels.at(1), {x + 30 + amountShift, y - 3.4, 380, 50});
    // The title is centred on the row's middle, 45: a height of 90 starts at 0, and one of 80
    // starts at 5.
    expectNear(labels.at(2), {x + 8, y + 45 - titleHeight / 2, 380, titleHeight});
    if (labels.size() == 4) expectNear(labels.at(3), {x + 83.2, y + 1.2, 80, 30});
    closeWindow();
  }
}

TEST_F(Catalogue, PricesBeyond63BitsAreChargedExactly) {
  play(Save{}.with(petKey(8), 60));
  openWindow("pet");
  // This is 2^64 - 1. The sale below tries one less and then the price itself, two amounts that a
  // double could not tell apart.
  EXPECT_EQ(rowTexts(57).at(0), "18,446,744,073,709,551,615");
  EXPECT_EQ(expectSellsForItsPrice(57, petKey(8)).at(1), "+ 3,100,000,000");

  play(Save{.money = kRich, .pay = 1.8e19}.with(businessKey(25), INT_MAX));
  openWindow("business");
  tapRow(56);
  restart();
  // The largest double below 2^64, which is 2^64 - 2048. Income must stop there, and the level
  // must stay at INT_MAX and not wrap round, also after being saved and loaded.
  EXPECT_EQ(Config::getPay(), 18'446'744'073'709'549'568ULL);
  EXPECT_EQ(Config::getBLevel(24), INT_MAX);
}

TEST_F(Catalogue, ADragOrATapOnThePanelBuysAndEarnsNothing) {
  play({.money = kRich});
  EXPECT_THAT(openWindow("business"), ElementsAre("Sound/spec_click.ogg"));
  // First a drag along the list, then one across it, then two taps on the panel beside the rows.
  // None may count as a purchase or as a tap on the stage.
  harness->drag({1040, 300}, {1040, 330}, 0.3);
  wait(1);
  harness->drag({950, 300}, {1100, 300}, 0.3);
  tap({830, 600});
  tap({830, 125});
  EXPECT_EQ(money(), kRich);
  tap("Image/list_back_non.png");
  EXPECT_TRUE(shows("Image/job_non.png") && !shows("Image/business2_non.png"));
  tap("Image/close.png");
  EXPECT_FALSE(shows("Image/upgrade_list.png"));

  // Below the upgrade panel's own blocker only the job window's keeps taps from the screen.
  for (const auto& [window, reachesTheScreen] : {std::pair{"job", false}, {"business", true}}) {
    openWindow(window);
    // Puts a pickup under the point to be tapped, so that the help count rises exactly when the
    // tap gets through the window.
    Backstage::placePickups({1040, 80}, {0, 900});
    const int helps = Config::getHelpCount();
    tap({1040, 80});
    EXPECT_EQ(Config::getHelpCount() > helps, reachesTheScreen) << window;
    closeWindow();
  }
}

TEST_F(Catalogue, AJobOpensTheNextAtLevel10AndStopsAt20) {
  play({.money = kRich});
  openWindow("job");
  tapRow(0, 9);
  // The first job is at level 9, so this tap meets a locked row and must do nothing. The next tap
  // brings level 10 and unlocks it.
  tapRow(1);
  EXPECT_EQ(pictureOf(1), "Image/job_lock.png");
  EXPECT_THAT(rowTexts(1), IsEmpty());
  tapRow(0);
  EXPECT_EQ(pictureOf(1), "Image/job2_non.png");
  EXPECT_THAT(rowTexts(1), ElementsAre("4,000", "+ 105", "チラシ配り", "Lv. 0"));

  tapRow(0, 15);
  // The first row was tapped 9 + 1 + 15 = 25 times but sold only 20 levels. The last five taps,
  // like the one on the locked row, make no sound.
  EXPECT_EQ(sounds().size(), 20);
  EXPECT_EQ(rowTexts(0).at(3), "Lv. MAX");
  EXPECT_EQ(pictureOf(0), "Image/job1_select.png");
  EXPECT_EQ(Config::getJLevel(), 20) << "the spec level is that of the row bought last";
}

// The gate's number, and whether the tier is completed before the job or after it.
class Gates : public Catalogue, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Gates, OpenWithWhicheverConditionIsMetLast) {
  const auto [gate, tierFirst] = GetParam();
  // Leaves each condition one purchase short. For gate 2, ten jobs are at level 10 except the
  // tenth, at 9, and 29 of the 30 entries of the first two tiers are owned.
  play(Save{.money = kRich}.withJobs(5 * gate, 10).with(jobKey(5 * gate), 9).owning(15 * gate - 1));
  const auto buy = [&](std::string_view window, int tag) {
    openWindow(window);
    tapRow(tag);
    closeWindow();
  };
  // A gate shows in three places that have to agree: the picture of the next job's row, the button
  // of the next tier, and current_bottom on disk.
  const auto expectGate = [&](const std::string& picture, bool tierOpen) {
    openWindow("job");
    EXPECT_EQ(pictureOf(jobTag(5 * gate)), picture);
    closeWindow();
    tap("Image/buy_non.png");
    EXPECT_EQ(shows(fmt::format("Image/{}_non.png", kTierWindows.at(gate))), tierOpen);
    tap("Image/close.png");
    EXPECT_EQ(saved("current_bottom"), std::to_string(tierOpen ? gate : gate - 1));
  };

  // Makes both purchases, in the order under test. The gate is checked before each, so it must
  // still be shut after the first one alone.
  for (const bool tier : {tierFirst, !tierFirst}) {
    expectGate(fmt::format("Image/job_lock{}.png", gate + 1), false);
    if (tier) {
      buy(kTierWindows.at(gate - 1), 15 * gate - 1);
    } else {
      buy("job", jobTag(5 * gate - 1));
    }
  }
  expectGate(fmt::format("Image/job{}_non.png", 5 * gate + 1), true);
}

// Gates 1 to 4, each in both orders, make eight runs.
INSTANTIATE_TEST_SUITE_P(All, Gates, testing::Combine(testing::Range(1, 5), testing::Bool()));

TEST_F(Catalogue, AGateJobLeavesAFinishedSuccessorFinished) {
  play(Save{.money = kRich}.withJobs(6, 10).with(jobKey(6), 20).owning(15));
  openWindow("job");
  // Takes the fifth job from 10 to 11 with the first tier complete, which meets the gate's
  // conditions again. The sixth job, already at 20, must not be turned back into a row on sale.
  tapRow(4);
  EXPECT_EQ(pictureOf(5), "Image/job6_select.png");
  EXPECT_FALSE(scrollTo(5).node->enabled());
}

TEST_F(Catalogue, ATreasureRaisesTheLaterGainsOfItsBusiness) {
  play({.money = kRich});
  openWindow("earth");
  tapRow(5);
  closeWindow();
  openWindow("business");
  EXPECT_EQ(rowTexts(21).at(1), "+ 10") << "the row is not relabelled";
  tapRow(21);
  // The treasure adds 20 %, so the gain of 10 becomes 12, although the label still said 10. Only
  // the purchase writes a new label, with the raise included.
  EXPECT_EQ(Config::getPay(), 12);
  EXPECT_EQ(rowTexts(21).at(1), "+ 18");
}

TEST_F(Catalogue, APetEvolvesAtLevels7And15) {
  play(Save{.money = kRich}.with(petKey(2), 5));
  openWindow("pet");
  const struct {
    int taps;
    std::string oldName;
    std::string newName;
    int form;
  } evolutions[] = {{2, "アルパカモン", "アルコンビ", 2}, {8, "アルコンビ", "アルトリオ", 3}};
  // From level 5, two purchases reach 7 and eight more reach 15. All but the last of each group
  // must pass without an evolution.
  for (const auto& [taps, oldName, newName, form] : evolutions) {
    tapRow(41, taps - 1);
    EXPECT_FALSE(shows("Image/pet/pet_bg.png"));
    tapRow(41);
    EXPECT_EQ(sounds().back(), "Sound/evolution.ogg");
    EXPECT_EQ(harness->record().musicVolume, 0);
    EXPECT_EQ(seen(fmt::format("Image/pet/pet_g_{}_2.png", form - 1)).crop,
              (engine::Rect{0, 0, 403, 308}));
    tapRow(41);
    EXPECT_THAT(sounds(), IsEmpty()) << "the backdrop keeps taps from the rows";

    frames(458);
    EXPECT_TRUE(shows("……エッ！？\n" + oldName + "の姿が……！"));
    // One frame separates the two messages, so this pins the moment of the change. The backdrop
    // then stays for another 4.5 seconds, and the music returns when it goes.
    frames(1);
    EXPECT_TRUE(
        shows("おめでとうございます！ " + oldName + " は\n" + newName + " に進化しました！"));
    EXPECT_TRUE(shows(fmt::format("Image/pet/pet_g_{}_1.png", form)));
    wait(4.45);
    EXPECT_TRUE(shows("Image/pet/pet_bg.png"));
    wait(0.05);
    EXPECT_FALSE(shows("Image/pet/pet_bg.png"));
    EXPECT_EQ(harness->record().musicVolume, 0.65);
    EXPECT_EQ(pictureOf(41), fmt::format("Image/pet{}_non.png", 3 + form));
    EXPECT_EQ(rowTexts(41).at(2), newName);
  }
}

TEST_F(Catalogue, EveryPetButTheSecondFlickersInNarrowFrames) {
  for (const auto& [pet, letter] : {std::pair{0, 'a'}, {7, 'h'}}) {
    play(Save{.money = kRich}.with(petKey(pet + 1), 14));
    openWindow("pet");
    // The purchase goes from level 14 to 15 and so starts the second evolution. Frames here are
    // 287 wide, against 403 for the second pet.
    tapRow(petTag(pet));
    EXPECT_EQ(seen(fmt::format("Image/pet/pet_{}_2_2.png", letter)).crop,
              (engine::Rect{0, 0, 287, 308}));
  }
}

TEST_F(Catalogue, NoJobRowTakesATapDuringTheJobChange) {
  play(Save{.money = kRich}.withJobs(2, 10));
  openWindow("job");
  // The first level of a new job starts the job change. Taps one second into it are ignored
  // without a sound, and eight seconds after the purchase they count again.
  tapRow(jobTag(2));
  EXPECT_THAT(sounds(), ElementsAre("Sound/upgrade.ogg"));
  wait(1);
  for (const int job : {0, 1, 2}) tapRow(jobTag(job));
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_EQ(saved(jobKey(1)), "10");
  EXPECT_EQ(saved(jobKey(3)), "1");
  wait(7);
  tapRow(jobTag(0));
  EXPECT_EQ(saved(jobKey(1)), "11");
}

TEST_F(Catalogue, ARebuiltScreenShowsTheSameRows) {
  play(Save{.money = kRich}.with(petKey(1), 6));
  const std::vector<std::tuple<const char*, int, int>> purchases{
      {"earth", 1, 1}, {"job", 0, 20}, {"business", 22, 21}, {"pet", 40, 1}};
  // Notes picture, enabled state and labels of each bought row and of the one after it, since a
  // purchase can also unlock its neighbour.
  const auto allRows = [&] {
    Texts rows;
    for (const auto& [window, firstTag, taps] : purchases) {
      openWindow(window);
      for (const int tag : {firstTag, firstTag + 1}) {
        rows.push_back(pictureOf(tag) + (scrollTo(tag).node->enabled() ? " on" : " off"));
        std::ranges::copy(rowTexts(tag), std::back_inserter(rows));
      }
      closeWindow();
    }
    return rows;
  };
  for (const auto& [window, tag, taps] : purchases) {
    openWindow(window);
    tapRow(tag, taps);
    // Outlasts the longest animation, the pet's evolution: 459 frames and 4.5 seconds are about
    // 12.2 seconds.
    wait(13);
    closeWindow();
  }
  const Texts played = allRows();
  restart();
  EXPECT_EQ(allRows(), played);
}

TEST_F(Catalogue, TheBusinessSpecLevelIsBoughtWithTheSecondBalance) {
  constexpr int kSpecLevelTag = 11;
  const char* const toast = "돈이 부족해요. 조금더 열심히 일하세요!!";
  // At level 0 even the largest balance buys nothing. At level 2 the price is 25,000, and one less
  // is refused. The sale has to come last, because the checks after the loop go on with the game
  // it leaves running.
  for (const auto& [level, balance, sells] :
       {std::tuple{0, ULLONG_MAX, false}, {2, 24'999, false}, {2, 25'000, true}}) {
    play(Save{}.with(businessKey(25), level));
    Config::setTotalM(balance);
    Backstage::tapLeftPanel(kSpecLevelTag);
    wait(0.4);
    // The button makes this sound whether or not it sells, so only the toast, the picture and the
    // balances tell the cases apart.
    EXPECT_THAT(sounds(), ElementsAre("Sound/upgrade.ogg"));
    EXPECT_EQ(shows(toast), !sells);
    EXPECT_EQ(shows("Image/up_cht2.png"), sells);
    EXPECT_EQ(Config::getPay(), sells ? 2000 : 0);
    EXPECT_EQ(Config::getTotalM(), sells ? 0 : balance);
  }
  EXPECT_EQ(Config::getBLevel(), 3);
  wait(1.3);
  EXPECT_TRUE(shows("Image/up_cht3.png"));
  wait(0.05);
  EXPECT_FALSE(shows("Image/up_cht3.png"));
}

}  // namespace
