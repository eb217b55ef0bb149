// The key-value settings: read from memory, and written to their file a frame at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int64_t, double, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

class SettingsFile {
 public:
  virtual ~SettingsFile() = default;

  virtual SettingValues read() = 0;
  // Writes all of them or none, and then throws std::runtime_error.
  virtual void write(const SettingValues& values) = 0;
};

class Settings {
 public:
  explicit Settings(std::unique_ptr<SettingsFile> file);

  // A value that is absent, or of another type, reads as the fallback.
  bool getBool(std::string_view key, bool fallback);
  int getInt(std::string_view key, int fallback);
  double getDouble(std::string_view key, double fallback);
  std::string getText(std::string_view key, std::string fallback);

  void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
  void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
  void setDouble(std::string_view key, double value) { set(key, value); }
  void setText(std::string_view key, std::string value) { set(key, std::move(value)); }

  // Logs that the stored value makes no sense; only the first time for each key.
  void reportDamaged(std::string_view key);

  // Writes what has changed. After a failure the changes are kept and tried again a little later.
  void commit();
  // The last commit, which tries harder. Answers whether everything is on disk.
  bool flush();

 private:
  template <typename T>
  const T* find(std::string_view key);
  void set(std::string_view key, SettingValue value);
  bool tryToWrite();

  std::unique_ptr<SettingsFile> file_;
  SettingValues values_;
  SettingValues unwritten_;
  std::set<std::string, std::less<>> reported_;
  bool failing_ = false;
  int commitsToSkip_ = 0;
};

}  // namespace engine
