/*
 * Runs the game inside this process through the harness, which plays scripted taps and waits, and
 * times the frames they cause. Each measurement resets the save before it builds the harness on
 * it. Those that time single frames open a real window through createView; the hours of play and
 * the picture list do without one. The picture list is input for the bare program, so it has to be
 * written before that program is started.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "Classes/App/Activity.h"
#include "Classes/App/GameApplication.h"
#include "bench/Bench.h"
#include "engine/backend/Window.h"
#include "tests/harness/Harness.h"
#include "tests/support/Save.h"

namespace {

constexpr int kSecondsPerHour = 3600;
// As a multiple of real time: an hour of play has to finish within 0.72 seconds.
constexpr double kHourGoal = 5000;
// In frames of a sixtieth of a second.
constexpr int kStageScreenGoal = 2;
constexpr int kFrameGoal = 1;

// Leaves the game two seconds past the tap on the title, so callers that measure afterwards do not
// time the change of screen.
void enterPlay(Harness& game) {
  game.engine().launch();
  game.tap(kContinueButton);
  game.wait(2);
}

// Frames follow each other without a pause here, so the time between two is one frame's work.
template <typename Play>
void reportLongestFrame(Harness& game, std::string_view figure, int goal, Play play) {
  double longest = 0;
  // The exchange starts a new stopwatch and reads the old one, so each reading spans from one
  // callback to the next. The first spans from here to the end of the first frame.
  game.afterFrame = [&longest, watch = Stopwatch()]() mutable {
    longest = std::max(longest, std::exchange(watch, {}).seconds());
  };
  play();
  // The callback refers to a local variable, so it must be gone before this function returns.
  game.afterFrame = nullptr;
  // At sixty frames a second, 25 ms counts as 1.50 frames.
  const double frames = longest / Harness::kFrame;
  report(figure, fmt::format("longest frame {:.1f} ms", longest * 1e3),
         fmt::format("{:.2f} frames", frames),
         fmt::format("at most {} frame{}", goal, goal == 1 ? "" : "s"), frames <= goal);
}

// Buys something on every screenful, on the way from the top of the list to its end.
void shop(Harness& game, const WindowRoute& route) {
  const double x = route.windowButton.x;
  game.tap(route.panelButton);
  game.tap(route.windowButton);
  for (int flick = 0; flick < 5; ++flick) {
    game.drag({x, 200}, {x, 450}, 0.2);
    game.wait(1);
    game.tap({x, 280});
    game.wait(1);
  }
  game.tap(route.corner);
  game.tap(route.corner);
}

}  // namespace

void Bench::listMainScreenPictures() const {
  resetSave();
  GameApplication application;
  Harness game({.save = save_, .assets = kAssets});
  enterPlay(game);
  std::string list;
  for (const Seen& node : game.view()) {
    if (node.picture.empty()) continue;
    const engine::Rect& box = node.box;
    // The engine measures y from the bottom and SDL from the top: on a screen 720 high, a box at
    // 100 with a height of 50 goes to 570. The numbers are rounded because the bare program reads
    // integers, and the path comes last because it reads that to the end of the line.
    list += fmt::format("{:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {}/{}\n",
                        node.crop.x, node.crop.y, node.crop.width, node.crop.height, box.x,
                        engine::kScreen.height - box.y - box.height, box.width, box.height, kAssets,
                        node.picture);
  }
  writeFile(pictureList_, list);
}

void Bench::measureFrames() const {
  resetSave();
  GameApplication application;
  Harness game({.save = save_, .assets = kAssets, .createView = engine::backend::openWindow});
  game.engine().launch();
  game.frame();
  // The fonts load behind the title, in less time than a player needs to find its button.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The tap is inside the timed part, so the frame that builds the screen is counted.
  reportLongestFrame(game, "building the stage screen", kStageScreenGoal, [&] {
    game.tap(kContinueButton);
    game.wait(2);
  });
  reportLongestFrame(game, "opening, scrolling, buying", kFrameGoal, [&] {
    for (const WindowRoute& route : windowRoutes()) shop(game, route);
    game.wait(6);
  });
}

void Bench::measureLongMoney() const {
  resetSave(std::string(200'000, '9'));
  GameApplication application;
  Harness game({.save = save_, .assets = kAssets, .createView = engine::backend::openWindow});
  enterPlay(game);
  // The label is laid out again on every tick of the main loop.
  reportLongestFrame(game, "a money of 200,000 digits", kFrameGoal, [&] { game.wait(5); });
}

void Bench::measureLateGame() const {
  resetSave(kLateMoney);
  GameApplication application;
  Harness game({.save = save_, .assets = kAssets, .createView = engine::backend::openWindow});
  enterPlay(game);
  // Sixty seconds of fever outlast the 21 that are played here. The second before the measurement
  // keeps the start of the fever out of it.
  activity::setFeverTime(60);
  game.wait(1);
  reportLongestFrame(game, "idling, 30 digits, fever", kFrameGoal, [&] { game.wait(20); });
}

void Bench::measureHours() const {
  resetSave();
  GameApplication application;
  Harness game({.save = save_, .assets = kAssets});
  enterPlay(game);
  const auto playAnHour = [&] {
    for (int second = 0; second < kSecondsPerHour; ++second) {
      game.tap({640, 350});
      // Two frames are left for the tap, so that each turn makes up one second of play.
      game.wait(1 - 2 * Harness::kFrame);
      // The harness's own record would otherwise grow with the hours and be counted as the game's
      // memory.
      game.record().happenings.clear();
    }
    return memoryOf(getpid(), "VmRSS");
  };

  const Stopwatch watch;
  const double afterFirst = playAnHour();
  const double seconds = watch.seconds();
  report("an hour of play, unpainted", fmt::format("{:.2f} s", seconds),
         fmt::format("{:.0f} x", kSecondsPerHour / seconds),
         fmt::format("at least {} x", kHourGoal), kSecondsPerHour / seconds >= kHourGoal);

  // Only the last hour's reading is kept. The first hour is the baseline, so what the game
  // allocates while starting does not count as growth.
  double afterFifth = 0;
  for (int hour = 2; hour <= 5; ++hour) afterFifth = playAnHour();
  report("memory, first to fifth hour", fmt::format("{:.1f} to {:.1f} MiB", afterFirst, afterFifth),
         fmt::format("{:.3f} x", afterFifth / afterFirst), "flat", afterFifth - afterFirst < 1);
}
