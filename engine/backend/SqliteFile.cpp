#include "engine/backend/SqliteFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/backend/Handle.h"

namespace engine::backend {
namespace {

namespace fs = std::filesystem;

using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

constexpr int kSmallestPage = 512;
constexpr int kPatienceAtOpeningMs = 2000;

// The file's content is at fault, rather than the disk, its permissions or another program.
struct Unusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A lock on the file that ends with the process, however it ends. It is of another kind than
// SQLite's own, so other programs can still read the save while the game runs.
class Claim {
 public:
  explicit Claim(const fs::path& path)
      : descriptor_(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644)) {
    if (descriptor_ < 0) throw std::runtime_error(std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor_);
      throw std::runtime_error("it is in use by another copy of the game that is already running");
    }
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  ~Claim() { close(descriptor_); }

 private:
  int descriptor_;
};

fs::path withSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// SQLite takes the shortest stumps for empty databases, and would write over them.
void rejectStump(const fs::path& path) {
  const std::uintmax_t size = fs::file_size(path);
  const fs::path journal = withSuffix(path, "-wal");
  const bool onlyJournalLeft = size == 0 && fs::exists(journal) && fs::file_size(journal) > 0;
  if (size % kSmallestPage != 0 || onlyJournalLeft) throw Unusable("it is not a whole database");
}

fs::path setAside(const fs::path& path) {
  fs::path aside = withSuffix(path, ".damaged");
  for (int copy = 2; fs::exists(aside); ++copy) {
    aside = withSuffix(path, fmt::format(".damaged-{}", copy));
  }
  for (const std::string_view suffix : {"-wal", "-shm", "-journal", ""}) {
    const fs::path file = withSuffix(path, suffix);
    if (fs::exists(file)) fs::rename(file, withSuffix(aside, suffix));
  }
  return aside;
}

std::string textAt(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

int bindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, double value) {
  return sqlite3_bind_double(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
}

class SqliteFile final : public SettingsFile {
 public:
  explicit SqliteFile(fs::path path) : path_(std::move(path)), claim_(path_) {
    rejectStump(path_);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(opened);
    check(status);
    // Before any reading, which would leave read-only files of SQLite's own beside it.
    requireWritable();

    // Nothing is written until the file is known to be sound, not even by closing it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, kPatienceAtOpeningMs);
    verify();
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // From here on a frame never waits for another program's lock.
    sqlite3_busy_timeout(opened, 0);
  }

  SettingValues read() override {
    SettingValues values;
    const Statement rows = prepare("SELECT key, value FROM settings");
    while (step(rows)) {
      sqlite3_stmt* const row = rows.get();
      const std::string key = textAt(row, 0);
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: values[key] = std::int64_t{sqlite3_column_int64(row, 1)}; break;
        case SQLITE_FLOAT: values[key] = sqlite3_column_double(row, 1); break;
        case SQLITE_TEXT: values[key] = textAt(row, 1); break;
        default: log::problem("damaged value in the save: {} is neither a number nor text", key);
      }
    }
    return values;
  }

  void write(const SettingValues& values) override {
    try {
      execute("BEGIN IMMEDIATE");
      const Statement insert =
          prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
      for (const auto& [key, value] : values) {
        check(bindValue(insert.get(), 1, key));
        std::visit([&](const auto& held) { check(bindValue(insert.get(), 2, held)); }, value);
        step(insert);
        sqlite3_reset(insert.get());
      }
      execute("COMMIT");
    } catch (const std::runtime_error& error) {
      sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw std::runtime_error(
          fmt::format("cannot write the save {}: {}", path_.string(), error.what()));
    }
  }

 private:
  void verify() {
    if (firstValue("PRAGMA integrity_check(1)") != "ok") throw Unusable("it is corrupt");
    // Any other shape of table would refuse our rows, or change their types.
    const std::string columns = firstValue(
        "SELECT group_concat(lower(name || ':' || type || ':' || pk), ' ') "
        "FROM pragma_table_info('settings')");
    if (!columns.empty() && columns != "key:text:1 value::0") throw Unusable("it is not a save");
    // The header, which has been read by now, can forbid writing as well.
    requireWritable();
  }

  void requireWritable() const {
    if (sqlite3_db_readonly(database_.get(), "main") != 0)
      throw std::runtime_error("it is read-only, and cannot be written");
  }

  std::string firstValue(const char* sql) {
    const Statement rows = prepare(sql);
    return step(rows) ? textAt(rows.get(), 0) : "";
  }

  void check(int status) const {
    if (status == SQLITE_OK) return;
    const char* const reason = sqlite3_errmsg(database_.get());
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR) {
      throw Unusable(reason);
    }
    throw std::runtime_error(reason);
  }

  void execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
  }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  // Answers whether there is a row to read.
  bool step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
    return status == SQLITE_ROW;
  }

  fs::path path_;
  // Before the database, to be closed after it: closing any descriptor drops SQLite's locks.
  Claim claim_;
  Handle<sqlite3, sqlite3_close> database_;
};

std::unique_ptr<SettingsFile> openOrSetAside(const fs::path& path) {
  try {
    const bool emptied = fs::is_regular_file(path) && fs::is_empty(path);
    auto file = std::make_unique<SqliteFile>(path);
    if (emptied) log::problem("the save {} is empty, and the game starts anew", path.string());
    return file;
  } catch (const Unusable& fault) {
    log::problem("the save {} cannot be used ({}); it is kept as {}, and the game starts anew",
                 path.string(), fault.what(), setAside(path).string());
  }
  return std::make_unique<SqliteFile>(path);
}

}  // namespace

std::unique_ptr<SettingsFile> openSettingsFile(const fs::path& path) {
  const auto failure = [&path](std::string_view reason) {
    return std::runtime_error(fmt::format("cannot open the save {}: {}", path.string(), reason));
  };
  try {
    // The real file, so that a link to it is neither set aside nor parted from its journal.
    const fs::path file = fs::weakly_canonical(fs::absolute(path));
    fs::create_directories(file.parent_path());
    return openOrSetAside(file);
  } catch (const fs::filesystem_error& error) {
    throw failure(error.code().message());
  } catch (const std::runtime_error& error) {
    throw failure(error.what());
  }
}

}  // namespace engine::backend
