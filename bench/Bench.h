// What the benchmark's two halves share.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/harness/Process.h"
#include "tests/support/TempFolder.h"

inline constexpr const char* kAssets = LUSTRANCE_BUILD "/assets";

// The taps that lead from the title into play, and that open each of the eight windows.
inline constexpr engine::Vec2 kContinueButton{640, 205};
// A money text of 30 digits, beyond what the income can reach in years.
inline constexpr const char* kLateMoney = "123456789012345678901234567890";

struct WindowRoute {
  engine::Vec2 panelButton;
  engine::Vec2 windowButton;
  // Closes first the window, then the panel.
  engine::Vec2 corner;
};

std::vector<WindowRoute> windowRoutes();

class Bench {
 public:
  Bench();

  // Replaces the save with one from late in the game, with something still to buy everywhere.
  void resetSave(const std::string& money = "123456789012345678") const;

  // Inside.cpp: with the engine in this process, to time single frames.
  void listMainScreenPictures() const;
  void measureFrames() const;
  void measureLongMoney() const;
  void measureLateGame() const;
  void measureHours() const;

  // Outside.cpp: the real program against the bare one.
  void measureLaunch() const;
  // Answers the bare program's CPU, for the late game's figure.
  double measureIdling() const;
  void measureLateIdling(double bareCpu) const;

 private:
  Words gameCommand() const;
  Words bareCommand() const;
  double secondsToFirstFrame(const Words& command) const;

  TempFolder folder_;
  std::filesystem::path save_ = folder_ / "save.db";
  std::filesystem::path pictureList_ = folder_ / "pictures.txt";
  VirtualDisplay display_{folder_ / ""};
};

class Stopwatch {
 public:
  double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// A figure in MiB from /proc/<pid>/status: "VmRSS" now, or "VmHWM" at its peak.
double memoryOf(pid_t pid, std::string_view field);

void report(std::string_view figure, std::string_view measured, std::string_view result,
            std::string_view goal, bool met);
