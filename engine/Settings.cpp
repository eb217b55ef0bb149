/*
 * Serves reads from values_, which is loaded once, and gathers changes in unwritten_ until a
 * commit or flush writes them as one batch. A failed write keeps the batch, so later changes join
 * it and the newest value for a key wins. Failures and damaged values are logged once rather than
 * on every attempt.
 */
#include "engine/Settings.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kCommitsBetweenRetries = 30;
constexpr int kFlushAttempts = 10;
constexpr std::chrono::milliseconds kFlushPause{100};

}  // namespace

// The values are read through file_, so file_ must stay declared before values_.
Settings::Settings(std::unique_ptr<SettingsFile> file)
    : file_(std::move(file)), values_(file_->read()) {}

template <typename T>
const T* Settings::find(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&entry->second);
  if (value == nullptr) reportDamaged(key);
  return value;
}

bool Settings::getBool(std::string_view key, bool fallback) {
  const auto* value = find<std::int64_t>(key);
  return value != nullptr ? *value != 0 : fallback;
}

int Settings::getInt(std::string_view key, int fallback) {
  const auto* value = find<std::int64_t>(key);
  if (value == nullptr) return fallback;
  // With a 32-bit int, a stored 2147483648 does not fit, so it is reported and the fallback
  // returned.
  if (std::in_range<int>(*value)) return static_cast<int>(*value);
  reportDamaged(key);
  return fallback;
}

double Settings::getDouble(std::string_view key, double fallback) {
  const auto* value = find<double>(key);
  return value != nullptr ? *value : fallback;
}

std::string Settings::getText(std::string_view key, std::string fallback) {
  const auto* value = find<std::string>(key);
  if (value == nullptr) return fallback;
  return *value;
}

void Settings::set(std::string_view key, SettingValue value) {
  values_.insert_or_assign(std::string(key), value);
  unwritten_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::reportDamaged(std::string_view key) {
  const auto entry = values_.find(key);
  // The key goes into reported_ only if it has a value, so an absent one is neither logged nor
  // marked.
  if (entry == values_.end() || !reported_.emplace(key).second) return;
  std::visit(
      [key](const auto& value) {
        log::problem("damaged value in the save: {} = \"{}\"", key, value);
      },
      entry->second);
}

void Settings::commit() {
  if (commitsToSkip_ > 0) {
    --commitsToSkip_;
  } else if (!tryToWrite()) {
    // After a failure the next 30 commits only count down, and the 31st tries again.
    commitsToSkip_ = kCommitsBetweenRetries;
  }
}

bool Settings::flush() {
  // Ignores the countdown. Ten failures block the calling thread for at least a second.
  for (int attempt = 0; attempt < kFlushAttempts; ++attempt) {
    if (tryToWrite()) return true;
    std::this_thread::sleep_for(kFlushPause);
  }
  log::problem("the latest progress could not be saved");
  return false;
}

bool Settings::tryToWrite() {
  if (unwritten_.empty()) return true;
  try {
    file_->write(unwritten_);
  } catch (const std::runtime_error& error) {
    // failing_ changes only when the outcome does, so a run of failures logs one line and the
    // recovery another.
    if (!std::exchange(failing_, true)) log::problem("{}; trying again", error.what());
    return false;
  }
  unwritten_.clear();
  if (std::exchange(failing_, false)) log::problem("the save is being written again");
  return true;
}

}  // namespace engine
