/*
 * Gives tests a folder of their own, whole-file reading and writing, and direct SQL on a save. The
 * folder lives exactly as long as its object, and goes with all it contains.
 */
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "lustrance-XXXXXX";
  // mkdtemp fills in the X's in place, so the path is taken from the pattern afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& file) {
  std::ostringstream content;
  // A file that cannot be opened reads as empty.
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary) << content;
}

Sql::Sql(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  sqlite3_open(file.c_str(), &opened);
  database_.reset(opened, sqlite3_close);
  // Waits up to 5 seconds for a lock held by another connection before failing.
  sqlite3_busy_timeout(opened, 5000);
}

std::string Sql::operator()(const std::string& statements) const {
  std::string last;
  const auto note = [](void* into, int /*columns*/, char** values, char** /*names*/) {
    *static_cast<std::string*>(into) = *values != nullptr ? *values : "";
    // Anything but 0 would abort the query.
    return 0;
  };
  if (sqlite3_exec(database_.get(), statements.c_str(), note, &last, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database_.get()));
  }
  return last;
}
