/*
 * Checks the analytics rows from the moment an event is sent to the moment it is read back and
 * printed. Events go out through static calls, land in the database of whichever store is
 * installed in Prefs, and come back through Analytics::Rows() as kind, name and parameter text. A
 * test that sends events therefore needs a StoreFolder alive first, and reopening that folder
 * stands for the next run of the game. The formatting test needs no store, since it builds its
 * rows by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "scene/ServiceTuning.h"
#include "services/Analytics.h"
#include "services/AnalyticsEvents.h"
#include "services/ServiceDatabase.h"
#include "tests/support/TempFolder.h"

namespace {

using Status = Analytics::ProgressionStatus;

/// A store in a temporary folder, installed for the test.
class StoreFolder {
 public:
  StoreFolder() { Open(); }
  // Prefs holds a plain pointer to the store, so it is cleared here, before the members are
  // destroyed.
  ~StoreFolder() { engine::Prefs::Install(nullptr); }
  void Open() {
    // The order matters: Prefs lets go of the old store before it is destroyed, and the old store
    // is gone before a new one opens the same file. Building the new one first would have two
    // stores on one file for a moment.
    engine::Prefs::Install(nullptr);
    store_.reset();
    store_ =
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::FileIn(folder_.Path()));
    engine::Prefs::Install(store_.get());
  }

 private:
  // Declared before the store so that it is destroyed after it: the store is gone before its
  // folder is.
  engine::testing::TempFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST(Analytics, TheGamesEventsCarryTheirNamesAndParametersExactly) {
  struct Case {
    // A function rather than a sent event, because the call has to wait until the loop has
    // installed that case's own store.
    std::function<void()> send;
    const char* kind;
    const char* name;
    const char* params;
  };
  // The trailing space in "GameOver_Classic " and the leading one in " Torvel" belong to the
  // names, and trimming them would fail the comparison. The parameters are compared as text, so
  // their key order counts too: "level" stands before "map" although the call passes the map
  // first.
  const Case cases[] = {
      {[] { AnalyticsEvents::GameOverClassic(3, "3-2"); }, "event", "GameOver_Classic ",
       R"({"level":"3-2","map":"3"})"},
      {[] { AnalyticsEvents::GameOverMode("Troll", "Troll 4"); }, "event", "GameOver_Troll",
       R"({"level":"Troll 4"})"},
      {[] { AnalyticsEvents::CompletedLevel("Classic", 2, "1-4"); }, "event", "completed_level",
       R"({"classic_map":2,"level":"1-4","mode":"Classic"})"},
      {[] { AnalyticsEvents::Progression(Status::Complete, "Modern", 13); }, "progression",
       "Complete", R"({"progression01":"Modern","progression02":"Level_13","status":"Complete"})"},
      {[] { AnalyticsEvents::Progression(Status::Fail, "Classic", 2); }, "progression", "Fail",
       R"({"progression01":"Classic","progression02":"Level_2","status":"Fail"})"},
      {[] { Analytics::ScreenView(AnalyticsEvents::kStartScreen); }, "screen", " Torvel", "{}"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so the row just sent is the only one and sits at index 0.
    StoreFolder store;
    c.send();
    std::vector<Analytics::Row> rows = Analytics::Rows();
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0].kind, c.kind);
    EXPECT_EQ(rows[0].name, c.name);
    EXPECT_EQ(rows[0].params, c.params) << c.name;
  }
}

TEST(Analytics, RowsStayInTheStoresDatabaseAcrossRunsAndPrintBack) {
  StoreFolder store;
  AnalyticsEvents::GameOverClassic(1, "1-1");
  Analytics::AdEvent(Analytics::AdAction::Show, Analytics::AdType::RewardedVideo, "house",
                     "Rewarded_Event_True");
  // Reopens the same folder, so the two rows sent so far must come from the file; with the one
  // sent next that makes three.
  store.Open();  // the next run
  AnalyticsEvents::VideoShow();
  std::vector<Analytics::Row> rows = Analytics::Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "GameOver_Classic ");
  EXPECT_EQ(rows[2].name, "video_show");
  // Not strictly less: events sent in quick succession can share a millisecond.
  EXPECT_LE(rows[0].atMs, rows[2].atMs);
  // Milliseconds since 1970, where this bound falls in September 2020. A time in seconds or one
  // counted from the start of the process would be far below it.
  EXPECT_GT(rows[0].atMs, 1'600'000'000'000) << "a real time";

  // The printed line quotes the name so its trailing space shows; the JSON line parses back.
  std::string line = Analytics::FormatLine(rows[0]);
  EXPECT_NE(line.find(" event \"GameOver_Classic \" {\"level\":\"1-1\",\"map\":\"1\"}"),
            std::string::npos)
      << line;
  nlohmann::json json = nlohmann::json::parse(Analytics::FormatJson(rows[1]));
  EXPECT_EQ(json["kind"], "ad");
  EXPECT_EQ(json["params"]["placement"], "Rewarded_Event_True");
  // The time itself changes with each run, so only its length is compared: 24 characters, with
  // milliseconds and the closing Z.
  EXPECT_EQ(json["time"].get<std::string>().size(), std::string("2026-12-25T04:30:00.123Z").size());
}

TEST(Analytics, AJsonLineCarriesReadableParametersAsJsonAndDamagedOnesAsText) {
  struct Case {
    const char* name;
    std::string params;
    bool asObject;
  };
  // The last two damaged cases are made of sound pieces: one has a complete object followed by
  // another, the other 300 properly closed arrays. A check that only looked at the start, or only
  // for balanced brackets, would let them through as JSON.
  const Case cases[] = {
      {"as the game keeps them", R"({"level":"1-1","map":"1"})", true},
      {"cut short", R"({"level":"1-)", false},
      {"a second value after them", R"({"level":"1-1"} {})", false},
      {"nested beyond the reader's bound", std::string(300, '[') + std::string(300, ']'), false},
  };
  for (const Case& c : cases) {
    const Analytics::Row row{7, 1'766'637'000'123, "event", "GameOver_Classic ", c.params};
    const std::string line = Analytics::FormatJson(row);
    // With exceptions off, a line that does not parse gives a discarded value, which is not an
    // object, so the next check fails and prints the line instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(json.is_object()) << c.name << ": " << line;
    EXPECT_EQ(json["name"], "GameOver_Classic ") << c.name;
    if (c.asObject) {
      EXPECT_EQ(json["params"]["level"], "1-1") << c.name;
    } else {
      EXPECT_EQ(json["params"], c.params) << c.name << ": the damaged text, as a text";
    }
  }
}

TEST(Analytics, TheTableKeepsTheNewestEventsOnly) {
  StoreFolder store;
  // With room for three rows, sending levels 1 to 5 drops 1 and 2 and leaves 3, 4 and 5, oldest
  // first.
  Analytics::KeepNewest(3);
  for (int level = 1; level <= 5; ++level) {
    AnalyticsEvents::Progression(Status::Start, "Troll", level);
  }
  // The limit is set by a static call and outlives this store. It is put back before the first
  // ASSERT, which would leave the test early and pass the small limit on to later tests.
  Analytics::KeepNewest(ServiceTuning::kKeptAnalyticsRows);
  std::vector<Analytics::Row> rows = Analytics::Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(rows[0].params.find("Level_3"), std::string::npos);
  EXPECT_NE(rows[2].params.find("Level_5"), std::string::npos);
}

TEST(Analytics, TextsThatAreNotUtf8AreKeptReadable) {
  StoreFolder store;
  // The byte 0xFF never occurs in UTF-8, and the JSON library refuses it both when writing, by
  // default, and when parsing. The row must still be written, with parameters that parse.
  AnalyticsEvents::GameOverMode("Modern", std::string("bad \xff byte"));
  std::vector<Analytics::Row> rows = Analytics::Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(nlohmann::json::parse(rows[0].params, nullptr, false).is_discarded());
}

// A level start writes an event: on the store's file it must not wait for a disk sync (the
// store's own writes do not either; its checkpoints sync).
TEST(Analytics, EventsOnTheStoresFileWaitForTheStoresCheckpointsNotTheDisk) {
  StoreFolder store;
  AnalyticsEvents::Progression(Status::Start, "Modern", 3);
  ServiceStatement journal(ServiceDatabase::Handle(), "PRAGMA journal_mode");
  ASSERT_TRUE(journal.Step());
  EXPECT_EQ(journal.Text(0), "wal");
  // SQLite keeps this setting per connection, so it has to be asked on the services' own handle.
  // With a write-ahead log, NORMAL leaves syncing to the checkpoints, while FULL would sync at
  // each commit.
  ServiceStatement sync(ServiceDatabase::Handle(), "PRAGMA synchronous");
  ASSERT_TRUE(sync.Step());
  EXPECT_EQ(sync.Integer(0), 1) << "NORMAL, as the store's own connection";
  ASSERT_EQ(Analytics::Rows().size(), 1u);
}

}  // namespace
