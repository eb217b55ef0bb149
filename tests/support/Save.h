// A save for a test to start from. The keys are spelt out here, apart from the game's own.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Settings.h"

inline constexpr const char* kRich = "1000000000000000000000000";

// Numbers count from 1, as in the keys.
std::string jobKey(int number);
std::string businessKey(int number);
std::string petKey(int number);
// By the entry's tag, 0 to 74.
std::string lifeKey(int tag);

struct Save {
  std::string money = "500";
  double pay = 0;
  int touchPay = 5;
  int tickets = 0;
  // Ints and bools. The game counts as started and the intro as seen, unless these say otherwise.
  std::map<std::string, int> ints;

  // The first `jobs` jobs at `level`, the last of them as the current job.
  Save& withJobs(int jobs, int level);
  // The first `entries` lifestyle entries, and the ground tier that so many can open.
  Save& owning(int entries);
  Save& with(const std::string& key, int value);

  // Replaces whatever the file holds.
  void writeTo(const std::filesystem::path& file) const;
};
