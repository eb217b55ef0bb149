/*
 * Runs the built game on a virtual X display, plays it with clicks and keys, and then reads the
 * save to see what was earned. The game's log lines set the pace: a test clicks, waits for the
 * line that shows how far the game has got, and goes on. The save is read only after finish() has
 * seen the process end. The command-line cases run without a display and check the exit code and
 * the message.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include "tests/programs/ProgramTest.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

constexpr const char* kGame = LUSTRANCE_BUILD "/lustrance";

// A falling ticket may take some of the ten taps, but not all of them.
const auto kTenTapsLater = AllOf(testing::Gt(500), testing::Le(550));

class Desktop : public ProgramTest {
 protected:
  // Ten taps at the starting 5 each turn 500 into 550 at best, the upper bound of kTenTapsLater.
  void tapTheCharacter() {
    display.click({500, 300}, 5);
    display.click({780, 300}, 5);
  }

  // The title logs hiddenAd when it appears, as it did before play began. Waiting for that line
  // keeps the second Escape from arriving while the game is still leaving play; at the title it
  // ends the program. The caller still has to collect the exit code with finish().
  void quitAndLeave(Process& game) {
    display.pressEscape();
    display.click(kQuitButton);
    game.awaitLine("hiddenAd");
    display.pressEscape();
  }

  VirtualDisplay display;
};

TEST_F(Desktop, APlayerEarnsQuitsAndFindsTheMoneyInTheDefaultSave) {
  Words environment = display.environment();
  // env(1) reads its options before the first NAME=value, so this goes to the front. With no
  // --assets given, the game has to find its files although it starts in the root folder.
  environment.insert(environment.begin(), "--chdir=/");
  environment.push_back("XDG_DATA_HOME=" + (folder / "data").string());
  // Moves the path that saved() reads to the place the game should choose by itself.
  save = folder / "data/lustrance/save.db";
  Process game({kGame}, environment);
  startPlay(game, display, kNewButton);
  tapTheCharacter();
  // From here on every click has to be mapped back.
  display.resize({700, 600});
  quitAndLeave(game);
  EXPECT_EQ(game.finish(), 0);
  EXPECT_THAT(std::stoi(saved("totalmoney")), kTenTapsLater);
}

TEST_F(Desktop, SavesHoweverItIsEnded) {
  // A signal is an orderly end with code 0, while a lost display is a failure with code 1; the
  // money has to be saved in both cases.
  const std::vector<std::pair<std::function<void(Process&)>, int>> endingsAndExitCodes{
      {[](Process& game) { game.signal(SIGTERM); }, 0},
      {[&](Process& game) {
         display.setMapped(false);
         game.signal(SIGINT);
       },
       0},
      {[&](Process& /*game*/) { display.cutConnection(); }, 1},
  };
  for (const auto& [end, exitCode] : endingsAndExitCodes) {
    // A fresh save for each ending, so that the money starts at 500 again.
    Save{}.writeTo(save);
    Process game({kGame, "--save", save}, display.environment());
    startPlay(game, display, kContinueButton);
    tapTheCharacter();
    // Once the offer has been logged, the taps before it have been counted.
    display.click({75, 560});
    display.click({640, 255});
    game.awaitLine("startAdPop");
    end(game);
    EXPECT_EQ(game.finish(), exitCode);
    EXPECT_THAT(std::stoi(saved("totalmoney")), kTenTapsLater);
  }
}

TEST_F(Desktop, EarnsNothingWhileMinimisedAndSavesWhenClosed) {
  using Clock = std::chrono::steady_clock;
  constexpr double kPay = 1000;
  constexpr double kMinimised = 2;
  Save{.pay = kPay}.writeTo(save);
  Process game({kGame, "--save", save}, display.environment());
  game.awaitLine("hiddenAd");
  const Clock::time_point start = Clock::now();
  display.click(kContinueButton);
  game.awaitLine("itemTime");
  display.setMapped(false);
  std::this_thread::sleep_for(std::chrono::duration<double>(kMinimised));
  display.setMapped(true);
  display.closeWindow();
  EXPECT_EQ(game.finish(), 0);
  // The time runs from before the click until after the exit, so it overstates the time in play
  // and the bound errs on the generous side. If the game ends 3.5 seconds after the start, 1.5
  // were shown, and at most 1000 * (1.5 + 0.5) = 2000 may have been earned.
  const double shown = std::chrono::duration<double>(Clock::now() - start).count() - kMinimised;
  // The income is paid every half second.
  EXPECT_THAT(std::stod(saved("totalmoney")) - 500,
              AllOf(testing::Gt(0), testing::Le(kPay * (shown + 0.5))));
}

TEST_F(Desktop, PlaysOnWithADamagedSaveBrokenPicturesAndNoSoundButNotTwice) {
  // The damage is done to a copy, since the other tests share the built assets. One picture is
  // gone altogether; the other still exists but is cut to 100 bytes.
  std::filesystem::copy(kAssets, folder / "assets", std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder / "assets/Image/money.png");
  std::filesystem::resize_file(folder / "assets/Image/game_bg.png", 100);
  writeFile(save, "not a save");
  Words environment = display.environment();
  // Put last, because env(1) lets a later setting of the same name win.
  environment.emplace_back("SDL_AUDIODRIVER=none");
  Process game({kGame, "--save", save, "--assets", folder / "assets"}, environment);
  startPlay(game, display, kNewButton);

  // Started while the first game is still playing on this save. It has to be turned away without
  // disturbing the first, whose money is checked below.
  Process second({kGame, "--save", save}, environment);
  EXPECT_EQ(second.finish(), 1);
  EXPECT_THAT(second.output(), HasSubstr("another copy"));

  tapTheCharacter();
  quitAndLeave(game);
  EXPECT_EQ(game.finish(), 0);
  EXPECT_THAT(game.output(), AllOf(HasSubstr("kept as"), HasSubstr("no sound device"),
                                   HasSubstr("money.png is missing"),
                                   HasSubstr("game_bg.png is missing or broken")));
  EXPECT_EQ(readFile(save + ".damaged"), "not a save");
  EXPECT_THAT(std::stoi(saved("totalmoney")), kTenTapsLater);
}

using CommandLine = ProgramTest;

TEST_F(CommandLine, SaysInOneLineWhyItCannotStart) {
  std::filesystem::create_directories(folder / "pictureless/Sound");
  std::filesystem::create_directories(folder / "soundless/Image");
  const struct {
    Words arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"--version"}, 0, "lustrance 1."},
      {{"--frobnicate"}, 2, "--frobnicate"},
      {{"--save", save, "--assets", folder / "nothing"}, 1, "no assets folder"},
      {{"--save", save, "--assets", folder / "pictureless"}, 1, "has no Image/"},
      {{"--save", save, "--assets", folder / "soundless"}, 1, "has no Sound/"},
      {{"--save", "/proc/nowhere/save.db"}, 1, "cannot open the save"},
      {{"--save", save}, 1, "no display"},
  };
  // Taken by copy, so that the program's name can be put in front of the constant arguments.
  for (auto [arguments, exitCode, says] : cases) {
    arguments.insert(arguments.begin(), kGame);
    // With the display variables unset, the last case finds no display even when the tests are
    // started from a desktop.
    Process game(arguments, {"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                             "-uLUSTRANCE_DEBUG", "-uXDG_RUNTIME_DIR"});
    EXPECT_EQ(game.finish(), exitCode);
    EXPECT_THAT(game.output(), HasSubstr(says));
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
  }
}

}  // namespace
