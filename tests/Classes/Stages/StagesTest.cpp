/*
 * Plays the stages through the harness and checks how their items spawn, take taps, leave and give
 * experience, and how their events open and are answered. The tests share one routine: playStage
 * starts a game from a prepared save, spawnWithTaps puts an item at a known spot with a chosen tap
 * count, and a tap there moves it on. The outcome is then read from Config, the view, the sounds
 * and Backstage. Facts that differ by stage stand in a table that feeds the EveryStage tests;
 * rules of single stages have tests of their own.
 */
#include "tests/support/GameTest.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Clear of the menus, the event's buttons, and the field in which items appear by themselves.
constexpr Vec2 kSpot{640, 60};

class Stages : public GameTest {
 protected:
  // The level of the last job is what the screen's set-up leaves as the job spec level.
  void playStage(int stage, int jobLevel = 1, double pay = 0) {
    play(Save{.pay = pay}.with(jobKey(25), jobLevel), stage);
  }

  static const std::vector<Sprite*>& items() { return Backstage::stageItems(); }

  // The tag counts the taps that an item has already taken, so a test can start an item partway.
  Sprite* spawnWithTaps(int taps) {
    Sprite* item = Backstage::spawnItemAt(kSpot);
    item->setTag(taps);
    return item;
  }

  // A tag as large as frameAfterTap leaves one tap to go, so this needs no knowledge of the
  // stage's tap count. The wait gives the experience time to be credited before the caller looks.
  void collectOne() {
    spawnWithTaps(static_cast<int>(Backstage::stageDefinition().item.frameAfterTap.size()));
    tap(kSpot);
    wait(1.3);
  }

  // The choices appear some time after the event opens, so a tap without the wait would miss them.
  // Choice 0 is the button at y 565; any other number means the one at y 435.
  void answer(int choice) {
    wait(3);
    tap({820, choice == 0 ? 565.0 : 435.0});
  }

  bool eventIsOpen() { return shows("Image/chat.png"); }
};

// Here taps is how many taps collect a fresh item, and field is the area in which items may appear
// by themselves.
struct StageFacts {
  int stage;
  const char* sheet;
  int taps;
  Rect field;
};

// GoogleTest finds this by argument-dependent lookup. Without it, a failure would name the
// parameter by its raw bytes.
void PrintTo(const StageFacts& facts, std::ostream* out) { *out << facts.stage; }

class EveryStage : public Stages, public testing::WithParamInterface<StageFacts> {};

TEST_P(EveryStage, SpawnsItemsThatTakeTheirTapsAndGiveExperience) {
  const auto [stage, sheet, taps, field] = GetParam();
  playStage(stage, 3);
  const std::vector<Seen> nodes = harness->view();
  // The view's order serves as depth. A picture that is not in view gets the index past the end,
  // so a missing sheet fails the last of these comparisons.
  const auto depthOf = [&](std::string_view picture) {
    return std::ranges::find(nodes, picture, &Seen::picture) - nodes.begin();
  };
  EXPECT_EQ(depthOf(fmt::format("Image/gamebg{}.jpg", stage)), 0);
  EXPECT_EQ(depthOf(sheet) < depthOf("Image/game_bg.png"),
            stage == 8 || stage == 11 || stage == 14);
  EXPECT_LT(depthOf(sheet), depthOf("Image/default_house.png"));

  wait(60);
  // The stage fills up to twice the job level plus four items and then stops: level 3 gives 10.
  ASSERT_EQ(items().size(), 2 * 3 + 4);
  for (const Sprite* item : items()) EXPECT_TRUE(field.contains(item->position()));

  // Away from the field the item lies alone, so each tap reaches it and no other.
  items().front()->setPosition(kSpot);
  for (int tapped = 0; tapped < taps; ++tapped) {
    EXPECT_EQ(items().size(), 10);
    tap(kSpot);
  }
  EXPECT_EQ(items().size(), 9);
  EXPECT_TRUE(shows("+ 6EXP"));
  // The item is already gone, so this tap must add no sound to the count checked next.
  tap(kSpot);
  EXPECT_EQ(sounds(), Texts(taps, fmt::format("Sound/obj_{}.ogg", stage)));
  wait(1.2);
  // An item gives the job level, here 3. In stage 13 a hornet touched on the way gives another 3.
  EXPECT_EQ(Config::getExp(), stage == 13 ? 6 : 3);
  wait(3);
  EXPECT_EQ(items().size(), 10);
}

TEST_P(EveryStage, OffersEachEventAtItsMarkAndOnlyOnce) {
  const int stage = GetParam().stage;
  const int target = Config::getStageExp(stage - 1);
  // In these three stages the second mark lies one below what the integer division gives.
  const int shortfall = stage == 5 || stage == 7 || stage == 14 ? 1 : 0;
  playStage(stage, 99);
  for (const auto& [event, mark] :
       {std::pair{1, target * 3 / 10}, {2, target * 7 / 10 - shortfall}}) {
    const auto collectReaching = [&](int experience) {
      // An item gives 50 at this level, so for a mark of 300 the experience is set to 250 and one
      // item lands on it exactly. The level is set anew each time because an answer may have
      // changed it.
      Config::setJLevel(50);
      Config::setExp(experience - 50);
      collectOne();
    };
    collectReaching(mark - 1);
    EXPECT_FALSE(eventIsOpen());
    collectReaching(mark);
    // Reaching the mark again while the event is open must not open a second one.
    collectReaching(mark);
    EXPECT_EQ(count("Image/chat.png"), 1);
    answer(event - 1);
    EXPECT_EQ(saved(fmt::format("event_{}_{}", stage, event)), "0");
    wait(3);
    collectReaching(mark);
    EXPECT_FALSE(eventIsOpen());
  }
}

constexpr Rect kHighField{250, 250, 849, 399};
constexpr Rect kLowField{200, 220, 849, 399};

// The table begins at stage 2 because the first stage spawns nothing by itself; it has its own
// test below.
INSTANTIATE_TEST_SUITE_P(Stage, EveryStage,
                         testing::ValuesIn<std::vector<StageFacts>>({
                             {2, "Image/2.png", 3, kHighField},
                             {3, "Image/4.png", 3, kHighField},
                             {4, "Image/2.png", 3, kHighField},
                             {5, "Image/5.png", 3, kHighField},
                             {6, "Image/5.png", 5, kHighField},
                             {7, "Image/6.png", 3, kHighField},
                             {8, "Image/7_1.png", 5, kLowField},
                             {9, "Image/11.png", 5, kLowField},
                             {10, "Image/9.png", 5, {200, 220, 849, 299}},
                             {11, "Image/13.png", 5, kLowField},
                             {12, "Image/8.png", 5, kLowField},
                             {13, "Image/12.png", 5, kLowField},
                             {14, "Image/14.png", 3, kHighField},
                             {15, "Image/10.png", 4, kHighField},
                         }));

TEST_F(Stages, TheFirstSpawnsNothingThoughItsItemsAndEventsWork) {
  playStage(1, 30);
  wait(30);
  EXPECT_THAT(items(), IsEmpty());
  EXPECT_GT(std::ranges::count(log.debugLines, "itemTime : -12"), 12);
  // At level 30 the one item gives 30 experience, enough to open the stage's first event.
  collectOne();
  EXPECT_TRUE(shows("오빵~ 저 40분만 했는데 5백원만 내면 되죵 ? "));
  EXPECT_FALSE(shows("Image/ui.png") || shows("Image/gamebg1.jpg"));
}

TEST_F(Stages, ATapOnOverlappingItemsFollowsTheStagesRule) {
  const auto tagsAfterATap = [&](int stage, const std::vector<int>& before) {
    playStage(stage);
    for (const int taps : before) spawnWithTaps(taps);
    tap(kSpot);
    std::vector<int> tags;
    for (const Sprite* item : items()) tags.push_back(item->tag().value());
    return tags;
  };
  // In stage 2 only the first item takes the tap, whether it stays or is collected. In stage 8 a
  // tap that collects an item goes on to the next and stops at the first that stays: 4 leaves, 2
  // becomes 3, and the last 4 is untouched. In stage 6 every item takes it.
  EXPECT_THAT(tagsAfterATap(2, {0, 1}), ElementsAre(1, 1));
  EXPECT_THAT(tagsAfterATap(2, {2, 2}), ElementsAre(2));
  EXPECT_THAT(tagsAfterATap(8, {4, 2, 4}), ElementsAre(3, 4));
  EXPECT_THAT(tagsAfterATap(6, {4, 4, 0}), ElementsAre(1));
}

TEST_F(Stages, WeldingThrowsASparkForEveryItemAndChangesThePictureOnEveryOtherTap) {
  playStage(6);
  const Sprite* first = spawnWithTaps(0);
  spawnWithTaps(0);
  harness->press(kSpot);
  // Two items and one spark for each.
  EXPECT_EQ(count("Image/object.png"), 2 + 2);
  harness->release(kSpot);
  std::vector<double> widths{first->size().width};
  for (int taps = 0; taps < 3; ++taps) {
    tap(kSpot);
    widths.push_back(first->size().width);
  }
  EXPECT_THAT(widths, ElementsAre(90, 96, 96, 99));
  wait(0.5);
  EXPECT_EQ(count("Image/object.png"), 2);
  EXPECT_EQ(Config::getExp(), 0);
  EXPECT_THAT(first->position(), IsAt(kSpot.x, kSpot.y)) << "overlapping shakes sum to zero";
}

TEST_F(Stages, ACollectedItemLeavesByItsStagesWayEvenWhileTheScreenIgnoresTaps) {
  const struct {
    int stage;
    // Halfway through the way out.
    double seconds;
    Vec2 place;
    double scale;
  } ways[] = {
      {2, 0.35, kSpot, 0.75},                        // pop
      {10, 0.35, kSpot + Vec2{0, 150}, 1},           // hop
      {11, 0.35, kSpot + Vec2{0, 56.25}, 1},         // drop
      {15, 0.7, {(kSpot.x - 200) / 2, kSpot.y}, 1},  // slide
  };
  for (const auto& [stage, seconds, place, scale] : ways) {
    playStage(stage);
    Backstage::start("interview");
    Sprite* item = spawnWithTaps(0);
    wait(0.5);
    item->setTag(static_cast<int>(Backstage::stageDefinition().item.frameAfterTap.size()));
    tap(kSpot);
    // The item leaves the list at once, but its sprite lives on until its way out ends, so its
    // place can still be read. The slide, for one, runs from x 640 to -200 and is at 220 halfway.
    EXPECT_THAT(items(), testing::Not(testing::Contains(item))) << stage;
    wait(seconds - Harness::kFrame);
    EXPECT_NEAR(item->position().x, place.x, 1) << stage;
    EXPECT_NEAR(item->position().y, place.y, 1) << stage;
    EXPECT_NEAR(item->scale().x, scale, 0.01) << stage;
  }
}

TEST_F(Stages, AHornetLeavesASecondAfterItsFirstTouch) {
  playStage(13);
  spawnWithTaps(0);
  tap(kSpot);
  EXPECT_THAT(Backstage::hornets(), IsEmpty());
  frames(58);
  EXPECT_EQ(Config::getExp(), 0);
  frames(1);
  EXPECT_EQ(Config::getExp(), 1);
}

TEST_F(Stages, TheFriendSweepsUpWhatHePassesAndNothingSpawnsMeanwhile) {
  playStage(13);
  wait(40);
  Config::setExp(3000);
  // The result is dropped on purpose: this clears the sounds so far, so that the next call returns
  // the friend's alone.
  sounds();
  Backstage::start("bonus-friend");
  EXPECT_THAT(sounds(), ElementsAre("Sound/brother_help.ogg"));
  wait(2.2);
  const double friendsX =
      placeOf(shows("Image/brother.png") ? "Image/brother.png" : "Image/brother2.png").x;
  EXPECT_NEAR(friendsX, 577, 1);
  for (const Sprite* item : items()) EXPECT_GT(item->position().x, friendsX - 10);
  wait(1.7);
  EXPECT_THAT(items(), IsEmpty());
  EXPECT_THAT(Backstage::hornets(), IsEmpty());
  // At job level 1 the stage holds 2 + 4 = 6 items worth 1 each, hence 3000 + 6.
  EXPECT_EQ(Config::getExp(), 3006) << "hornets give him nothing";
  EXPECT_FALSE(eventIsOpen());
  wait(5);
  EXPECT_FALSE(items().empty());
}

TEST_F(Stages, TheExperienceBarIsNeverWiderThanItsFrame) {
  playStage(2, 150);
  // The first item brings 150 experience and a bar of 127, half the frame. The second brings 299 +
  // 150 = 449, which at that rate would be about 380 wide, yet the bar stops at 254.
  for (const double width : {127, 254}) {
    collectOne();
    EXPECT_EQ(seen("Image/ui.png").box, (Rect{23, 239.5, width, 41}));
    Config::setExp(299);
  }
}

TEST_F(Stages, AnAnswerShowsItsReactionAndAppliesItsEffectOnce) {
  // Balance and income stop at zero: 3000 - 5000 and 600 - 1000 both end at 0. The pet level does
  // go below, from 0 to -1.
  const struct {
    int stage;
    int event;
    int choice;
    const char* reaction;
    // The second balance, the passive income, and the job and pet spec levels.
    const char* after;
  } answers[] = {
      {3, 1, 0, "친절하다고 팁 받음. +30000", "33000 600 1 0"},
      {2, 1, 0, "내가 알바만 아니였어도 넌 디졌다!! 돈 : -5000", "0 600 1 0"},
      {2, 2, 1, "미성년자한테 담배팔아서 시급 : -1000 삭감", "3000 0 1 0"},
      {11, 2, 1, "좋은 패기야!! 시급 +2000 ", "3000 2600 1 0"},
      {5, 1, 1, "착하다고 맛있는거 사줌.. 파워 +1업!! ", "3000 600 2 0"},
      {10, 2, 0, "오빠 진짜 재미없다.. 멘탈 -1 하락", "3000 600 1 -1"},
  };
  for (const auto& [stage, event, choice, reaction, after] : answers) {
    playStage(stage, 1, 600);
    Config::setTotalM(3000);
    // This is 40 or 80 percent of the stage's experience, past the marks at 30 and 70, so the next
    // item opens the event.
    Config::setExp(Config::getStageExp(stage - 1) * event * 4 / 10);
    collectOne();
    EXPECT_FALSE(shows("Image/choicebutton.png")) << "the choices come late";
    answer(choice);
    // Further taps on both buttons must change nothing; a tip paid twice would leave 63000 instead
    // of 33000.
    tap({820, 565});
    tap({820, 435});
    EXPECT_TRUE(shows(reaction)) << reaction;
    EXPECT_EQ(fmt::format("{} {} {} {}", Config::getTotalM(), Config::getPay(), Config::getJLevel(),
                          Config::getPLevel()),
              after);
  }
}

TEST_F(Stages, LeavingInTheMiddleOfEverythingAppliesNothing) {
  playStage(13, 60);
  Config::setExp(3000);
  collectOne();
  Backstage::start("bonus-friend");
  Backstage::start("interview");
  answer(0);
  quitToTitle();
  wait(15);
  // Config counts stages from zero, so 12 is still the stage 13 that was left.
  EXPECT_EQ(Config::getStage(), 12);
  continueGame();
  EXPECT_FALSE(eventIsOpen());
}

}  // namespace
