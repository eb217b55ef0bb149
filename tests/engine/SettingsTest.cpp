/*
 * Checks how settings reach the save file and what happens when that file is damaged, locked or of
 * the wrong kind. The tests change settings through the engine, let frames or a stop write them,
 * and look at the file through a second SQLite connection. What the engine reports is fetched with
 * takeProblems(), which also empties the list, so each check covers just the time since the one
 * before.
 */
#include "engine/backend/SqliteFile.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Saves = EngineTest;

TEST_F(Saves, AFramesWritesReachTheDiskTogetherWithTheirTypes) {
  startEngine();
  const Sql sql(options.save);
  settings().setBool("a", true);
  settings().setInt("b", -7);
  settings().setDouble("c", 3);
  // The quote and the comment mark would break a statement that had the text pasted into it; they
  // must come back unchanged.
  settings().setText("d", "007'; --");
  // The second connection sees nothing yet: setting a value only notes it, and the frame writes
  // all four together.
  EXPECT_EQ(sql("SELECT count(*) FROM settings"), "0");
  frames(1);
  EXPECT_EQ(sql("SELECT group_concat(typeof(value)) FROM settings"), "integer,integer,real,text");
  EXPECT_EQ(sql("PRAGMA journal_mode"), "wal");

  // No frame follows this one, so it is the stop that has to write it. The restart then reads from
  // disk, not from memory.
  settings().setInt("b", 8);
  stopEngine();
  startEngine();
  EXPECT_TRUE(settings().getBool("a", false));
  EXPECT_EQ(settings().getInt("b", 0), 8);
  EXPECT_EQ(settings().getDouble("c", 0), 3);
  EXPECT_EQ(settings().getText("d", ""), "007'; --");
}

// What a purchase rests on: its price, its level and its income are written in one frame.
TEST_F(Saves, AFrameThatFailsHalfwayLeavesNoneOfItsWritesOnDisk) {
  startEngine();
  const Sql sql(options.save);
  // The last of the three keys in their order, which is the order in which they are written.
  sql("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'pay' "
      "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
  // Set out of order on purpose of the check: they are written as level, money, pay, so two
  // inserts succeed before the trigger refuses the third. A count of 0 shows that those two were
  // rolled back.
  settings().setText("money", "100");
  settings().setInt("level", 2);
  settings().setDouble("pay", 7);
  frames(1);
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("the disk is full")));
  EXPECT_EQ(sql("SELECT count(*) FROM settings"), "0");

  sql("DROP TRIGGER refuse");
  // Nothing is set again here. The three values must have been kept after the failure and written
  // by a later attempt; pay shows as 7.0 because it is stored as a real.
  wait(1);
  EXPECT_EQ(sql("SELECT group_concat(entry) FROM "
                "(SELECT key || '=' || value AS entry FROM settings ORDER BY key)"),
            "level=2,money=100,pay=7.0");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("written again")));
}

// The table is filled before the engine starts, with values that a lenient reader would convert.
// 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits. Six reads go wrong, but on four
// keys, so there are four problems.
TEST_F(Saves, AValueOfTheWrongTypeReadsAsTheDefault) {
  Sql(options.save)(
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
      "INSERT INTO settings VALUES ('text', '1'), ('int', 1), ('huge', 4294967297), ('blob', "
      "x'01')");
  startEngine();
  EXPECT_EQ(settings().getInt("text", 5), 5);
  EXPECT_FALSE(settings().getBool("text", false));
  EXPECT_EQ(settings().getDouble("int", 5), 5);
  EXPECT_EQ(settings().getText("int", "x"), "x");
  EXPECT_EQ(settings().getInt("huge", 5), 5);
  EXPECT_EQ(settings().getText("blob", "x"), "x");
  EXPECT_THAT(takeProblems(), SizeIs(4)) << "one line for each key";
}

TEST_F(Saves, AnUnusableFileIsSetAsideWholeAndNeverOverAnEarlierOne) {
  startEngine();
  // A thousand keys make the file longer than the 8192 bytes that some of the damaged copies below
  // keep of it.
  for (int i = 0; i < 1000; ++i) settings().setInt("key" + std::to_string(i), 1);
  stopEngine();
  // Read after the stop, because in WAL mode the newest writes can sit in the journal beside the
  // file while it is open.
  const std::string sound = readFile(options.save);
  Sql(folder / "foreign.db")("CREATE TABLE Settings(key TEXT PRIMARY KEY, value TEXT)");
  const std::vector<std::string> files{
      "x",
      std::string(8192, 'g'),
      sound.substr(0, 8192),
      sound.substr(0, sound.size() - 100),
      sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff'),
      readFile(folder / "foreign.db"),
  };

  // Each content must be set aside and replaced by a new save that works: key1 is gone even where
  // the damaged copy still held it, and a value written now is found on disk.
  for (const std::string& content : files) {
    writeFile(options.save, content);
    startEngine();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("starts anew")));
    EXPECT_EQ(settings().getInt("key1", 0), 0);
    settings().setInt("key1", 2);
    stopEngine();
    EXPECT_EQ(Sql(options.save).valueOf("key1"), "2");
  }
  // The first file set aside has no number and the second ends in -2, so index 5 is found in
  // save.db.damaged-6. Comparing inside EXPECT_TRUE keeps kilobytes of binary out of a failure
  // message.
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_TRUE(readFile(folder / ("save.db.damaged" +
                                   (i == 0 ? "" : "-" + std::to_string(i + 1)))) == files[i])
        << i;
  }

  // Its journal goes with it.
  writeFile(options.save, "x");
  writeFile(folder / "save.db-wal", "a journal");
  startEngine();
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("starts anew")));
  stopEngine();
  // Six files are aside already, so this one is number 7. The journal takes the same new name
  // before its -wal, which keeps the pair together.
  const std::string aside = "save.db.damaged-" + std::to_string(files.size() + 1);
  EXPECT_EQ(readFile(folder / aside), "x");
  EXPECT_EQ(readFile(folder / (aside + "-wal")), "a journal");
}

// SQLite takes a file of no bytes for a new database, so an emptied save would otherwise pass
// without a word.
TEST_F(Saves, AnEmptiedFileIsReported) {
  writeFile(options.save, "");
  startEngine();
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("is empty")));
}

TEST_F(Saves, OneInUseOrOutOfReachIsRefusedAndLeftAlone) {
  // Answers the message of the refusal, or "opened" if there was none, so that one call shows
  // either outcome.
  const auto refusal = [](const std::filesystem::path& path) -> std::string {
    try {
      backend::openSettingsFile(path);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "opened";
  };
  startEngine();
  // The running engine holds the save under its own name; the link must be recognised as the same
  // file. Once the engine stops, the same link opens.
  std::filesystem::create_symlink(options.save, folder / "link.db");
  EXPECT_THAT(refusal(folder / "link.db"), HasSubstr("another copy"));
  EXPECT_THAT(refusal(options.save / "below-a-file.db"), HasSubstr("cannot open the save"));
  EXPECT_THAT(refusal(folder / "."), HasSubstr("cannot open the save"));
  stopEngine();
  EXPECT_EQ(refusal(folder / "link.db"), "opened");

  // File modes do not bind root, but a write version from the future does.
  constexpr int kWriteVersionOffset = 18;
  // Only this byte changes, so the file stays readable but SQLite will not write to it. It has to
  // be refused, not set aside as damaged.
  writeFile(options.save, readFile(options.save).replace(kWriteVersionOffset, 1, "\x09"));
  EXPECT_THAT(refusal(options.save), HasSubstr("read-only"));
}

TEST_F(Saves, AFailedWriteIsReportedOnceAndTriedAgain) {
  startEngine();
  const Sql other(options.save);
  // Takes SQLite's write lock, so the engine's writes fail until the rollback. Several attempts
  // fit into the three seconds, yet one problem is expected.
  other("BEGIN IMMEDIATE");
  settings().setInt("first", 1);
  wait(3);
  settings().setInt("second", 2);
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("cannot write the save")));
  other("ROLLBACK");
  wait(1);
  // 1 + 2 = 3: both the value that failed and the one set while the lock was held have arrived.
  EXPECT_EQ(other("SELECT sum(value) FROM settings"), "3");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("written again")));

  other("BEGIN IMMEDIATE");
  wait(1);
  EXPECT_THAT(takeProblems(), IsEmpty()) << "frames that change nothing write nothing";
  settings().setInt("third", 3);
  // The lock is still held, so the last attempt fails as well, and finish() has to say so by
  // answering false.
  EXPECT_FALSE(harness->engine().finish());
  EXPECT_THAT(takeProblems().back(), HasSubstr("could not be saved"));
  harness.reset();
}

}  // namespace
