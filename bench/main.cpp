// Measures how fast and how light the game is, and prints each figure beside its goal.

#include <fmt/core.h>

#include <cstdlib>

#include "bench/Bench.h"
#include "desktop/Program.h"
#include "tests/support/Save.h"

// Three windows hang on the right panel and five on the left, with rows 128 and 84 apart.
std::vector<WindowRoute> windowRoutes() {
  std::vector<WindowRoute> routes;
  for (const double y : {513, 385, 257}) routes.push_back({{1160, 188}, {1040, y}, {1241, 605}});
  for (const double y : {513, 429, 345, 261, 177})
    routes.push_back({{120, 188}, {240, y}, {441, 605}});
  return routes;
}

// Must run before the first window is opened, since SDL picks its display from the environment
// then.
Bench::Bench() {
  // For the windows that this process opens itself.
  setenv("DISPLAY", display_.name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
}

void Bench::resetSave(const std::string& money) const {
  Save late{.money = money, .pay = 1'234'567'890'123, .touchPay = 500'000, .tickets = 12};
  late.withJobs(24, 12).owning(60).with("current_house", 20);
  for (int number = 1; number <= 25; ++number) late.with(businessKey(number), 40);
  for (int number = 1; number <= 8; ++number) late.with(petKey(number), 16);
  for (int slot = 1; slot <= 5; ++slot) late.with(fmt::format("treasure{}_level", slot), 3);
  late.writeTo(save_);
}

double memoryOf(pid_t pid, std::string_view field) {
  const std::string status = readFile(fmt::format("/proc/{}/status", pid));
  // Skips the field's name and its colon; stod passes over the blanks and stops at the unit.
  // "VmHWM: 51200 kB" gives 50.
  return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}

void report(std::string_view figure, std::string_view measured, std::string_view result,
            std::string_view goal, bool met) {
  fmt::print("{:<31}{:<31}{:<14}{:<19}{}\n", figure, measured, result, goal,
             met ? "met" : "MISSED");
  // Shows each figure as soon as it is measured, even through a pipe.
  std::fflush(stdout);
}

int main() try {
  // Comes before any threads are started, because the limit does not remove arenas that already
  // exist.
  shareOneHeap();
  const Bench bench;
  // The bare program reads this list, so it has to exist before the launches.
  bench.listMainScreenPictures();
  bench.measureLaunch();
  // The inner call runs first and supplies the bare program's CPU figure.
  bench.measureLateIdling(bench.measureIdling());
  bench.measureFrames();
  bench.measureLongMoney();
  bench.measureLateGame();
  bench.measureHours();
} catch (const std::exception& error) {
  fmt::print(stderr, "lustrance-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
