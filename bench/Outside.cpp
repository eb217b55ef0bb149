/*
 * Starts the real game and the bare program as separate processes on the virtual display and
 * compares them. Launch time is taken by polling the display's pixel file, processor time from
 * each process's CPU clock, and memory from its recorded peak. The two programs are run one after
 * the other, so that neither takes time from the other. The bare program's CPU figure is handed on
 * from the first idling measurement to the later one.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>

#include "bench/Bench.h"

namespace {

// An odd number, so the median is one real measurement.
constexpr int kLaunches = 15;
// Long enough for the ticket to wait and to fall a few times.
constexpr int kIdleSeconds = 30;
constexpr int kMinimisedSeconds = 10;
// Each video gives 15 seconds of fever, and three of them outlast the measurement.
constexpr int kLateIdleSeconds = 30;

// The goals, as ratios to the bare program, or in MiB over it.
constexpr double kLaunchGoal = 1;
// The game may use at most three tenths of the bare program's processor time.
constexpr double kIdleGoal = 0.3;
constexpr double kMemoryGoal = 40;
// Of one core, in percent: about nothing.
constexpr double kMinimisedGoal = 1;

// Of one core, over the time given.
double cpuPercent(const Process& process, int seconds) {
  // This clock sums the time of all the process's threads and can be read from outside it. 1.5
  // seconds used in 30 are 5 percent; several busy threads could exceed 100.
  clockid_t clock{};
  clock_getcpuclockid(process.pid(), &clock);
  const auto used = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  };
  const double before = used();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 100 * (used() - before) / seconds;
}

// The file ends with the pixels. The last of them is black until a whole frame has been shown.
bool screenIsLit(const std::filesystem::path& pixels) {
  std::ifstream in(pixels, std::ios::binary);
  in.seekg(-4, std::ios::end);
  // Reads three of the last pixel's four bytes. If the file cannot be read, each get gives -1, so
  // the screen counts as dark.
  return in.get() + in.get() + in.get() > 0;
}

// The pause between polls bounds how finely a launch can be timed, so it is kept far below a
// frame.
void await(const std::filesystem::path& pixels, bool lit) {
  const Stopwatch watch;
  while (screenIsLit(pixels) != lit) {
    if (watch.seconds() > 30) throw std::runtime_error("the screen does not change");
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Takes a copy, since sorting reorders it. The list must not be empty; of 15 values, the one at
// index 7 is returned.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

Words Bench::gameCommand() const { return {LUSTRANCE_BUILD "/lustrance", "--save", save_}; }

Words Bench::bareCommand() const { return {LUSTRANCE_BUILD "/lustrance-bare", pictureList_}; }

double Bench::secondsToFirstFrame(const Words& command) const {
  // Waits for the previous program's picture to go, or it would be taken for the new program's
  // first frame.
  await(folder_ / "Xvfb_screen0", false);
  // Started before the process, so that creating it is counted. The reading is taken before the
  // process object is destroyed, so ending it is not.
  const Stopwatch watch;
  const Process program(command, display_.environment());
  await(folder_ / "Xvfb_screen0", true);
  return watch.seconds();
}

void Bench::measureLaunch() const {
  resetSave();
  std::vector<double> gameTimes;
  std::vector<double> bareTimes;
  // Launching the two in turn spreads any drift in the machine's speed over both.
  for (int launch = 0; launch < kLaunches; ++launch) {
    gameTimes.push_back(secondsToFirstFrame(gameCommand()));
    bareTimes.push_back(secondsToFirstFrame(bareCommand()));
  }
  const double game = median(gameTimes);
  const double bare = median(bareTimes);
  report("launch to the first frame",
         fmt::format("{:.0f} ms; bare {:.0f} ms", game * 1e3, bare * 1e3),
         fmt::format("{:.2f} x", game / bare), fmt::format("at most {} x", kLaunchGoal),
         game / bare <= kLaunchGoal);
}

double Bench::measureIdling() const {
  // Held in an optional so that it can be destroyed before the game starts.
  std::optional<Process> bare(std::in_place, bareCommand(), display_.environment());
  // The result is dropped: this second only keeps start-up work out of the figure below.
  cpuPercent(*bare, 1);
  const double bareCpu = cpuPercent(*bare, kIdleSeconds);
  const double bareMemory = memoryOf(bare->pid(), "VmHWM");
  bare.reset();

  Process game(gameCommand(), display_.environment());
  // Waiting for the game's own output, rather than for a fixed time, keeps the click from coming
  // too early on a slow machine.
  game.awaitLine("hiddenAd");
  display_.click(kContinueButton);
  game.awaitLine("itemTime");
  const double idle = cpuPercent(game, kIdleSeconds);
  report("CPU while idling", fmt::format("{:.1f} %; bare {:.1f} %", idle, bareCpu),
         fmt::format("{:.2f} x", idle / bareCpu), fmt::format("at most {} x", kIdleGoal),
         idle / bareCpu <= kIdleGoal);

  for (const auto& [panelButton, windowButton, corner] : windowRoutes()) {
    for (const engine::Vec2 place : {panelButton, windowButton, corner, corner})
      display_.click(place);
  }
  // The dice game, and the offers.
  for (const engine::Vec2 place : {engine::Vec2{75, 460}, {1216, 670}, {75, 560}})
    display_.click(place);
  // The kernel keeps the peak, so it still covers windows that have been closed again.
  const double memory = memoryOf(game.pid(), "VmHWM");
  report("peak memory, every window",
         fmt::format("{:.0f} MiB; bare {:.0f} MiB", memory, bareMemory),
         fmt::format("{:+.0f} MiB", memory - bareMemory),
         fmt::format("at most +{} MiB", kMemoryGoal), memory - bareMemory <= kMemoryGoal);

  // From here on the window is hidden, so this has to follow all the clicks.
  display_.setMapped(false);
  const double minimised = cpuPercent(game, kMinimisedSeconds);
  report("CPU while minimised", fmt::format("{:.2f} %; bare {:.1f} %", minimised, bareCpu),
         fmt::format("{:.3f} x", minimised / bareCpu), "about nothing", minimised < kMinimisedGoal);
  return bareCpu;
}

void Bench::measureLateIdling(double bareCpu) const {
  resetSave(kLateMoney);
  Process game(gameCommand(), display_.environment());
  game.awaitLine("hiddenAd");
  display_.click(kContinueButton);
  game.awaitLine("itemTime");
  // The offers, and in turn each of the three videos, which closes them.
  for (const double y : {575, 495, 415}) {
    display_.click({75, 560});
    display_.click({640, y});
  }
  // This second and the 30 measured ones stay within the 45 seconds of fever from three videos.
  cpuPercent(game, 1);
  const double idle = cpuPercent(game, kLateIdleSeconds);
  report("CPU, 30 digits, fever", fmt::format("{:.1f} %; bare {:.1f} %", idle, bareCpu),
         fmt::format("{:.2f} x", idle / bareCpu), fmt::format("at most {} x", kIdleGoal),
         idle / bareCpu <= kIdleGoal);
}
