/*
 * Plays the dice game, the offers popup and the interview through taps on pictures, and checks
 * what reaches the player's money, experience, screen and recorded platform calls. Each fixture
 * wraps its taps in small helpers, and each test first calls play() with a prepared save, then
 * lets time pass with wait() or frames(). A popup has to be opened before its buttons can be
 * tapped. Since calls() hands over what was recorded since its last use, a bare calls() drops
 * earlier entries before the step under test.
 */
#include <set>

#include "Classes/BigInteger.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kOdd = "Image/dice/odd_number_non.png";
constexpr const char* kEven = "Image/dice/even number_non.png";
constexpr const char* kNoTickets = "サイコロが足りないわね。";

// A round runs in a fixed order: open(), bet(), a tap on odd or even, then rolledOdd(). The last
// one advances the clock itself, so nothing else has to wait for the die.
class DiceGame : public GameTest {
 protected:
  void open() { tap("Image/gamble_non.png"); }
  void close() { tap("Image/close.png"); }
  void bet(int number) { tap(fmt::format("Image/dice/payment{}_non.png", number)); }

  // Waits for the result, and reads the face shown. The screen is read every tenth of a second.
  bool rolledOdd() {
    // A face that is already up costs no time, because the screen is read once before the first
    // wait. If none appears after 34 waits, the expectation fails and 0 is reported as even.
    int shown = face();
    for (int tenths = 0; tenths < 34 && shown == 0; ++tenths) {
      wait(0.1);
      shown = face();
    }
    EXPECT_NE(shown, 0) << "no face after 3.4 s";
    return shown % 2 == 1;
  }

  // Makes the next draw come out odd, or even.
  static void loadDie(bool odd) {
    // Tries seeds from 1 upwards until the first draw has the wanted parity. A draw of 4 modulo 6
    // counts as odd, as it stands for the face 5. The trial uses up that draw, so the same seed is
    // set again at the end, and no other std::rand() may come before the roll.
    unsigned seed = 0;
    do {
      std::srand(++seed);
    } while ((std::rand() % 6 % 2 == 0) != odd);
    std::srand(seed);
  }

 private:
  int face() {
    for (const Seen& node : harness->view()) {
      for (int face = 1; face <= 6; ++face) {
        if (node.picture == fmt::format("Image/dice/result{}.png", face)) return face;
      }
    }
    return 0;
  }
};

TEST_F(DiceGame, SettlesAllFourOutcomesAndAllSixBets) {
  // The key is the pair of chosen odd and rolled odd, so equal halves mean a win and different
  // halves a loss.
  const std::map<std::pair<bool, bool>, Texts> verdicts{
      {{true, true}, {"お兄さ～ん！もしかしてプロ？3倍よ！", "う～ん、結構やるじゃない？"}},
      {{true, false}, {"お兄さ～ん、ありがとう♡、負けてくれて♪", "また来てね♡"}},
      {{false, true},
       {"お兄さ～ん、次はちゃんと選ぶのよ。とりあえずありがと。使わせてもらうわ^^", "もう一回？"}},
      {{false, false},
       {"わー！お兄さん、裏技使ってない？すごーい、3倍よ！",
        "絶対なんかやってるよね。お兄さんプロ？"}},
  };
  // Zeros after the leading 1 of each stake: button 3 has eight, which makes 100,000,000.
  constexpr std::array kZeros{5, 7, 8, 10, 12, 14};
  play({.money = kRich, .tickets = 24});
  std::set<std::pair<bool, bool>> outcomes;
  int wins = 0;
  for (int round = 0; round < 24; ++round) {
    // The choice changes every six rounds, so in 24 rounds each of the six bets is made twice on
    // odd and twice on even.
    const bool choseOdd = round / 6 % 2 == 0;
    const BigInteger stake("1" + std::string(kZeros.at(round % 6), '0'));
    const BigInteger before(money());
    open();
    // The picture follows the wins so far and stops at the fourth: no win shows bunny1, three wins
    // or more show bunny4.
    EXPECT_TRUE(shows(fmt::format("Image/dice/bunny{}.png", std::min(wins, 3) + 1)));
    bet(round % 6 + 1);
    tap(choseOdd ? kOdd : kEven);
    const bool odd = rolledOdd();

    // A win pays three times the stake, of which one is the stake itself, so the money grows by
    // two: bet 1 gives +200,000 or -100,000.
    EXPECT_EQ(BigInteger(money()), before + (odd == choseOdd ? stake * 2 : -stake));
    for (const std::string& text : verdicts.at({choseOdd, odd})) EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(shows("Image/dice/result1.png") || shows("Image/dice/result3.png") ||
                  shows("Image/dice/result5.png"),
              odd);
    outcomes.insert({choseOdd, odd});
    wins += odd == choseOdd ? 1 : 0;
    close();
  }
  EXPECT_EQ(outcomes.size(), 4);
  EXPECT_EQ(sounds(), Texts(24, "Sound/dice.ogg"));
  EXPECT_TRUE(shows("Image/gamble_select.png"));
}

TEST_F(DiceGame, RefusesTooFewTicketsToExchangeAndABetThatIsNotBelowTheMoney) {
  play({.money = "100000", .tickets = 24});
  open();
  // With 24 tickets the exchange is one short of the 25 it takes, so neither tickets nor money may
  // change.
  tap("Image/dice/exchange1_non.png");
  EXPECT_TRUE(shows(kNoTickets) && shows("Image/dice/payment1_non.png"));
  EXPECT_EQ(Config::getLotteryCount(), 24);
  EXPECT_EQ(money(), "100000");
  bet(1);
  tap(kCharacter);
  EXPECT_TRUE(shows("お兄さ～ん！お金が足りないよ") && !shows(kOdd));
  EXPECT_EQ(money(), "100000") << "the background keeps taps from the character";
  // The stake of bet 1 is 100,000. Money equal to it was refused, and one more is enough.
  Config::addTotalMoney("1");
  bet(1);
  EXPECT_TRUE(shows("お兄さ～ん、早く選んでよ！") && shows(kOdd));
}

TEST_F(DiceGame, Exchanges25TicketsByTheGroundTierAndThenTakesNoBet) {
  const struct {
    int ground;
    int picture;
    const char* sum;
  } tiers[] = {{-3, 1, "100001"},       {0, 1, "100001"},      {1, 2, "10000001"},
               {2, 3, "100000001"},     {3, 4, "10000000001"}, {4, 5, "10000000000001"},
               {9, 5, "10000000000001"}};
  for (const auto& tier : tiers) {
    play({.money = "1", .tickets = 25});
    // Set before the popup opens, because the tier decides which exchange picture is there to be
    // tapped.
    engine::settings().setInt("current_bottom", tier.ground);
    open();
    const std::string exchange = fmt::format("Image/dice/exchange{}_non.png", tier.picture);
    tap(exchange);
    EXPECT_FALSE(shows(kNoTickets));
    bet(1);
    EXPECT_TRUE(shows(kNoTickets) && !shows(kOdd));
    // A second exchange with 24 tickets must add nothing, so the sum below holds the payment of
    // the first one alone.
    Config::setLotteryCount(24);
    tap(exchange);
    EXPECT_EQ(money(), tier.sum);
  }
}

TEST_F(DiceGame, ARollSettlesItsOwnStakeOnceWhateverIsTappedMeanwhile) {
  play({.money = "1000000000", .tickets = 5});
  open();
  bet(1);
  tap(kOdd);
  // The first choice stands. This tap, closing, reopening and the two later bets must not change
  // the running roll or start another.
  tap(kEven);
  close();
  open();
  bet(6);
  bet(2);
  EXPECT_FALSE(shows(kOdd));
  const bool won = rolledOdd();
  // Leaves time for a second settlement to show itself. One settlement of bet 1 moves
  // 1,000,000,000 to 1,000,200,000 or 999,900,000, and uses one ticket of five.
  wait(5);
  EXPECT_EQ(money(), won ? "1000200000" : "999900000");
  EXPECT_EQ(Config::getLotteryCount(), 4);
}

TEST_F(DiceGame, ALossThatIsNoLongerCoveredLeavesNothing) {
  play({.money = "100001", .tickets = 1});
  open();
  bet(1);
  tap(kOdd);
  // The bet was covered when it was made. The money falls to 70 while the die still rolls, and the
  // seed is set only now so that other draws cannot use it up.
  frames(202);
  Config::setTotalMoney("70");
  loadDie(false);
  EXPECT_FALSE(rolledOdd());
  EXPECT_EQ(money(), "0");
}

TEST_F(DiceGame, AsksForAnAdOnEveryFourthResultAcrossRestarts) {
  play({.money = kRich, .tickets = 8});
  for (int result = 1; result <= 8; ++result) {
    // The restart falls between the second and third result, so the call after the fourth shows
    // that the count is kept in the save.
    if (result == 3) restart();
    calls();
    open();
    bet(1);
    tap(kEven);
    rolledOdd();
    close();
    EXPECT_EQ(calls(), result % 4 == 0 ? Texts{"showFullAD"} : Texts{});
  }
}

// A choice closes the popup, which is why the tests call open() again before the next choice or
// before counting locks.
class Offers : public GameTest {
 protected:
  void open() { tap("Image/parttimer_non.png"); }
  void choose(std::string_view name) { tap(fmt::format("Image/fevertime/{}_non.png", name)); }
  int locks() { return count("Image/fevertime/video_disabled.png"); }
  bool isOpen() { return shows("Image/fevertime/popup_background.png"); }
};

TEST_F(Offers, TheIntroShowsOnceAndTheAppButtonsOnlyCall) {
  play(Save{}.with("is_intro", 1));
  const std::vector<Seen> drawn = harness->view();
  ASSERT_GE(drawn.size(), 2U);
  // The view lists nodes in drawing order, so the last is on top and the one before it lies right
  // beneath. The size is asserted first because this reads the second from the end.
  EXPECT_EQ(drawn.rbegin()[1].picture, "Image/intro.png") << "over everything but its close button";
  EXPECT_EQ(drawn.back().picture, "Image/close.png");
  tap("Image/close.png");
  EXPECT_FALSE(shows("Image/intro.png"));
  restart();
  EXPECT_FALSE(shows("Image/intro.png"));

  calls();
  open();
  tap("Image/close.png");
  EXPECT_FALSE(isOpen());
  open();
  choose("app");
  EXPECT_FALSE(isOpen());
  Backstage::tapOffers(7);
  EXPECT_THAT(calls(), ElementsAre("startAdPop", "startAppPang"));
}

TEST_F(Offers, EachVideoStartsFeverOnTheDesktop) {
  play();
  for (const char* video : {"video1", "video2", "video3"}) {
    open();
    choose(video);
    EXPECT_FALSE(isOpen()) << video;
  }
  Backstage::tapOffers(8);
  EXPECT_THAT(calls(), ElementsAre("showUnity", "showADColony", "showVungle", "showViscuit"));
  wait(0.5);
  EXPECT_TRUE(shows("60 秒"));
  open();
  EXPECT_EQ(locks(), 4);
}

TEST_F(Offers, TwoCoolDownsRunSideBySide) {
  play();
  open();
  choose("video1");
  wait(10);
  open();
  choose("video2");
  open();
  calls();
  choose("video1");
  EXPECT_THAT(calls(), IsEmpty());
  wait(1);
  // The first video started 11 seconds ago and the second 1 second ago, so of 30 seconds 19 and 29
  // are left.
  EXPECT_TRUE(shows("待ち時間 19 秒") && shows("待ち時間 29 秒"));
  wait(19);
  EXPECT_TRUE(shows("待ち時間 0 秒"));
  // At 0 seconds the first slot is still locked in the open popup.
  EXPECT_EQ(locks(), 2);

  // Reopened in its last second, the slot is free, and starts anew with a single tick.
  tap("Image/close.png");
  open();
  choose("video1");
  open();
  wait(10);
  // Ten seconds after the new start 20 are left. If the old tick still ran beside the new one, the
  // count would fall twice as fast.
  EXPECT_TRUE(shows("待ち時間 20 秒"));
  wait(1);
  EXPECT_EQ(locks(), 1);
}

TEST_F(Offers, TheReviewDoublesTheMoneyOncePerInstallation) {
  play({.money = "1234"});
  open();
  choose("review");
  EXPECT_FALSE(isOpen());
  EXPECT_THAT(calls(), ElementsAre("goToMarket(2)"));
  EXPECT_EQ(saved("totalmoney"), "2468");

  // A new game resets the money to 500 but not the used review. A second doubling would show 1000.
  quitToTitle();
  tap("Image/btn_new_non.png");
  tap("Image/button.png");
  wait(1);
  open();
  tap("Image/fevertime/review_disabled.png");
  EXPECT_EQ(money(), "500");
}

class Interview : public GameTest {
 protected:
  // The first pickup is put exactly where the tap lands and the second far away, so the help count
  // rises only if the screen takes taps.
  bool tapsPay() {
    Backstage::placePickups({640, 30}, {0, 900});
    const int before = Config::getHelpCount();
    tap({640, 30});
    return Config::getHelpCount() > before;
  }
};

TEST_F(Interview, AFailureHalvesTheExperienceAndPlayGoesOn) {
  play(Save{}.with(jobKey(25), 1), 2);
  Config::setExp(7);
  Backstage::start("interview");
  wait(2);
  EXPECT_TRUE(shows("면") && shows("접") && !shows("중"));
  wait(7.5);
  EXPECT_TRUE(shows("패") && !shows("중"));
  EXPECT_THAT(placeOf("Image/alba_fail.png"), IsAt(640, 420));
  EXPECT_FALSE(tapsPay());
  // The experience stays at 7 for 87 frames and changes on the next one: 7 / 2 is cut to 3, and
  // one more point arrives in the same frame.
  frames(87);
  EXPECT_EQ(Config::getExp(), 7);
  frames(1);
  EXPECT_EQ(Config::getExp(), 3 + 1);
  EXPECT_TRUE(tapsPay() && !shows("패"));
}

TEST_F(Interview, APassOpensTheNextStageWithItsWage) {
  play(Save{.money = "0", .pay = 2}.with(businessKey(25), 3));
  Config::setExp(50);
  Backstage::start("interview");
  wait(10);
  EXPECT_TRUE(shows("공"));
  EXPECT_THAT(placeOf("Image/alba_success.png"), IsAt(640, 440));
  wait(1);
  EXPECT_THAT(calls(), ElementsAre("showAd", "showFullAD"));
  EXPECT_EQ(saved("pay"), "11000.0");
  EXPECT_EQ(Config::getExp(), 0);
  EXPECT_EQ(Config::getTotalTime(), "3600");
  const int before = std::stoi(money());
  wait(1);
  EXPECT_EQ(std::stoi(money()), before + 11'000) << "only the new screen pays";
  EXPECT_TRUE(shows("Image/gamebg2.jpg") && tapsPay());
}

TEST_F(Interview, APassAtTheLastStageShowsTheEnding) {
  play(Save{.pay = 2}.with(businessKey(25), 57), 15);
  Backstage::start("interview");
  wait(11 + 6);
  EXPECT_TRUE(shows("Commnig Soon..") && !shows("공"));
  EXPECT_FALSE(tapsPay());
  wait(0.2);
  EXPECT_TRUE(!shows("Commnig Soon..") && tapsPay());
  // Stages are counted from 0 here, so the fifteenth is 14. With no stage to follow, stage and
  // wage stay as they were.
  EXPECT_EQ(Config::getStage(), 14);
  EXPECT_EQ(Config::getPay(), 2);
}

}  // namespace
