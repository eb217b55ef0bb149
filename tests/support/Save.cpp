/*
 * Collects the values of a save in memory and writes them out as a new settings file. The builder
 * methods return the save itself so that they chain, and nothing reaches the disk before writeTo.
 */
#include "tests/support/Save.h"

#include <fmt/core.h>

#include "engine/backend/SqliteFile.h"

std::string jobKey(int number) { return fmt::format("job_item{}_level", number); }

std::string businessKey(int number) { return fmt::format("business_item{}_level", number); }

std::string petKey(int number) { return fmt::format("pet_item{}_level", number); }

std::string lifeKey(int tag) {
  constexpr std::array kTiers{"earth", "bronze", "silver", "gold", "platinum"};
  // Tag 31 is tier 31 / 15 = 2 and number 31 % 15 + 1 = 2, so "silver_life_2".
  return fmt::format("{}_life_{}", kTiers.at(tag / 15), tag % 15 + 1);
}

Save& Save::withJobs(int jobs, int level) {
  for (int number = 1; number <= jobs; ++number) with(jobKey(number), level);
  // The current job counts from 0: 3 jobs store 2.
  return with("current_job", jobs - 1);
}

Save& Save::owning(int entries) {
  for (int tag = 0; tag < entries; ++tag) with(lifeKey(tag), 1);
  // All 75 entries would give 5, hence the cap at the last tier, 4.
  return with("current_bottom", std::min(entries / 15, 4));
}

Save& Save::with(const std::string& key, int value) {
  ints[key] = value;
  return *this;
}

void Save::writeTo(const std::filesystem::path& file) const {
  engine::SettingValues values{{"totalmoney", money},      {"pay", pay},    {"touch_pay", touchPay},
                               {"lottery_count", tickets}, {"is_first", 0}, {"is_intro", 0}};
  // Comes after the defaults so that a key set by the test overrides them.
  for (const auto& [key, value] : ints) values[key] = value;
  std::filesystem::remove(file);
  engine::backend::openSettingsFile(file)->write(values);
}
