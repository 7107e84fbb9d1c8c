/*
 * Exercises the preference store on real files in a temporary folder, then the static front to it
 * and the choice of the data folder. The tests write through one store object and read back
 * through another on the same path, which shows what reached the file. Others spoil the file first
 * and expect it to be moved aside, with one warning, and a fresh store to take its place. The
 * fixtures build on each other: the base one silences and clears the shared log, and the derived
 * ones also undo changes to the installed store or to the environment.
 */
#include "engine/store/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// Binary mode matters, as the result is compared byte for byte with a moved file. A file that
// cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends and can
  // be opened by the store right after.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A failed ASSERT leaves only this function, not the calling test, which goes on with the file as
// it is.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// Directory order is unspecified, so callers that need one particular file take the smallest path
// and not the first.
std::vector<fs::path> FilesWithPrefix(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // Must stay declared before file_, whose initializer uses the folder's path.
  TempFolder folder_;
  fs::path file_ = PreferenceStore::FileIn(folder_.Path());
};

TEST_F(PreferenceStoreTest, EmptyStoreServesTheGivenOrBuiltInDefaults) {
  PreferenceStore store(file_);
  ASSERT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("CLife"), 0);
  EXPECT_EQ(store.GetInt("CLife", 3), 3);
  EXPECT_EQ(store.GetFloat("Monster1Speed"), 0.0f);
  EXPECT_EQ(store.GetFloat("Monster1Speed", 5.0f), 5.0f);
  EXPECT_EQ(store.GetString("ActiveModernMap"), "");
  EXPECT_EQ(store.GetString("ActiveModernMap", "0"), "0");
}

TEST_F(PreferenceStoreTest, ValuesRoundTripExactlyAndLastAcrossReopen) {
  const std::string text = "\xe7\x8e\xa9\xe5\xae\xb6 one";  // Chinese and ASCII
  // The explicit length keeps the byte after the NUL. Built from the bare literal, the string
  // would be just "a".
  const std::string withNul("a\0b", 3);
  {
    PreferenceStore store(file_);
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetInt("score", 480);
    store.SetInt("score", 1480);  // overwrite
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("negative", -2.75e-3f);
    store.SetString("text", text);
    store.SetString("nul", withNul);
    store.SetString("empty", "");
    store.SetString("\xe5\xb1\xb1", "key in Chinese");
    EXPECT_EQ(store.GetInt("score"), 1480);  // seen by the next read
  }
  const PreferenceStore reopened(file_);
  // The default differs from the stored value, so a lost entry would show up as 1.
  EXPECT_EQ(reopened.GetInt("min", 1), INT_MIN);
  EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
  EXPECT_EQ(reopened.GetInt("score"), 1480);
  EXPECT_EQ(reopened.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(reopened.GetFloat("negative"), -2.75e-3f);
  EXPECT_EQ(reopened.GetString("text"), text);
  EXPECT_EQ(reopened.GetString("nul"), withNul);
  // A stored empty string is a value, not an absent one, so the reader's default must not replace
  // it.
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
  EXPECT_EQ(reopened.GetString("\xe5\xb1\xb1"), "key in Chinese");
  // Opening, writing and reopening a healthy file must not log a line.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PreferenceStoreTest, ACheckpointCarriesTheJournalIntoTheFileItself) {
  PreferenceStore store(file_);
  store.SetInt("coins", 7);
  const fs::path copy = folder_ / "copy.sqlite";
  // Copies the main file alone, without its journal, and reads the value from the copy. The result
  // thus shows what the file holds by itself, with -1 meaning the write is not there yet.
  const auto readCopy = [&] {
    std::error_code error;
    // Clears away the previous copy first: copy_file refuses an existing target, and leftover
    // journal files could be applied to the new copy.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy.string() + suffix, error);
    fs::copy_file(file_, copy);
    return PreferenceStore(copy).GetInt("coins", -1);
  };
  // The write is safe in the journal, but the file alone does not hold it yet.
  EXPECT_EQ(readCopy(), -1);
  EXPECT_TRUE(store.Checkpoint());
  EXPECT_EQ(readCopy(), 7);
  EXPECT_TRUE(PreferenceStore().Checkpoint());  // nothing to sync in memory
}

// Types are not converted, not even from 12 to 12.0 or from the text "12" to a number. A mismatch
// counts as no value, so the reader gets its default.
TEST_F(PreferenceStoreTest, ReadingWithAnotherTypeGivesTheReadersDefault) {
  PreferenceStore store(file_);
  store.SetInt("i", 12);
  store.SetFloat("f", 5.0f);  // a whole float stays a float
  store.SetString("s", "12");
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
  // A later write of another type replaces the value and its type.
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(PreferenceStoreTest, DamagedFilesAreSetAsideAndDefaultsServed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
  };
  // The cases range from bytes that are no database at all to a valid database with other tables
  // and a real store cut in half.
  const Case cases[] = {
      {"random bytes",
       [](const fs::path& file) {
         // A fixed seed makes the same noise in each run.
         std::mt19937 bytes(7);
         std::string noise(8192, '\0');
         for (char& c : noise) c = static_cast<char>(bytes());
         WriteBytes(file, noise);
       }},
      {"text file", [](const fs::path& file) { WriteBytes(file, "{\"CLife\": 3}\n"); }},
      {"database of another program",
       [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE scores(name TEXT, points INTEGER);"
                "INSERT INTO scores VALUES('x', 1);");
       }},
      {"truncated store",
       [](const fs::path& file) {
         {
           PreferenceStore store(file);
           // 400 texts of 300 bytes make about 120000 bytes, so halving the file cuts into stored
           // data. The inner block closes the store before the file is cut.
           for (int i = 0; i < 400; ++i) {
             store.SetString("key" + std::to_string(i), std::string(300, char('a' + i % 26)));
           }
         }
         fs::resize_file(file, fs::file_size(file) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = PreferenceStore::FileIn(folder.Path());
    c.spoil(file);
    // Taken before the store opens the path, since the file found there afterwards is a new one.
    const std::string damagedBytes = ReadBytes(file);
    Log::Clear();

    PreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("CLife", 3), 3);
    EXPECT_EQ(store.GetString("key1", "none"), "none");

    const std::vector<fs::path> aside = FilesWithPrefix(folder.Path(), "prefs.sqlite.damaged-");
    ASSERT_FALSE(aside.empty());
    // A journal file moved along has the same name plus a suffix. A name sorts before any longer
    // name that starts with it, so the smallest path is the database itself.
    const fs::path moved = *std::min_element(aside.begin(), aside.end());
    EXPECT_EQ(ReadBytes(moved), damagedBytes);
    const std::vector<Log::Entry> lines = Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    const Log::Entry& line = lines.front();
    EXPECT_EQ(line.level, LogLevel::Warning);
    // The space after the path is needed: the moved file's path begins with the original path, so
    // without it the new name alone would satisfy this check.
    EXPECT_NE(line.text.find(file.string() + " "), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(moved.string()), std::string::npos) << line.text;

    // The replacement store must take writes as well, not just serve defaults.
    store.SetInt("CLife", 2);
    EXPECT_EQ(store.GetInt("CLife", 3), 2);
  }
}

TEST_F(PreferenceStoreTest, JournalFilesMoveWithAForeignDatabase) {
  // Another program keeps its WAL database open, so its -wal and -shm files stay beside it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "PRAGMA journal_mode = WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Makes sure the setup worked: without a journal beside the database, the test below would have
  // nothing to move.
  ASSERT_TRUE(fs::exists(file_.string() + "-wal"));
  {
    PreferenceStore store(file_);
    store.SetInt("k", 1);
  }
  sqlite3_close(other);
  const std::vector<fs::path> aside = FilesWithPrefix(folder_.Path(), "prefs.sqlite.damaged-");
  // The database, its -wal and its -shm file, each kept under the same new base name so that they
  // still belong together.
  ASSERT_EQ(aside.size(), 3u);
  const std::string moved = std::min_element(aside.begin(), aside.end())->string();
  EXPECT_TRUE(fs::exists(moved + "-wal"));
  EXPECT_TRUE(fs::exists(moved + "-shm"));
  EXPECT_EQ(PreferenceStore(file_).GetInt("k"), 1);
}

// Each round puts a new unreadable file in the same place, the second over the store created by
// the first. Both rounds usually fall within one second, so a name built from the time alone would
// clash and leave only one copy.
TEST_F(PreferenceStoreTest, SecondDamageInTheSameSecondKeepsBothCopies) {
  for (int round = 0; round < 2; ++round) {
    WriteBytes(file_, "not a database " + std::to_string(round));
    PreferenceStore store(file_);
  }
  EXPECT_EQ(FilesWithPrefix(folder_.Path(), "prefs.sqlite.damaged-").size(), 2u);
}

TEST_F(PreferenceStoreTest, UnreachableFolderFallsBackToMemory) {
  // The parent folder does not exist, so no file can be created there. The store still works, but
  // its values last only as long as the object.
  PreferenceStore store(folder_ / "missing" / "prefs.sqlite");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(Log::Contains("kept in memory only"));
  store.SetInt("k", 4);
  EXPECT_EQ(store.GetInt("k"), 4);
}

class PrefsTest : public PreferenceStoreTest {
 protected:
  void TearDown() override {
    // Prefs refers to the store by address, and the stores in these tests are locals that are
    // already destroyed here. Removing the pointer keeps later calls from reaching a dead object.
    Prefs::Install(nullptr);
    PreferenceStoreTest::TearDown();
  }
};

TEST_F(PrefsTest, ForwardsToTheInstalledStore) {
  PreferenceStore store(file_);
  Prefs::Install(&store);
  Prefs::SetInt("CCoin", 7);
  Prefs::SetFloat("speed", 1.5f);
  Prefs::SetString("ActiveModernMap", "1");
  EXPECT_EQ(store.GetInt("CCoin"), 7);
  EXPECT_EQ(Prefs::GetFloat("speed"), 1.5f);
  // The stored "1" must win over the default "0" given by the reader.
  EXPECT_EQ(Prefs::GetString("ActiveModernMap", "0"), "1");
  EXPECT_EQ(Prefs::GetInt("missing", 3), 3);
  EXPECT_EQ(Prefs::Installed(), &store);
}

// Without an installed store, Prefs still remembers values within the process. The five calls
// before the count must together produce a single warning.
TEST_F(PrefsTest, WithoutAStoreWritesStayInMemoryAndWarnOnce) {
  Prefs::Install(nullptr);
  EXPECT_EQ(Prefs::GetInt("CLife", 3), 3);
  Prefs::SetInt("CLife", 1);
  Prefs::SetString("name", "x");
  EXPECT_EQ(Prefs::GetInt("CLife", 3), 1);
  EXPECT_EQ(Prefs::GetString("name"), "x");
  std::size_t warnings = 0;
  for (const Log::Entry& entry : Log::Lines()) {
    // The comparison is a bool, so each matching line adds one.
    warnings += entry.text.find("no preference store installed") != std::string::npos;
  }
  EXPECT_EQ(warnings, 1u);
  // Memory-only writes are not carried into a store installed later.
  PreferenceStore store(file_);
  Prefs::Install(&store);
  // The value 1 written earlier lived in memory only, so the new store answers with the default 3.
  EXPECT_EQ(Prefs::GetInt("CLife", 3), 3);
}

class DataFolderTest : public PreferenceStoreTest {
 protected:
  void SetUp() override {
    PreferenceStoreTest::SetUp();
    Remember("XDG_DATA_HOME");
    Remember("HOME");
  }
  // Restores the variables before the base class cleans up. A variable that was not set is removed
  // again, since setting it to an empty string would not be the same state.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    PreferenceStoreTest::TearDown();
  }
  // Copies the value at once, because a later setenv may invalidate the pointer that getenv
  // returned. No value at all is recorded as nullopt, apart from an empty one.
  void Remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, ChoosesOverrideThenXdgThenHomeAndCreatesIt) {
  const fs::path home = folder_ / "home";
  const fs::path xdg = folder_ / "xdg";
  // Both variables point into the temporary folder, so the folders created by this test stay out
  // of the user's real home.
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", xdg.c_str(), 1);

  const fs::path chosen = folder_ / "chosen" / "deeper";
  // The override is used exactly as given, without the program's subfolder, and wins although both
  // variables are set. Its missing parent folder is created too.
  EXPECT_EQ(DataFolder::Resolve(chosen), chosen);
  EXPECT_TRUE(fs::is_directory(chosen));

  EXPECT_EQ(DataFolder::Resolve(std::nullopt), xdg / "pepperloft");
  EXPECT_TRUE(fs::is_directory(xdg / "pepperloft"));

  // An empty or relative XDG_DATA_HOME counts as not set, so the choice falls through to HOME,
  // just as when the variable is removed below.
  for (const char* ignored : {"", "relative/path"}) {
    setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), home / ".local" / "share" / "pepperloft");
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataFolder::Resolve(std::nullopt), home / ".local" / "share" / "pepperloft");
  EXPECT_TRUE(fs::is_directory(home / ".local" / "share" / "pepperloft"));
}

}  // namespace
}  // namespace engine
