/*
 * Checks the pictures and animations of the main screen: the scenes that play when a new job is
 * bought, the character's loops, the scenery and the flourish. The cut scene tests share a clock
 * that starts at the purchase; at() moves it on, figure() names the topmost character cell at that
 * time, and expectListLockedUntil() checks the frame on which the job list sells again. The
 * scenery tests compare what a purchase shows at once with what a newly built screen makes of the
 * stored settings. Where a test changes settings directly, it does so before the screen that reads
 * them is built.
 */
#include "tests/support/GameTest.h"

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;
using testing::ElementsAre;

namespace {

class CutScene : public GameTest {
 protected:
  // Buys the first level of a job (counted from 0), which starts the clock that `at` runs on.
  void changeInto(int job, int stage = 1) {
    play(Save{.money = kRich}.withJobs(job, 10).owning(75), stage);
    const std::vector<Seen> shown = figures();
    // Taken before the purchase, because a scene can put another figure on screen. On a stage
    // without the character the list is empty and the pointer is null.
    character = shown.empty() ? nullptr : shown.front().node;
    openWindow("job");
    tapRow(jobTag(job));
    now_ = Harness::kFrame;
    job_ = job;
  }

  // Turns a time on the scene's clock into a wait from where the last step ended, so the times in
  // a test have to rise: at(1) followed by at(1.65) waits 0.65 s.
  void at(double seconds) {
    wait(seconds - now_);
    now_ = seconds;
  }

  // The character and his stand-in.
  std::vector<Seen> figures() {
    std::vector<Seen> nodes = harness->view();
    std::erase_if(nodes,
                  [](const Seen& node) { return !node.picture.starts_with("Image/character/"); });
    return nodes;
  }

  // "5.png 341,341" is the cell at that corner of that sheet.
  std::string figure() {
    // The last figure in the list is the one drawn on top. With no figure at all, size() - 1 wraps
    // round and at() throws, so tests that expect none ask figures() instead. The 16 characters
    // cut off below are "Image/character/".
    const Seen top = figures().at(figures().size() - 1);
    return fmt::format("{} {},{}", top.picture.substr(16), top.crop.x, top.crop.y);
  }

  void expectListLockedUntil(double seconds) {
    // A tap takes two frames. The first starts three frames before the given time, ends one before
    // it and must buy nothing, so the level stays 1. After one more frame the second starts
    // exactly on time and must buy level 2. The clock is then at -3 + 2 + 1 + 2 = 2 frames past
    // the given time, and the job is left at level 2.
    at(seconds - 3 * Harness::kFrame);
    tapRow(jobTag(job_));
    EXPECT_EQ(Config::getJLevel(job_), 1);
    frames(1);
    tapRow(jobTag(job_));
    EXPECT_EQ(Config::getJLevel(job_), 2);
    now_ = seconds + 2 * Harness::kFrame;
  }

  const engine::Node* character = nullptr;

 private:
  double now_ = 0;
  int job_ = 0;
};

TEST_F(CutScene, FittingRoom) {
  changeInto(1);
  const std::string frozen = figure();
  const Seen shownName = seen("Image/jobname/2.png");
  const engine::Node* name = shownName.node;
  EXPECT_THAT(shownName.box.centre(), IsAt(640, 468));
  EXPECT_NEAR(shownName.box.width,
              0.7 * Sprite(SpriteFrame::whole("Image/jobname/default.png")).size().width, 1e-3)
      << "drawn into the default picture's size, at 0.7";
  at(1);
  EXPECT_EQ(name->opacity(), engine::kOpaque) << "faded in in 0.5 s and held for 0.6 s";
  // Fading in, holding and fading out add up to 0.5 + 0.6 + 0.5 = 1.6 s, so the name has just
  // gone.
  at(1.65);
  EXPECT_FALSE(shows("Image/jobname/2.png")) << "and faded out in 0.5 s";
  at(2.3);
  const engine::Node* room = seen("Image/job_change/fitting_room_2.png").node;
  EXPECT_THAT(room->position(), IsAt(640, 324));
  // He is held on the cell he had at the purchase, although his loop would have moved on in 2.3 s.
  // The new job's first cell follows by 2.6 s.
  EXPECT_EQ(figure(), frozen);
  at(2.6);
  EXPECT_EQ(figure(), "1.png 0,0");
  // A cell of 256 at the job's own scale of 1.5 is 384 wide, and half of that added to 448 and 158
  // gives the usual centre, (640, 350).
  EXPECT_EQ(figures().at(0).box, (Rect{448, 158, 384, 384}));
  at(3.1);
  EXPECT_GT(room->position().y, 324);
  expectListLockedUntil(5);
  EXPECT_THAT(room->position(), IsAt(640, 1080));
  EXPECT_TRUE(character->visible());

  // waitUntil() returns false if the second runs out without a change, which is the wanted result
  // here: a loop left running would have changed the look.
  const auto lastLook = room->look();
  EXPECT_FALSE(waitUntil([&] { return room->look() != lastLook; }, 1))
      << "the room's loop has stopped";
}

TEST_F(CutScene, Beam) {
  changeInto(18);
  at(1.9);
  EXPECT_TRUE(character->visible());
  const engine::Node* beam = seen("Image/job_change/job_change_beam2.png").node;
  at(2.5);
  EXPECT_FALSE(character->visible());
  EXPECT_THAT(beam->position(), IsAt(640, 439.2));
  // Still the look of job 17, the one before. It is carried out over the top of the screen by 3.45
  // s, and the cell is exchanged up there, so the player sees job 18 come down in its place.
  EXPECT_EQ(figure(), "8.png 341,341");
  at(3.45);
  EXPECT_EQ(figure(), "8.png 341,341");
  EXPECT_NEAR(figures().back().box.width, 341 * 1.4, 1e-3);
  EXPECT_GT(figures().back().box.centre().y, 900);
  at(3.55);
  EXPECT_EQ(figure(), "4.png 0,512");
  // The scene draws both figures at 1.4, so the new one is 358.4 wide here and not the 384 it has
  // at its own scale of 1.5.
  EXPECT_NEAR(figures().back().box.width, 256 * 1.4, 1e-3) << "the beam's scale, not the job's";
  at(4);
  EXPECT_EQ(figure(), "4.png 0,512");
  EXPECT_THAT(figures().at(0).box.centre(), IsAt(640, 350));
  expectListLockedUntil(6);
  EXPECT_EQ(figures().at(0).node, character);
  EXPECT_EQ(figure(), "4.png 0,512");

  const auto lastLook = beam->look();
  EXPECT_FALSE(waitUntil([&] { return beam->look() != lastLook; }, 1))
      << "the beam's loop has stopped";
}

TEST_F(CutScene, Transform) {
  changeInto(7);
  const char* const flash = "Image/job_change/job_change_effect.png";
  at(0.1);
  // Fifteen blinks in 4 s take 0.267 s each, hidden until 0.133 s and shown from there to the end.
  // So 0.1 is dark, 0.2 is lit, and 0.3 is dark again in the second blink.
  EXPECT_FALSE(shows(flash)) << "hidden for the first half of each blink";
  at(0.2);
  EXPECT_TRUE(shows(flash));
  at(0.3);
  EXPECT_FALSE(shows(flash)) << "fifteen blinks in 4 s";
  at(1.25);
  const Seen spinner = seen("Image/job_change/job_change2.png");
  EXPECT_THAT(spinner.box.centre(), IsAt(640, 489.6));
  EXPECT_NEAR(spinner.box.width, 262, 1e-3) << "a quarter turn";
  EXPECT_TRUE(shows("Image/job_change/job_change_bg.jpg") && !character->visible());
  expectListLockedUntil(4);
  EXPECT_FALSE(shows("Image/job_change/job_change_bg.jpg") ||
               shows("Image/job_change/job_change_effect.png"));
  // The list opens while job 6 is still showing on sheet 7. The new look is in place by 4.6 s,
  // with the closing picture still opaque, and appears as that fades.
  EXPECT_THAT(figure(), testing::StartsWith("7.png"));
  EXPECT_FALSE(spinner.node->visible());
  // Five whole turns, so the spinner ends upright.
  EXPECT_NEAR(spinner.node->rotation(), 1800, 1e-6);
  EXPECT_THAT(spinner.node->position(), IsAt(640, 489.6));
  const engine::Node* closing = seen("Image/job_change/transform.png").node;
  EXPECT_EQ(closing->opacity(), engine::kOpaque) << "nothing has faded it yet";
  at(4.6);
  EXPECT_EQ(figure(), "2.png 0,256");
  EXPECT_EQ(closing->opacity(), engine::kOpaque);
  at(4.95);
  EXPECT_NEAR(closing->opacity(), engine::kOpaque / 2, 10);
  at(5.2);
  EXPECT_FALSE(shows("Image/job_change/transform.png"));
}

TEST_F(CutScene, Hole) {
  struct Case {
    int job;
    const char* before;
    double beforeSide;
    const char* after;
    double afterSide;
  };
  // One change between cells of equal size and one from 256 to 341. Both figures are drawn at 1.5
  // in this scene, so the larger is 511.5 wide, not the 477.4 it has on the ordinary screen.
  for (const Case& c : {Case{24, "9.png 0,768", 256, "10.png 0,0", 256},
                        Case{8, "2.png 0,256", 256, "5.png 341,341", 341}}) {
    changeInto(c.job);
    at(1);
    EXPECT_EQ(figure(), c.before);
    EXPECT_NEAR(figures().back().box.width, c.beforeSide * 1.5, 1e-3);
    const Seen hole = seen("Image/job_change/hole.png");
    EXPECT_THAT(hole.node->scale(), IsAt(1, 1));
    EXPECT_THAT(hole.box.centre(), IsAt(640, 159.84));
    at(2);
    EXPECT_TRUE(figures().empty());
    at(3);
    EXPECT_EQ(figure(), c.after);
    EXPECT_NEAR(figures().back().box.width, c.afterSide * 1.5, 1e-3);
    EXPECT_THAT(figures().back().box.centre(), IsAt(640, 540));
    expectListLockedUntil(4);
    EXPECT_FALSE(shows("Image/job_change/hole.png"));
    EXPECT_EQ(figures().at(0).node, character);
  }
}

TEST_F(CutScene, PlaysAndFreesTheListOnAStageWithoutTheCharacter) {
  // One job for each kind of scene: fitting room, beam, transformation and hole, with the same
  // lengths as in the tests above. None of them may depend on the character's node, which is
  // missing on this stage.
  for (const auto& [job, seconds] : {std::pair{1, 5}, {2, 6}, {3, 4}, {4, 4}}) {
    changeInto(job, 2);
    expectListLockedUntil(seconds);
    wait(3);
    EXPECT_TRUE(figures().empty());
  }
}

TEST_F(CutScene, LeavingInTheMiddleLosesNothing) {
  changeInto(2);
  at(2.5);
  quitToTitle();
  continueGame();
  Texts cells;
  // The screen is 1 s old at the first reading, four cells of 0.25 s into the loop of job 2. The
  // list 0, 0, 0, 1, 2, 3, 4, 5 gives cell 2 there, at (682, 0), and then 3, 4 and 5. The purchase
  // has outlived the broken-off scene.
  for (int frame = 0; frame < 4; ++frame, wait(0.25)) cells.push_back(figure());
  EXPECT_THAT(cells, ElementsAre("6.png 682,0", "6.png 0,341", "6.png 341,341", "6.png 682,341"))
      << "this job's loop is slower on a new screen";
}

using Character = GameTest;

// Each job loops its own cells of its own sheet, a cell every 0.2 s (job 2 every 0.25 s on a newly
// built screen), scaled so that either size of cell stands as tall.
TEST_F(Character, EachJobLoopsItsOwnCells) {
  const struct {
    int job;
    const char* sheet;
    double side;
    std::vector<int> cells;
  } looks[] = {
      {0, "Image/character/5.png", 341, {0, 1, 2, 3, 2, 1, 0}},
      {1, "Image/character/1.png", 256, {0, 1, 2, 3, 2, 1, 0}},
      {2, "Image/character/6.png", 341, {0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6}},
      {3, "Image/character/1.png", 256, {4, 5, 6, 7, 6, 5, 4}},
      {4, "Image/character/1.png", 256, {8, 9, 10, 11, 12, 13, 14}},
      {5, "Image/character/2.png", 256, {0, 1, 2, 3, 2, 1, 0}},
      {6, "Image/character/7.png", 341, {0, 1, 2, 3, 4, 5, 6}},
      {7, "Image/character/2.png", 256, {4, 5, 6, 7, 6, 5, 4}},
      {8, "Image/character/5.png", 341, {4, 5, 6, 7, 6, 5, 4}},
      {9, "Image/character/2.png", 256, {8, 9, 10, 11, 10, 9, 8}},
      {10, "Image/character/2.png", 256, {12, 13, 14, 15, 14, 13, 12}},
      {11, "Image/character/3.png", 256, {0, 1, 2, 3, 2, 1, 0}},
      {12, "Image/character/3.png", 256, {4, 5, 6, 7, 6, 5, 4}},
      {13, "Image/character/3.png", 256, {8, 9, 10, 11, 12, 13, 14}},
      {14, "Image/character/8.png", 341, {0, 1, 2, 3, 2, 1, 0}},
      {15, "Image/character/4.png", 256, {0, 1, 2, 3, 2, 1, 0}},
      {16, "Image/character/4.png", 256, {4, 5, 6, 7, 6, 5, 4}},
      {17, "Image/character/8.png", 341, {4, 5, 6, 7, 6, 5, 4}},
      {18, "Image/character/4.png", 256, {8, 9, 10, 11, 10, 9, 8}},
      {19, "Image/character/4.png", 256, {12, 13, 14, 15, 14, 13, 12}},
      {20, "Image/character/9.png", 256, {0, 1, 2, 3, 4, 5, 6}},
      {21, "Image/character/9.png", 256, {8, 9, 10, 11, 10, 9, 8}},
      {22, "Image/character/11.png", 341, {0, 1, 2, 3, 2, 1, 0}},
      {23, "Image/character/9.png", 256, {12, 13, 14, 15, 14, 13, 12}},
      {24, "Image/character/10.png", 256, {0, 1, 2, 3, 2, 1, 0}},
  };
  play();
  for (const auto& [job, sheet, side, cells] : looks) {
    // The job is changed from the title because the screen reads it when it is built.
    quitToTitle();
    engine::settings().setInt("current_job", job);
    continueGame();
    const double perFrame = job == 2 ? 0.25 : 0.2;
    // Cells are numbered row by row: three of 341 or four of 256 to a row.
    const int perRow = side == 341 ? 3 : 4;
    // The screen is one second old; halfway through a frame from here on.
    double age = 1;
    for (std::size_t shown = 0; shown < cells.size(); ++shown) {
      const double next = 1.1 + static_cast<double>(shown) * perFrame;
      wait(next - age);
      age = next;
      // The loop starts with the screen. At 1.1 s, 1.1 / 0.2 = 5.5 gives place 5 in the list,
      // which for job 0 is cell 1, column 1 of row 0, cropped at (341, 0). There are as many
      // readings as places, so they go round the loop once.
      const int cell = cells.at(static_cast<std::size_t>(age / perFrame) % cells.size());
      const std::optional<Seen> figure = find(sheet);
      ASSERT_TRUE(figure.has_value()) << job;
      EXPECT_EQ(figure->crop, (Rect{(cell % perRow) * side, (cell / perRow) * side, side, side}))
          << job << " at " << age;
      // Scales of 1.4 and 1.5 bring the two cell sizes close together: 341 × 1.4 = 477.4 and 256 ×
      // 1.5 = 384.
      EXPECT_NEAR(figure->box.height, side == 341 ? 477.4 : 384, 1e-3) << job;
      EXPECT_THAT(figure->box.centre(), IsAt(640, 350)) << job;
    }
  }
}

using Scenery = GameTest;

TEST_F(Scenery, TheHouseBoughtLastSlidesInAndStays) {
  play({.money = kRich});
  openWindow("earth");
  tapRow(3);
  // Halfway through the slide: the old house has sunk from 360 to 0 while the new one has come
  // down to 720 on its way to 360. The next purchase is made in the middle of this and must still
  // leave a single house.
  frames(29);
  EXPECT_THAT(placeOf("Image/default_house.png"), IsAt(640, 0));
  EXPECT_THAT(placeOf("Image/house/2.png"), IsAt(640, 720));
  tapRow(0);
  wait(1);
  EXPECT_THAT(placeOf("Image/house/1.png"), IsAt(640, 360));
  EXPECT_EQ(count("Image/house/1.png") + count("Image/house/2.png"), 1);
  restart();
  EXPECT_TRUE(shows("Image/house/1.png"));
}

TEST_F(Scenery, EachSlotShowsTheTreasureBoughtLast) {
  play(Save{.money = kRich}.with("current_bottom", 4));
  // At five to a tier, treasures 7, 2 and 21 are sold in windows 1, 0 and 4 and belong to slots 2,
  // 2 and 1, their remainders by 5. So 3.png replaces 8.png although its tier is lower, and three
  // slots stay empty.
  for (const int treasure : {7, 2, 21}) {
    openWindow(kTierWindows.at(treasure / 5));
    tapRow(3 * treasure + 2);
    closeWindow();
  }
  EXPECT_FALSE(shows("Image/treasure/8.png"));
  EXPECT_THAT(placeOf("Image/treasure/22.png"), IsAt(956.16, 336.96));
  restart();
  EXPECT_THAT(placeOf("Image/treasure/3.png"), IsAt(834.56, 326.16));
  EXPECT_THAT(placeOf("Image/treasure/22.png"), IsAt(956.16, 349.92));
  EXPECT_EQ(count("Image/treasure/default.png"), 3);
}

TEST_F(Scenery, ATreasureShowsAtItsOwnSizeWhateverTheSlotShowedBefore) {
  // One treasure picture of another size than the empty slot's.
  namespace fs = std::filesystem;
  const fs::path assets = folder / "assets";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.assets)) {
    const fs::path mirrored = assets / fs::relative(entry.path(), options.assets);
    if (entry.is_directory()) {
      fs::create_directories(mirrored);
    } else if (mirrored != assets / "Image/treasure/8.png") {
      // The target is made absolute because a relative one would be resolved from the link's own
      // folder. The iterator yields a folder before its contents, so the place for the link
      // already exists.
      fs::create_symlink(fs::absolute(entry.path()), mirrored);
    }
  }
  // The loop left this name free, as copy_file() fails on a file that exists. The house picture
  // serves as a treasure of a different size.
  fs::copy_file(options.assets / "Image/default_house.png", assets / "Image/treasure/8.png");
  options.assets = assets;
  const auto expectSlot = [&](const char* picture, Vec2 centre, Size size) {
    const Seen slot = seen(picture);
    EXPECT_THAT(slot.box.centre(), IsAt(centre.x, centre.y)) << picture;
    EXPECT_NEAR(slot.box.width, size.width, 1e-3) << picture;
    EXPECT_NEAR(slot.box.height, size.height, 1e-3) << picture;
  };

  play(Save{.money = kRich}.with("current_bottom", 1));
  const Size big = Sprite(SpriteFrame::whole("Image/treasure/8.png")).size();
  const Size small = seen("Image/treasure/default.png").box.size();
  openWindow("copper");
  // Treasures 7 and 2 share slot 2. Buying the big one first and the small one after it checks the
  // slot in both directions: growing from the empty picture and shrinking back.
  tapRow(3 * 7 + 2);
  closeWindow();
  expectSlot("Image/treasure/8.png", {857.6, 274.32}, big);
  openWindow("earth");
  tapRow(3 * 2 + 2);
  closeWindow();
  expectSlot("Image/treasure/3.png", {834.56, 326.16}, small);

  // Level 1 in the third slot is the same picture, 5 × 1 + 2 + 1 = 8, this time set up from the
  // save and not by a purchase.
  play(Save{}.with("treasure3_level", 1));
  expectSlot("Image/treasure/8.png", {857.6, 274.32}, big);
}

TEST_F(Scenery, EveryTreasureStandsInItsPlaceOnANewScreen) {
  // By level, then slot. Two of the last row sit higher here than when just bought.
  const std::array<std::array<Vec2, 5>, 5> places{{
      {{{321.28, 158.4}, {943.36, 161.28}, {834.56, 326.16}, {421.12, 269.28}, {294.4, 203.04}}},
      {{{321.28, 217.44}, {947.2, 181.44}, {857.6, 274.32}, {441.6, 326.16}, {998.4, 349.2}}},
      {{{321.28, 187.92}, {947.2, 203.76}, {852.48, 308.16}, {437.76, 187.92}, {984.32, 342}}},
      {{{299.52, 300.96}, {943.36, 277.92}, {866.56, 328.32}, {431.36, 279.36}, {966.4, 144}}},
      {{{309.76, 171.36}, {956.16, 349.92}, {396.8, 259.2}, {833.28, 270}, {938.24, 165.6}}},
  }};
  play();
  for (int level = 0; level < 5; ++level) {
    quitToTitle();
    for (int slot = 0; slot < 5; ++slot)
      engine::settings().setInt(fmt::format("treasure{}_level", slot + 1), level);
    continueGame();
    for (int slot = 0; slot < 5; ++slot) {
      const Vec2 place = places.at(level).at(slot);
      const std::string picture = fmt::format("Image/treasure/{}.png", 5 * level + slot + 1);
      EXPECT_THAT(placeOf(picture), IsAt(place.x, place.y)) << picture;
    }
  }
}

TEST_F(Scenery, StoredValuesOutOfRangeLeaveTheDefaults) {
  for (const int value : {-7, 26}) {
    play(Save{}
             .with("current_house", value)
             .with("current_bottom", value)
             .with("treasure1_level", value));
    EXPECT_TRUE(shows("Image/default_house.png") && shows("Image/default_bottom.png"));
    EXPECT_EQ(count("Image/treasure/default.png"), 5);
    // The shop menu must also cope with the bad ground value and still offer its platinum button.
    tap("Image/buy_non.png");
    EXPECT_TRUE(shows("Image/platinum_non.png"));
  }
}

TEST_F(Scenery, EachTierHasItsGroundAndTheLastGateRaisesItWhenTheScreenIsBuilt) {
  const std::array grounds{"Image/bottom_earth.png", "Image/bottom_bronze.png",
                           "Image/bottom_silver.png", "Image/bottom_gold.png",
                           "Image/bottom_platinum.png"};
  play();
  for (std::size_t tier = 0; tier < grounds.size(); ++tier) {
    quitToTitle();
    engine::settings().setInt("current_bottom", static_cast<int>(tier));
    continueGame();
    EXPECT_TRUE(shows(grounds.at(tier))) << tier;
  }
  // The two saves differ in the job level alone: at 9 the stored gold ground stays, at 10 it
  // becomes platinum without any purchase.
  for (const auto& [level, ground] :
       {std::pair{9, "Image/bottom_gold.png"}, {10, "Image/bottom_platinum.png"}}) {
    play(Save{}.withJobs(20, level).owning(60).with("current_bottom", 3));
    EXPECT_TRUE(shows(ground));
  }
}

using Flourish = GameTest;

TEST_F(Flourish, EachShowRemovesOnlyItsOwnSprite) {
  play();
  const auto flourishes = [&] {
    std::vector<Seen> shown = harness->view();
    std::erase_if(shown,
                  [](const Seen& node) { return !node.picture.starts_with("Image/up_cht"); });
    return shown;
  };
  Backstage::start("flourish");
  frames(1);
  ASSERT_EQ(flourishes().size(), 1U);
  const Seen first = flourishes().front();
  EXPECT_EQ(first.picture, "Image/up_cht1.png");
  EXPECT_THAT(first.box.centre(), IsAt(640, 410));
  EXPECT_NEAR(first.box.width, 1.2 * Sprite(SpriteFrame::whole("Image/up_cht1.png")).size().width,
              1e-3);
  EXPECT_LT(first.node->opacity(), engine::kOpaque);

  // Less the frame already run, this starts the second show exactly 1 s after the first, so the
  // two overlap for 0.75 s.
  wait(1 - Harness::kFrame);
  Backstage::start("flourish");
  frames(1);
  EXPECT_EQ(flourishes().size(), 2U);
  wait(0.7);
  EXPECT_EQ(flourishes().size(), 2U) << "the first lasts 1.75 s";
  EXPECT_EQ(flourishes().front().picture, "Image/up_cht3.png");
  // The first show is now about 1.82 s old and has ended, while the second has most of a second
  // left. What remains must be the second one's sprite, and the old pointer is merely compared,
  // not followed.
  wait(0.1);
  ASSERT_EQ(flourishes().size(), 1U);
  EXPECT_NE(flourishes().front().node, first.node);
  wait(1);
  EXPECT_TRUE(flourishes().empty());
}

}  // namespace
