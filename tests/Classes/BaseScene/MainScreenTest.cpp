/*
 * Drives the main screen frame by frame through the GameTest harness and checks what a player
 * would see, hear and earn. Apart from the caption checks, the tests start a game with play(), let
 * time pass with wait() or frames(), tap pictures, captions or points, and then read the view, the
 * sounds, the settings or the save. Backstage sets up scenes that chance or a long way through the
 * menus would otherwise decide. Sixty frames make a second, and play() returns with the screen one
 * second old, so two of the half-second income ticks are over before a test goes on.
 */
#include <climits>
#include <map>
#include <set>
#include <span>

#include "Classes/App/Activity.h"
#include "Classes/BaseScene/BaseScene.h"
#include "engine/Label.h"
#include "engine/backend/Bitmap.h"
#include "engine/backend/Typesetter.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Captions, GroupDigitsOfAnyLength) {
  EXPECT_EQ(BaseScene::money_unit("999"), "999");
  // Commas stand between groups of three and not in front: 3000 digits make 1000 groups and 999
  // commas, 3999 characters. No integer type holds such a number, so the grouping has to work on
  // the string itself.
  EXPECT_EQ(BaseScene::money_unit(std::string(3000, '1')).size(), 3999);
  EXPECT_EQ(BaseScene::getUpgradeMoney(ULLONG_MAX), "18,446,744,073,709,551,615");
  EXPECT_EQ(BaseScene::getGainMoney(123'456), "+ 123,456");
  EXPECT_EQ(BaseScene::getSpecMsg(2, 50'000), "2,000\n\n50,000");
  EXPECT_EQ(BaseScene::toString(-5), "-5");
}

using Layout = GameTest;

TEST_F(Layout, EveryPieceOfTheScreenStandsInItsPlace) {
  play({.money = "56789", .touchPay = 7, .tickets = 1});
  const struct {
    const char* picture;
    std::vector<engine::Vec2> centres;
  } pieces[] = {
      {"Image/game_bg.png", {{640, 360}}},
      {"Image/default_house.png", {{640, 360}}},
      {"Image/bottom_earth.png", {{640, 105.984}}},
      {"Image/buy_non.png", {{120, 188}}},
      {"Image/upgrade_non.png", {{1160, 188}}},
      {"Image/back_non.png", {{1220, 560}}},
      {"Image/sound_non.png", {{1220, 460}}},
      {"Image/parttimer_non.png", {{75, 560}}},
      {"Image/gamble_non.png", {{75, 460}}},
      {"Image/jobname/default.png", {{640, 468}}},
      {"Image/treasure/default.png",
       {{321.28, 131.04}, {943.36, 161.28}, {834.56, 326.16}, {395.52, 231.12}, {289.28, 172.8}}},
      {"Image/profit.png", {{179.2, 670}}},
      {"Image/profit2_default.png", {{46.08, 669.6}}},
      {"Image/touch2_default.png", {{972.8, 670.32}}},
      {"Image/money.png", {{650, 670}}},
      {"Image/touch.png", {{1110, 670}}},
      {"Image/speech_bubble.png", {{320, 478.8}}},
  };
  const std::vector<Seen> shown = harness->view();
  for (const auto& [picture, centres] : pieces) {
    std::vector<engine::Vec2> found;
    for (const Seen& node : shown) {
      if (node.picture == picture) found.push_back(node.box.centre());
    }
    std::vector<testing::Matcher<engine::Vec2>> places;
    for (const engine::Vec2 centre : centres) places.emplace_back(IsAt(centre.x, centre.y));
    // The match also counts: a picture that is missing or drawn once too often fails, just like
    // one in the wrong place. Order is left open because the five empty treasure slots share a
    // picture.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(places)) << picture;
  }

  // The sky shows through the background.
  EXPECT_EQ(engine::backend::colorOf(harness->shoot().at(1000, 330)),
            (engine::Color{143, 214, 245}));

  // Back to front.
  std::vector<std::ptrdiff_t> order;
  for (const char* picture :
       {"Image/game_bg.png", "Image/default_house.png", "Image/bottom_earth.png",
        "Image/buy_non.png", "Image/speech_bubble.png", "Image/character/5.png",
        "Image/profit2_default.png", "Image/jobname/default.png"}) {
    // The index in the snapshot stands for depth. A picture that is not there gets the size of the
    // list, which upsets the order unless it is the last one asked for, and that one,
    // jobname/default.png, was already looked for above.
    order.push_back(std::ranges::find(shown, picture, &Seen::picture) - shown.begin());
  }
  EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);

  const struct {
    const char* text;
    engine::Vec2 centre;
    double size;
    engine::Size box;
    engine::Color color;
  } amounts[] = {
      {"0", {57.6, 672}, 30, {450, 50}, {116, 179, 0}},
      {"56,789", {580, 672}, 35, {550, 50}, {162, 78, 43}},
      {"7", {965, 670}, 30, {450, 50}, {255, 140, 36}},
  };
  for (const auto& [text, centre, size, box, color] : amounts) {
    const Seen label = seen(text);
    EXPECT_THAT(label.box.centre(), IsAt(centre.x, centre.y)) << text;
    EXPECT_EQ(label.box.size(), box) << text;
    const engine::TextStyle& style =
        std::get<std::shared_ptr<const engine::TextBlock>>(label.node->look().value())->style;
    EXPECT_EQ(style.size, size) << text;
    EXPECT_EQ(style.align, engine::Align::Right) << text;
    EXPECT_EQ(style.color, color) << text;
    EXPECT_EQ(style.outline.color, engine::kBlack) << text;
    EXPECT_EQ(style.outline.width, 2) << text;
  }
}

using MainLoop = GameTest;

TEST_F(MainLoop, PaysHalfTheIncomeTwiceASecond) {
  play({.money = "0", .pay = 2001, .touchPay = 1234});
  // Half of 2001 is 1000 in whole numbers, and the two ticks within play() have paid 2000. The
  // third is due 30 frames after play() returns, so frame 29 must still show 2000 and the next one
  // 3000.
  frames(29);
  EXPECT_EQ(money(), "2000") << "the odd half is lost";
  frames(1);
  EXPECT_TRUE(shows("3,000") && shows("2,001") && shows("1,234"));
}

TEST_F(MainLoop, FeverPaysTenfoldAndCountsDown) {
  play({.money = "0", .pay = 1, .touchPay = 7});
  activity::setFeverTime(1.3F);
  for (const char* left : {"1.3 秒", "0.8 秒", "0.3 秒"}) {
    wait(0.5);
    EXPECT_TRUE(shows(left) && shows("Image/fever.png") && shows("70")) << left;
  }
  // The factor of ten comes before the halving: 1 × 10 / 2 = 5 on each of three ticks gives 15.
  // Halving first would give 0, which is also what a plain tick pays here, so the sum stays at 15
  // once fever ends.
  EXPECT_EQ(money(), "15");
  wait(0.5);
  EXPECT_FALSE(shows("Image/fever.png") || shows("Image/profit2.png"));
  EXPECT_EQ(money(), "15");

  activity::setFeverTime(100);
  EXPECT_TRUE(
      waitUntil([&] { return shows("Image/profit2.png") && shows("Image/touch2.png"); }, 1));
  // The node is kept instead of being looked up each time, because a hidden icon is not found in
  // the view.
  const engine::Node* icon = seen("Image/profit2.png").node;
  int blinks = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const bool wasShown = icon->visible();
    frames(1);
    if (!wasShown && icon->visible()) ++blinks;
  }
  EXPECT_EQ(blinks, 6) << "three blinks a second";
  quitToTitle();
  continueGame();
  EXPECT_EQ(Config::getFeverTime(), 0) << "fever does not carry over";
}

TEST_F(MainLoop, TheLargestIncomesNeverWrap) {
  play({.money = "0", .pay = 1e19, .touchPay = INT_MAX});
  activity::setFeverTime(5);
  tap(kCharacter);
  wait(0.5);
  // Two plain ticks within play() pay 5e18 each and the fever tick pays 1e20 / 2 = 5e19, together
  // 6e19; the tap adds 10 × 2147483647 = 21474836470. Neither this sum nor the fever income of
  // 1e20 fits into 64 bits, which end near 1.8e19.
  EXPECT_EQ(money(), "60000000021474836470");
  EXPECT_TRUE(shows("100,000,000,000,000,000,000"));
}

// The three bars along the top, in their pictures' own pixels from the left: where the icon, or the
// bar's rounded end, stops and where the unit starts. Between the heading and the rim lies a
// plain band, from 28 to 75 pixels down.
struct Bar {
  std::string_view picture;
  double iconEnd;
  double unitStart;
};
constexpr std::array kBars{Bar{"Image/profit.png", 8, 289}, Bar{"Image/money.png", 57, 504},
                           Bar{"Image/touch.png", 50, 258}};
constexpr double kBandTop = 28;
constexpr double kBandBottom = 75;

class TopBars : public GameTest {
 protected:
  struct Amount {
    engine::Rect room;
    // What the player sees of it.
    engine::Rect ink;
    bool atOwnSize;
  };

  // Finds the bar by its picture, works out the clear area in it and takes the first label whose
  // centre lies on the bar. Without such a label the ink stays empty, which the caller's first
  // check reports.
  Amount amountIn(const Bar& bar) {
    const engine::Rect box = seen(bar.picture).box;
    // The band is measured down from the picture's top while y grows upwards, so its lower edge
    // lies at box.y + box.height - 75. Its height is 75 - 28 = 47.
    const engine::Rect room{box.x + bar.iconEnd, box.y + box.height - kBandBottom,
                            bar.unitStart - bar.iconEnd, kBandBottom - kBandTop};
    const std::vector<Seen> nodes = harness->view();
    const auto label = std::ranges::find_if(nodes, [&](const Seen& node) {
      return node.kind == "label" && box.contains(node.box.centre());
    });
    if (label == nodes.end()) return {room, {}, false};
    return {room, inkOf(*label->node),
            isAtOwnSize(dynamic_cast<const engine::Label&>(*label->node))};
  }

 private:
  // Whether it is set as large as the same text would be on a line without end.
  bool isAtOwnSize(const engine::Label& label) {
    // Keeps the typesetter from setting a line thousands of digits wide. With commas, 60 digits
    // are 79 characters and still get measured; 20,000 digits are 26,666 and count as shrunk
    // straight away.
    constexpr std::size_t kLongest = 100;
    if (label.text().size() > kLongest) return false;
    const auto shown = std::get<std::shared_ptr<const engine::TextBlock>>(label.look().value());
    engine::TextBlock unbounded = *shown;
    unbounded.style.fitWidth = 0;
    unbounded.style.box.width = 1e4;
    const engine::backend::Bitmap own = typesetter_.typeset(unbounded).bitmap;
    const engine::backend::Bitmap fitted = typesetter_.typeset(*shown).bitmap;
    return own.width() == fitted.width() && own.height() == fitted.height();
  }

  engine::backend::Typesetter typesetter_;
};

std::string digits(std::size_t count) {
  std::string text;
  while (text.size() < count) text += "1234567890";
  return text.substr(0, count);
}

TEST_F(TopBars, EachAmountKeepsToOneLineInsideItsBarAtAnyLength) {
  struct Amounts {
    std::size_t money;
    double pay;
    int touchPay;
    bool fever;
    // As in an early or middle game, where every amount has room at its own size.
    bool early;
  };
  // Just under the largest 64-bit value, about 1.845e19. In fever the caption has to show ten
  // times as much, a number of 21 digits.
  constexpr double kTopPay = 1.8e19;
  const std::array cases{
      Amounts{.money = 5, .pay = 12'345, .touchPay = 12'345, .fever = false, .early = true},
      Amounts{.money = 15, .pay = 123e9, .touchPay = 123'456'789, .fever = false, .early = true},
      Amounts{.money = 5, .pay = 1234, .touchPay = 1234, .fever = true, .early = true},
      Amounts{.money = 13, .pay = 123e10, .touchPay = INT_MAX, .fever = false, .early = false},
      Amounts{.money = 20, .pay = kTopPay, .touchPay = INT_MAX, .fever = true, .early = false},
      Amounts{.money = 30, .pay = kTopPay, .touchPay = INT_MAX, .fever = false, .early = false},
      Amounts{.money = 60, .pay = kTopPay, .touchPay = INT_MAX, .fever = true, .early = false},
      Amounts{.money = 20'000, .pay = kTopPay, .touchPay = INT_MAX, .fever = true, .early = false},
  };
  for (const Amounts& amounts : cases) {
    play({.money = digits(amounts.money), .pay = amounts.pay, .touchPay = amounts.touchPay});
    if (amounts.fever) activity::setFeverTime(30);
    wait(0.5);
    for (const Bar& bar : kBars) {
      const auto [room, ink, atOwnSize] = amountIn(bar);
      const std::string where = fmt::format("{} with {} digits of money{}", bar.picture,
                                            amounts.money, amounts.fever ? " in fever" : "");
      EXPECT_FALSE(ink.empty()) << where;
      // The intersection equals the ink only if the ink lies wholly inside the room.
      EXPECT_EQ(room.intersection(ink), ink) << where << ": clear of icon, unit and heading";
      EXPECT_LT(ink.height, room.height * 0.8) << where << ": on one line";
      // Early amounts must not be shrunk at all. One that is shrunk must still fill more than 85
      // percent of the width, about 380 of the money bar's 447 pixels, so text cannot pass by
      // being made tiny.
      EXPECT_TRUE(atOwnSize || !amounts.early) << where << ": at its own size";
      EXPECT_TRUE(atOwnSize || ink.width > 0.85 * room.width)
          << where << ": no smaller than need be";
    }
  }
}

TEST_F(MainLoop, SavesOnEvery41stTickAndTogglesTheHintOnLowGround) {
  for (const int ground : {0, 1, 2}) {
    play(Save{.money = "0", .pay = 2}.with("current_bottom", ground));
    // With two ticks a second, 40 are over at 20.4 s, which is 1 s of play() and these 19.4 s. The
    // 41st comes at 20.5 s and the 82nd at 41 s.
    wait(19.4);
    EXPECT_EQ(saved("totalmoney"), "0");
    wait(0.1);
    // Each tick pays 2 / 2 = 1. The save on the 41st tick holds 40 and the one on the 82nd holds
    // 81, so the balance is stored before that tick's own pay is added.
    EXPECT_EQ(saved("totalmoney"), "40");
    EXPECT_EQ(shows("Image/speech_bubble2.png"), ground <= 1) << ground;
    wait(20.5);
    EXPECT_EQ(saved("totalmoney"), "81");
    EXPECT_FALSE(shows("Image/speech_bubble2.png"));
  }
}

TEST_F(MainLoop, SpeaksTheCurrentJobsLinesEveryThreeSeconds) {
  play(Save{}.withJobs(4, 10));
  const auto& speech =
      dynamic_cast<const engine::Label&>(*seen("Image/speech_bubble.png").node->children().at(0));
  wait(1.9);
  EXPECT_EQ(speech.text(), "");
  wait(0.2);
  EXPECT_NE(speech.text(), "") << "the first line comes at 3 s";
  std::set<std::string> said;
  for (int line = 0; line < 60; ++line) {
    wait(3);
    said.insert(speech.text());
  }
  // Sixty lines give all five ample chance to come up, and the set drops repeats. With four jobs
  // held, the current one is number 3 counted from 0, and at five lines a job its own are 15 to
  // 19.
  EXPECT_THAT(said,
              testing::UnorderedElementsAreArray(std::span(Config::dripArray).subspan(15, 5)));
}

class Taps : public GameTest {
 protected:
  // Waits until the falling ticket is well on screen.
  engine::Vec2 ticket() {
    // EXPECT is used because the function returns a value, and a failing ASSERT leaves with a
    // plain return. A pause of up to 5 s and a fall of up to 6 s fit into the 12 s.
    EXPECT_TRUE(waitUntil(
        [&] { return shows("Image/dice.png") && placeOf("Image/dice.png").y < 400; }, 12));
    return placeOf("Image/dice.png");
  }

  // Recognises a coin by the size of its crop, not by a picture name, so it relies on no other
  // node drawing an 80 by 124 cell.
  std::vector<Seen> coins() {
    std::vector<Seen> nodes = harness->view();
    std::erase_if(nodes, [](const Seen& node) {
      return node.crop.size() != engine::Size{80, 124};
    });
    return nodes;
  }
};

TEST_F(Taps, OnTheCharacterAllPayButRingAtMostEveryEightTenthsOfASecond) {
  play();
  // Five taps at 5 each turn 500 into 525. The sixth, at (640, 100), misses the character and must
  // pay nothing.
  for (int taps = 0; taps < 5; ++taps) tap(kCharacter);
  tap({640, 100});
  EXPECT_EQ(money(), "525");
  // sounds() hands over what has rung since it was last called, so each reading covers just the
  // taps in between.
  EXPECT_THAT(sounds(), ElementsAre("Sound/coins.ogg"));
  wait(0.5);
  tap(kCharacter);
  EXPECT_THAT(sounds(), IsEmpty()) << "0.7 s after the first";
  wait(0.1);
  tap(kCharacter);
  EXPECT_THAT(sounds(), ElementsAre("Sound/coins.ogg"));
}

TEST_F(Taps, ACaughtTicketCountsAtOnceAndOpensTheDiceWhenItLands) {
  play();
  const engine::Vec2 caughtAt = ticket();
  tap(caughtAt);
  tap(caughtAt);
  EXPECT_EQ(Config::getLotteryCount(), 1);
  EXPECT_EQ(money(), "500");
  EXPECT_THAT(sounds(), ElementsAre("Sound/lottery_item.ogg"));

  // The caught ticket flies to the dice button at x 75. The count rose at the catch, but the
  // button stays disabled until the flight is over, and the single frame after these 44 pins down
  // that moment.
  frames(44);
  EXPECT_NEAR(placeOf("Image/dice.png").x, 75, 150);
  EXPECT_FALSE(seen("Image/gamble_select.png").node->enabled());
  frames(1);
  EXPECT_TRUE(seen("Image/gamble_non.png").node->enabled());
  EXPECT_TRUE(shows("1"));

  ticket();
  wait(4);
  tap(ticket());
  EXPECT_EQ(Config::getLotteryCount(), 2) << "caught or missed, it comes again";
}

TEST_F(Taps, TheTicketWaitsAboveTheScreenThenFallsAcrossIt) {
  play();
  ASSERT_TRUE(waitUntil([&] { return shows("Image/dice.png"); }, 6));
  const engine::Node* die = seen("Image/dice.png").node;
  std::vector<long> waits;
  std::vector<long> falls;
  double lowest = 850;
  bool falling = true;
  // The first phase is already under way when the counting starts, so its length says nothing.
  // From the first change on, whole is true and phases are recorded.
  bool whole = false;
  int phase = 0;
  for (int frame = 0; frame < 100 * 60; ++frame) {
    frames(1);
    ++phase;
    lowest = std::min(lowest, die->position().y);
    // Below 850 means falling. As long as the position agrees with the current state, the phase
    // goes on; otherwise it has just ended, and its length in whole seconds joins the falls or the
    // waits.
    if ((die->position().y < 850) == falling) continue;
    if (whole) (falling ? falls : waits).push_back(std::lround(phase * Harness::kFrame));
    if (falling) {
      EXPECT_THAT(die->position().x, testing::AllOf(testing::Ge(200), testing::Lt(1000)));
    }
    falling = !falling;
    whole = true;
    phase = 0;
  }
  EXPECT_NEAR(lowest, -50, 5) << "900 down, seen a frame before the end";
  // A pause and a fall take at most 5 + 6 = 11 s. After up to 6 s of a fall already begun, the
  // remaining 94 s hold at least eight whole falls.
  ASSERT_GE(falls.size(), 8U);
  EXPECT_THAT(waits, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(5))));
  EXPECT_THAT(falls, testing::Each(testing::AllOf(testing::Ge(3), testing::Le(6))));
  EXPECT_GE(std::set(falls.begin(), falls.end()).size(), 3U);
  EXPECT_GE(std::set(waits.begin(), waits.end()).size(), 3U);
}

TEST_F(Taps, ATicketOverTheCharacterTakesEveryTapUntilItHasFlownOff) {
  play();
  Backstage::placeTicket(kCharacter);
  tap(kCharacter);
  frames(10);
  // Ten frames on, the ticket is still in flight and takes this tap too, so the character's 5 is
  // not paid. After 0.6 s more it has gone, and he pays again.
  tap(kCharacter);
  EXPECT_EQ(Config::getLotteryCount(), 1);
  EXPECT_EQ(money(), "500");
  EXPECT_THAT(sounds(), ElementsAre("Sound/lottery_item.ogg"));

  wait(0.6);
  tap(kCharacter);
  EXPECT_EQ(money(), "505");
  EXPECT_THAT(sounds(), ElementsAre("Sound/coins.ogg"));
}

TEST_F(Taps, GoToCoinsThenHelpThenBonusThenTicketAndOnlyThenToTheCharacter) {
  play();
  Backstage::placePickups(kCharacter, kCharacter + engine::Vec2{100, 0});
  Backstage::placeTicket(kCharacter + engine::Vec2{160, 0});
  // This point lies 50 from both pickups. Help takes the first tap and, though already caught, the
  // second as well; the silence shows that the bonus was not touched.
  tap(kCharacter + engine::Vec2{50, 0});
  tap(kCharacter + engine::Vec2{50, 0});
  EXPECT_EQ(Config::getHelpCount(), 1);
  EXPECT_THAT(sounds(), IsEmpty());

  tap(kCharacter + engine::Vec2{160, 0});
  EXPECT_THAT(sounds(), ElementsAre("Sound/bonus_item.ogg", "Sound/money_drop.ogg"))
      << "the bonus before the ticket";
  EXPECT_EQ(Config::getLotteryCount(), 0);
  // Each coin falls from above the screen to below it in 3.5 or 4.5 s.
  wait(1);
  // Two readings six frames apart, 0.1 s, give each coin's speed: 1100 / 3.5 is about 314 a
  // second, 1100 / 4.5 about 244. Keys are nodes, so each coin is compared with itself whatever
  // the order of the view.
  std::map<const engine::Node*, double> heights;
  for (const Seen& coin : coins()) heights[coin.node] = coin.node->position().y;
  ASSERT_FALSE(heights.empty());
  frames(6);
  for (const auto& [coin, before] : heights) {
    EXPECT_THAT((before - coin->position().y) / 0.1,
                testing::AnyOf(testing::DoubleNear(1100 / 3.5, 1e-6),
                               testing::DoubleNear(1100 / 4.5, 1e-6)));
  }
  // Lies inside the character's figure, so a tap that went past the coin would pay 5 and show in
  // money().
  const engine::Rect overCharacter{500, 250, 280, 200};
  const auto coinOverCharacter = [&]() -> std::optional<engine::Vec2> {
    for (const Seen& coin : coins()) {
      if (overCharacter.contains(coin.box.centre())) return coin.box.centre();
    }
    return std::nullopt;
  };
  ASSERT_TRUE(waitUntil([&] { return coinOverCharacter().has_value(); }, 9));
  const engine::Vec2 coin = coinOverCharacter().value();
  tap(coin);
  tap(coin);
  EXPECT_EQ(Config::getTotalM(), 2000);
  EXPECT_EQ(money(), "500");
  wait(9);
  EXPECT_THAT(coins(), IsEmpty());
}

using MainMenu = GameTest;

TEST_F(MainMenu, SwitchesTheSoundForGood) {
  play();
  for (const char* panel : {"Image/buy_non.png", "Image/upgrade_non.png"}) {
    tap(panel);
    EXPECT_THAT(sounds(), ElementsAre("Sound/spec_click.ogg")) << panel;
    tap("Image/close.png");
  }
  tap("Image/sound_non.png");
  EXPECT_EQ(harness->record().music, Record::Music::Stopped);
  restart();
  tap(kCharacter);
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_EQ(harness->record().music, Record::Music::Stopped);
  tap("Image/sound_disabled.png");
  EXPECT_EQ(harness->record().music, Record::Music::Playing);
  EXPECT_TRUE(shows("Image/sound_non.png"));
}

TEST_F(MainMenu, QuittingAsksThenSavesAndSendsTheBalanceAsTheScore) {
  play();
  activity::addMoney(42);
  harness->back();
  // The second press must not open a second dialog: a single tap on cancel below has to leave
  // none.
  harness->back();
  EXPECT_EQ(harness->view().back().text, "ゲームデータを保存して終了しますか？")
      << "drawn over all";
  // Hits the character beside the dialog's buttons and earns 5. Cancelling stores nothing, so the
  // save still reads 500, and the 5 turns up in it only after quitting.
  tap({640, 560});
  tap("Image/cancel_non.png");
  EXPECT_FALSE(shows("ゲームデータを保存して終了しますか？"));
  EXPECT_EQ(saved("totalmoney"), "500");

  tap("Image/back_non.png");
  tap("Image/button.png");
  EXPECT_EQ(saved("totalmoney"), "505") << "a tap beside the dialog's buttons still pays";
  EXPECT_THAT(calls(), ElementsAre("saveScore(42)", "hiddenAd"));
  EXPECT_EQ(harness->record().music, Record::Music::Stopped);
}

TEST_F(MainMenu, EveryOptionClosesItsDialog) {
  play({.pay = 1234});
  // The button that leaves for the title goes last, since the game's dialog cannot be opened from
  // there.
  for (const char* button : {"Image/option2_non.png", "Image/option1_non.png", "Image/ranking.png",
                             "Image/cancel_non.png", "Image/option3_non.png"}) {
    Backstage::start("options");
    tap(button);
    EXPECT_FALSE(shows("Image/board_option.png"));
  }
  EXPECT_THAT(calls(), ElementsAre("shareApp(대형 PC방 알바, 1234, 0)", "sendEmail", "startRank"));
  EXPECT_TRUE(shows("Image/intro.png"));
}

using Shops = GameTest;
constexpr const char* kNoMoneyToast = "돈이 부족해요. 조금더 열심히 일하세요!!";

TEST_F(Shops, SellOnlyForMoreThanThePrice) {
  const struct {
    const char* shop;
    int price;
    int tickets;
    int helps;
  } offers[] = {{"ticket-shop", 20'000, 1, 0}, {"ticket-shop", 55'000, 3, 0},
                {"ticket-shop", 90'000, 5, 0}, {"help-shop", 10'000, 0, 1},
                {"help-shop", 25'000, 0, 3},   {"help-shop", 40'000, 0, 5}};
  for (const auto& offer : offers) {
    play();
    Backstage::showHelpIcon();
    // At the exact price the balance stays as it is; at one more, the sale goes through and leaves
    // 1. The counts checked after both rounds therefore come from a single sale.
    for (const int balance : {offer.price, offer.price + 1}) {
      Config::setTotalM(balance);
      Backstage::start(offer.shop);
      tap(std::to_string(offer.price) + "원");
      EXPECT_FALSE(shows("Image/board2.png"));
      EXPECT_EQ(Config::getTotalM(), balance == offer.price ? balance : 1);
    }
    EXPECT_EQ(Config::getLotteryCount(), offer.tickets);
    EXPECT_EQ(Config::getHelpCount(), offer.helps);
    EXPECT_TRUE(shows(std::to_string(offer.tickets + offer.helps)));
    EXPECT_TRUE(shows(offer.helps > 0 ? "Image/help.png" : "Image/gamble_non.png"));
    if (offer.helps > 0) {
      EXPECT_THAT(placeOf("Image/help.png"), IsAt(1205, 350));
    }
  }
}

TEST_F(Shops, ShowOneToastAtATime) {
  play();
  const auto tapInShop = [&](const char* button) {
    Backstage::start("help-shop");
    tap(button);
  };
  tapInShop("Image/cancel_non.png");
  EXPECT_FALSE(shows(kNoMoneyToast) || shows("Image/board2.png"));
  tapInShop("Image/buy1.png");
  EXPECT_THAT(placeOf(kNoMoneyToast), IsAt(640, 200));
  wait(1);
  // A second refusal 1 s later adds no toast and does not prolong the first, which is gone after
  // 1.2 s more. The last refusal shows that a new one can then appear.
  tapInShop("Image/buy2.png");
  EXPECT_EQ(count(kNoMoneyToast), 1);
  wait(1.2);
  EXPECT_EQ(count(kNoMoneyToast), 0);
  tapInShop("Image/buy2.png");
  EXPECT_EQ(count(kNoMoneyToast), 1);
}

using ScratchCard = GameTest;

TEST_F(ScratchCard, OpensOnThe42ndRubAndPaysOnce) {
  play();
  const auto rub = [&](int moves) {
    harness->drag({600, 360}, {690, 360}, moves * Harness::kFrame);
  };
  Amount won = 0;
  // The second card shows that the count of rubs starts afresh: 41 must again be too few.
  for (int card = 0; card < 2; ++card) {
    Backstage::start("scratch-card");
    const int prize = Config::getLotterMoney();
    EXPECT_TRUE(shows(BaseScene::getUpgradeMoney(prize) + "원"));
    // Dragging in the corner of the screen must not count, or the 41 rubs that follow would open
    // the card.
    harness->drag({20, 20}, {120, 20}, 1);
    rub(41);
    wait(3);
    EXPECT_EQ(seen("Image/bg_bonus.png").node->opacity(), 255);
    rub(1);
    rub(60);
    EXPECT_EQ(Config::getTotalM(), won);
    // Empties the record, so that the check below hears just the payment.
    sounds();
    wait(4);
    EXPECT_EQ(Config::getTotalM(), won += prize);
    EXPECT_THAT(sounds(), ElementsAre("Sound/coins.ogg"));
    EXPECT_FALSE(shows("Image/bg_bonus_2.png"));
  }
  // Were both prizes 0, the sums above would agree without any payment.
  EXPECT_GT(won, 0);
}

TEST_F(MainLoop, ThePlayTimeTurnsADayEveryHour) {
  play();
  // Each call of showTotalTime() counts one second on: 3599 is still day 1, and 3600 begins day 2.
  Config::setTotalTime("3598");
  Backstage::showTotalTime();
  EXPECT_TRUE(shows("알바 1일째"));
  Backstage::showTotalTime();
  EXPECT_TRUE(shows("알바 2일째"));
}

}  // namespace
