// A folder that lasts for one test, and saves as other programs see them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Settings.h"

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& content);

// A connection of the test's own to a save, which may be in use by the game.
class Sql {
 public:
  explicit Sql(const std::filesystem::path& file);

  // The first value of the last row, as text; empty if there is none. Throws on an error.
  std::string operator()(const std::string& statements) const;
  std::string valueOf(const std::string& key) const {
    return (*this)("SELECT value FROM settings WHERE key = '" + key + "'");
  }

 private:
  std::shared_ptr<struct sqlite3> database_;
};
