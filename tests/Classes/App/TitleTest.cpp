/*
 * Drives the title screen through the harness, from launch to a new game, a continue, the prologue
 * or the end of the app. Each test prepares a save or options first, since launch reads them, then
 * taps and advances frames, and looks at the composed picture, the save on disk and the calls made
 * to the host. calls() hands over what has gathered since it was last asked, so a bare calls()
 * discards the earlier ones. Transitions are judged by comparing the collage on screen with one
 * computed for the expected moment.
 */
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Whether the screen shows that moment of a transition of that kind.
testing::AssertionResult showsTransition(int kind, double progress) {
  const std::optional<engine::Collage> shown = engine::director().compose().collage;
  if (!shown) return testing::AssertionFailure() << "no transition";
  const engine::Collage expected = engine::transitionCollage(kind, progress);
  // Corners may differ by rounding, as progress is reached frame by frame on one side and by one
  // multiplication on the other. Source and opacity have to match exactly.
  const auto near = [](engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
  };
  const auto samePatch = [&](const engine::Patch& a, const engine::Patch& b) {
    return a.source == b.source && a.opacity == b.opacity &&
           std::ranges::equal(a.corners, b.corners, [&](const auto& one, const auto& other) {
             return near(one.inScene, other.inScene) && near(one.onScreen, other.onScreen);
           });
  };
  // A different number of patches also counts as a mismatch.
  if (std::ranges::equal(shown->patches, expected.patches, samePatch))
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "another transition than kind " << kind << " at " << progress;
}

using Title = GameTest;

TEST_F(Title, LaunchesWithItsViewAndContext) {
  engine::ContextAttributes asked;
  options.createView = [&](const std::string& name, const engine::ContextAttributes& bits) {
    asked = bits;
    return std::make_unique<engine::View>(name);
  };
  launch();
  EXPECT_EQ(engine::director().view()->name(), "Lustrance.JP");
  EXPECT_EQ(asked, (engine::ContextAttributes{8, 8, 8, 8, 24, 8}));

  // A square screen of the host's, and a director that was set up otherwise.
  stopEngine();
  // The engine is started but not yet launched, so the view and display settings below are in
  // place before launch sees them. Launch must keep the host's view and its frame size, but
  // replace the design resolution, frame interval and statistics flag.
  startEngine();
  auto own = std::make_unique<engine::View>("the host's own");
  own->setFrameSize({1000, 1000});
  own->setDesignResolution({10, 10});
  engine::director().setView(std::move(own));
  engine::director().display() = {.frameInterval = 1.0 / 30, .statistics = true};
  harness->engine().launch();
  const engine::View& view = *engine::director().view();
  EXPECT_EQ(view.name(), "the host's own");
  EXPECT_EQ(view.frameSize(), (engine::Size{1000, 1000}));
  EXPECT_EQ(view.designResolution(), engine::kScreen);
  // On a 1280 by 720 design, 500 of 1000 across gives 640, and 250 of 1000 down gives 720 * 0.75 =
  // 540, as y points up. Letterboxing would give the same x but a y of 680, so only y tells the
  // two apart.
  EXPECT_THAT(view.toDesign({500, 250}), IsAt(640, 540)) << "stretched, not letterboxed";
  EXPECT_EQ(engine::director().display().frameInterval, 1.0 / 60);
  EXPECT_FALSE(engine::director().display().statistics);
}

TEST_F(Title, OffersOnlyANewGameUntilOneHasBeenStarted) {
  launch();
  EXPECT_THAT(placeOf("Image/btn_new_non.png"), IsAt(640, 160));
  EXPECT_FALSE(shows("Image/btn_continue_non.png"));
  tap("Image/btn_new_non.png");
  // A second tap in the same place, during the transition, must not start another game: showAd is
  // expected once.
  tap({640, 160});
  EXPECT_THAT(calls(), ElementsAre("startAd", "hiddenAd", "showAd"));
  EXPECT_EQ(engine::director().compose().collage.value().patches.size(), 2);
  // The counter-clockwise radial wipe, over one second; the taps took three frames of it.
  int shown = 3;
  for (const int frame : {14, 44, 59}) {
    // Advances by the difference from the frame reached before: 14 - 3 = 11, then 30, then 15. One
    // more frame completes the 60 and ends the transition.
    frames(frame - std::exchange(shown, frame));
    EXPECT_TRUE(showsTransition(1, frame * Harness::kFrame)) << frame;
  }
  frames(1);
  EXPECT_FALSE(engine::director().compose().collage.has_value());

  wait(1);
  quitToTitle();
  EXPECT_THAT(calls(), ElementsAre("saveScore(0)", "hiddenAd"));
  EXPECT_GT(placeOf("Image/btn_continue_non.png").y, placeOf("Image/btn_new_non.png").y);
}

TEST_F(Title, EachContinueOpensANewStageOnTheTotalsLoadedOnce) {
  play({.money = "1234"});
  quitToTitle();
  // Changed behind the game's back while the title is up. Continuing must still show 1,234,
  // because a second load would bring in the 7.
  engine::settings().setText("totalmoney", "7");
  calls();
  // The confirmation lets the menu beneath it answer, here between its two buttons.
  tap("Image/btn_new_non.png");
  tap({640, 180});
  frames(59);
  EXPECT_THAT(calls(), ElementsAre("showAd"));
  EXPECT_TRUE(shows("1,234"));
  EXPECT_EQ(money(), "1234");
}

// While the title waits for a tap, the largest pictures of the stage screen that the save will
// build decode behind it, and no longer once play has begun.
TEST_F(Title, HasTheStageScreensLargestPicturesDecodedWhileItWaits) {
  // House 3 and bottom 2 decide which pictures are expected below. The house number counts from 1,
  // so house 3 is entry 2 of houseFilePath.
  Save{}.withJobs(6, 1).with("current_house", 3).with("current_bottom", 2).writeTo(options.save);
  launch();
  frames(1);
  Texts ahead;
  for (const engine::Texture* picture : engine::director().compose().ahead)
    ahead.push_back(picture->path);
  EXPECT_THAT(ahead, ElementsAre("Image/game_bg.png", testing::StartsWith("Image/character/"),
                                 Config::houseFilePath.at(2), "Image/bottom_silver.png"));
  continueGame();
  EXPECT_THAT(engine::director().compose().ahead, IsEmpty());
  // The guess was right only if the stage really shows each picture that was decoded ahead.
  for (const std::string& picture : ahead) EXPECT_TRUE(shows(picture)) << picture;
}

TEST_F(Title, ANewGameAsksFirstAndThenClearsTheSaveInOneGo) {
  Save save{"9999", 8, 7, 6};
  save.withJobs(7, 10).owning(20).with(petKey(8), 3).with(businessKey(25), 2);
  // Values that differ from a fresh game, so that the reset has something to undo. is_review is
  // the exception and has to survive it.
  save.with("current_house", 4)
      .with("treasure5_level", 0)
      .with("is_review", 1)
      .with("event_1_1", 0);
  save.writeTo(options.save);
  launch();
  tap("Image/btn_new_non.png");
  const Seen board = seen("Image/board3.png");
  EXPECT_THAT(seen("保存したデータをリセットして最初からスタートしますか?").box.centre(),
              IsAt(640, board.box.y + 220));
  EXPECT_EQ(board.node->parent()->opacity(), 80) << "the title dims behind it";
  tap("Image/cancel_non.png");
  EXPECT_FALSE(shows("Image/board3.png"));
  // Cancelling leaves the save on disk as it was.
  EXPECT_EQ(saved(jobKey(7)), "10");

  tap("Image/btn_new_non.png");
  tap("Image/button.png");
  // Lists each setting that is not 0, apart from treasures at -1, so a leftover of the old game
  // under whatever key would show up in the text. The inner ORDER BY keeps the order of the keys
  // fixed.
  EXPECT_EQ(Sql(options.save)(
                "SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM settings "
                "WHERE value != 0 AND NOT (key LIKE 'treasure%' AND value = -1) ORDER BY key)"),
            "is_review=1 totalmoney=500 touch_pay=5");
  EXPECT_EQ(saved("treasure5_level"), "-1");
  EXPECT_EQ(saved("event_1_1"), "0");
  EXPECT_TRUE(shows("Image/default_house.png"));
}

TEST_F(Title, OnlyTheBackKeyEndsTheApp) {
  launch();
  calls();
  harness->key(engine::Key::Other);
  EXPECT_FALSE(harness->ended());
  harness->back();
  EXPECT_THAT(calls(), ElementsAre("appFinish"));
  EXPECT_THAT(harness->record().preloaded, IsEmpty());
  EXPECT_TRUE(harness->record().audioShutDown);
  EXPECT_TRUE(harness->ended());
}

TEST_F(Title, ThePrologueShowsFourPicturesAndFades) {
  launch();
  Backstage::start("prologue");
  for (const char* picture :
       {"Image/prolog1.jpg", "Image/prolog2.jpg", "Image/prolog3.jpg", "Image/prolog4.jpg"}) {
    EXPECT_TRUE(shows(picture)) << picture;
    // The flag is not written while pictures are still showing, only once the last has faded. Four
    // pictures of 3 seconds end at 12, and half a second later it is 0.
    EXPECT_EQ(saved("is_prolog"), "");
    wait(3);
  }
  wait(0.5);
  EXPECT_FALSE(shows("Image/prolog4.jpg"));
  EXPECT_EQ(saved("is_prolog"), "0");
}

TEST_F(Title, ItsLinksPopupAndCloudsWork) {
  launch();
  calls();
  EXPECT_FALSE(shows("Image/download_non.png") || shows("Image/landscape.png"));
  Backstage::showTitleExtras();
  for (const auto& [picture, x, y] : {std::tuple{"Image/title_building.png", 640.0, 339.84},
                                      {"Image/title_logo.png", 670, 522},
                                      {"Image/title_floor.png", 640, 105.84},
                                      {"Image/title_ch.png", 313.6, 281.52},
                                      {"Image/download_non.png", 211.2, 114.56},
                                      {"Image/download2_non.png", 1068.8, 114.56}})
    EXPECT_THAT(placeOf(picture), IsAt(x, y)) << picture;
  for (const char* button :
       {"Image/download_non.png", "Image/download2_non.png", "Image/btn_apps_non.png"})
    tap(button);
  // Both buttons close the popup, but only the picture leads to the market: that is the one
  // goToMarket(3) expected below, with no call for the close button.
  for (const char* button : {"Image/ad_close_non.png", "Image/landscape.png"}) {
    Backstage::showTitlePopup();
    tap(button);
    EXPECT_FALSE(shows("Image/landscape_default.png"));
  }
  EXPECT_THAT(calls(),
              ElementsAre("goToMarket(0)", "goToMarket(1)", "appsActivity", "goToMarket(3)"));

  wait(8);
  // Each cloud drifts across in 16 to 25 whole seconds.
  const std::array clouds{"Image/cloud_1.png", "Image/cloud_2.png", "Image/cloud_3.png"};
  std::vector<double> before;
  for (const char* picture : clouds) before.push_back(placeOf(picture).x);
  wait(1);
  for (std::size_t index = 0; index < clouds.size(); ++index) {
    // The full way is 1980, from -300 to 1680, so the distance covered in one second gives the
    // time for a whole crossing. A cloud that moves 99 takes 20 seconds.
    const double seconds = 1980 / (placeOf(clouds.at(index)).x - before.at(index));
    EXPECT_NEAR(seconds, std::round(seconds), 1e-6) << clouds.at(index);
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(16), testing::Le(25))) << clouds.at(index);
  }
  const engine::Node* cloud = seen("Image/cloud_1.png").node;
  // The same node is followed past the right edge and then back at the left one, so a cloud is
  // reused and not replaced. About 9 seconds have passed by now, so 17 more are enough even for a
  // crossing of 25.
  EXPECT_TRUE(waitUntil([&] { return cloud->position().x > 1679; }, 17));
  EXPECT_TRUE(waitUntil([&] { return cloud->position().x < -299; }, 25));
  Backstage::recallFirstCloud();
  EXPECT_THAT(cloud->position(), IsAt(0, 0));
}

}  // namespace
