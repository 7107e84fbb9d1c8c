/*
 * Runs the whole remote configuration chain against a local HTTP server or a file: fetch, copy
 * into GameConfig, rebuild the reminders, then activate what was fetched. Because the copy comes
 * before the activation, fetched values take effect only in the next run on the same folder, which
 * is why the main test starts two. The other tests cover answers that are refused, a missing
 * source and a fetch that is throttled or canceled, and show that the game keeps its values and
 * its reminders. Much of this is read from the engine's log, so the wording and order of the log
 * lines matter here.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/GameConfig.h"
#include "level/GameMap.h"
#include "monsters/Monster3.h"
#include "services/LocalNotifications.h"
#include "services/RemoteKeys.h"
#include "tests/services/LoopbackHttpServer.h"
#include "tests/services/ServicesRun.h"
#include "tests/support/TempFolder.h"

using namespace services_testing;

namespace {

// The values differ from the defaults the tests expect (0.8 for the speed, 2 for the interval), so
// a copied value can be told from an untouched one. "SomethingNewer" is a key with an array as its
// value, and it must not spoil the rest of the answer.
constexpr const char* kAnswer =
    R"({"Monster3Speed": 2.4, "ShowRateUsPanelAfterEveryLevel": 3, "NotificationDay": "2,4",)"
    R"( "LocalPush1": "Come back;Fribbo waits", "SomethingNewer": [1, 2]})";

/// The position of the last log line containing `fragment` (-1: none).
int LineOf(const std::string& fragment) {
  std::vector<engine::Log::Entry> lines = engine::Log::Lines();
  int found = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Later matches overwrite earlier ones, which matters for lines that the first start and the
    // chain both write.
    if (lines[i].text.find(fragment) != std::string::npos) found = static_cast<int>(i);
  }
  return found;
}

std::vector<std::string> Reminders() {
  std::vector<std::string> shown;
  for (const LocalNotifications::Scheduled& entry : LocalNotifications::All()) {
    const auto& request = entry.request;
    shown.push_back(request.identifier + " " + std::to_string(request.seconds) + " " +
                    request.content.body);
  }
  return shown;
}

/// How many schedules were made in this run (the first start makes one, with day 1).
int SchedulesMade() {
  int count = 0;
  for (const engine::Log::Entry& line : engine::Log::Lines()) {
    // The whole line is compared, so day 15 does not count as day 1. A schedule without day 1,
    // such as "2,4", is not counted at all.
    count += line.text == "Notification was successfully scheduled:1";
  }
  return count;
}

// Empties both lists, so that reminders found afterwards must come from a newer schedule.
void ClearReminders() {
  LocalNotifications::RemoveAllPendingNotifications();
  LocalNotifications::RemoveAllDeliveredNotifications();
}

/// A walker of kind 3 started now, after whatever the run has copied.
float NewMonster3Speed(ServicesRun& run) {
  engine::GameObject* monster = engine::ObjectPool::Current()->Spawn(
      "Monster3", GameMap::Instance->GameMapTransform, engine::Vec3{2, 0, 0});
  // Gives the new monster a frame to start before its speed is read.
  run.Frames(1);
  return monster->GetComponent<Monster3>()->Speed;
}

TEST(RemoteConfig, WhatOneRunFetchesTheNextRunCopiesIntoGameConfig) {
  LoopbackHttpServer server({200, kAnswer});
  engine::testing::TempFolder files;
  // The unnamed stream is destroyed at the end of this statement, which writes and closes the file
  // before a run reads it.
  std::ofstream(files / "remote.json") << kAnswer;
  for (const std::string& source : {server.Url(), (files / "remote.json").string()}) {
    // A new folder for each source, so that its first run finds nothing kept from the other
    // source.
    engine::testing::TempFolder folder;
    {
      ServicesRun first(folder.Path(), RemoteFrom(source));
      ASSERT_TRUE(first.FinishChain()) << source;
      EXPECT_FLOAT_EQ(GameConfig::Monster3Speed(), 0.8f) << "the copy saw the defaults";
      EXPECT_EQ(GameConfig::NotificationDay(), "1,3,5,7,15,30");
      // The chain in its order: defaults, fetch, copy, schedule, activation (the first start
      // has also made a schedule before it all).
      const int ready = LineOf("Remote config ready!");
      const int fetching = LineOf("Fetching data...");
      const int completed = LineOf("Fetch completed successfully!");
      const int duration = LineOf("DurationBetweenAds:2");
      const int copied = LineOf("GameConfig.ShowRateUsPanelAfterEveryLevel:2");
      // The first start also schedules day 30, before the chain begins. LineOf returns the last
      // such line, the chain's own, without which the order below would not hold.
      const int scheduled = LineOf("Notification was successfully scheduled:30");
      const int activated = LineOf("Remote data loaded and ready (last fetch time ");
      // Only the first position is compared with 0: the others must each be larger than the one
      // before, so a missing line (-1) breaks the chain anyway.
      EXPECT_TRUE(0 <= ready && ready < fetching && fetching < completed && completed < duration &&
                  duration < copied && copied < scheduled && scheduled < activated)
          << ready << " " << fetching << " " << completed << " " << duration << " " << copied << " "
          << scheduled << " " << activated;
    }
    // A file may be read before the frame that asked for it ends, so the copy can come at
    // once: only after the chain is the state certain.
    ServicesRun second(folder.Path(), RemoteFrom(source));
    ASSERT_TRUE(second.FinishChain()) << source;
    EXPECT_FLOAT_EQ(GameConfig::Monster3Speed(), 2.4f) << source;
    EXPECT_EQ(GameConfig::ShowRateUsPanelAfterEveryLevel(), 3);
    EXPECT_FLOAT_EQ(GameConfig::Monster2Speed(), 1.0f) << "keys the answer lacks keep theirs";
    EXPECT_EQ(GameConfig::LocalPush2(), "Hurry up !;The Rewards of Victory await you !");
    // Day 2 is at position 0 and takes the fetched first text, due after 2 * 86400 = 172800
    // seconds. Day 4 is at position 1, for which the answer has no text, so the default stays.
    const std::vector<std::string> reminders = {
        "2 172800 Come back;Fribbo waits",
        "4 345600 Hurry up !;The Rewards of Victory await you !"};
    EXPECT_EQ(Reminders(), reminders) << "the schedule follows the copied days and texts";
    EXPECT_FLOAT_EQ(NewMonster3Speed(second), 2.4f) << "monsters started afterwards use it";
  }
  // One request from each of the two runs on the server's address; the runs on the file make none.
  EXPECT_EQ(server.requests(), 2);
}

TEST(RemoteConfig, ABadAnswerIsLoggedAndChangesNothing) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Answer answer;
    long timeoutMs;
    const char* warning;
  };
  // Some answers are good but for one thing. "wrong type" also carries a valid Monster3Speed,
  // which must be dropped along with the bad key, and "huge" is 70000 spaces before a valid
  // object, so only its size counts against it.
  const Case cases[] = {
      {"slow", {200, kAnswer, 3000}, 300, "no answer within 300 ms"},
      {"server error", {500, kAnswer}, kAnswerTimeoutMs, "HTTP 500"},
      {"not JSON",
       {200, "<html>Fribbo</html>"},
       kAnswerTimeoutMs,
       "the answer is not JSON (line 1, column 1 (byte 0)"},
      {"cut short",
       {200, R"({"Monster3Speed": 2.4)"},
       kAnswerTimeoutMs,
       "the answer is not JSON (line 1, column 22 (byte 21)"},
      {"not an object", {200, "[1, 2]"}, kAnswerTimeoutMs, "not one JSON object"},
      {"wrong type",
       {200, R"({"Monster3Speed": 2.4, "Monster2Speed": "fast"})"},
       kAnswerTimeoutMs,
       R"("Monster2Speed" must be a number (got "fast"))"},
      {"absurd speed",
       {200, R"({"Monster3Speed": 1e9})"},
       kAnswerTimeoutMs,
       "must be a speed from 0 to 50"},
      {"no rating interval",
       {200, R"({"ShowRateUsPanelAfterEveryLevel": 0})"},
       kAnswerTimeoutMs,
       "must be from 1 to 1000"},
      {"huge", {200, std::string(70000, ' ') + "{}"}, kAnswerTimeoutMs, "larger than 65536 bytes"},
  };
  for (const Case& c : cases) {
    // Declared before the run and so destroyed after it. Its destructor cuts the delay short, so
    // the slow case does not have to sit out its three seconds.
    LoopbackHttpServer server(c.answer);
    engine::testing::TempFolder folder;
    ServicesRun run(folder.Path(), RemoteFrom(server.Url(), c.timeoutMs));
    ASSERT_TRUE(run.FinishChain()) << c.name;
    EXPECT_TRUE(engine::Log::Contains(c.warning)) << c.name;
    EXPECT_TRUE(engine::Log::Contains("Fetch encountered an error.")) << c.name;
    EXPECT_TRUE(engine::Log::Contains("Fetch failed for unknown reason")) << c.name;
    EXPECT_FALSE(engine::Log::Contains("Remote data loaded and ready")) << c.name;
    EXPECT_FLOAT_EQ(GameConfig::Monster3Speed(), 0.8f) << c.name;
    EXPECT_EQ(GameConfig::ShowRateUsPanelAfterEveryLevel(), 2) << c.name;
    EXPECT_FALSE(RemoteConfigService().GetValue("Monster3Speed").HasValue())
        << c.name << ": nothing was kept for the next run";
    // A failed fetch does not stop the chain from rebuilding the reminders, here from the
    // unchanged defaults, hence six of them.
    EXPECT_EQ(SchedulesMade(), 2) << c.name << ": the first start's, and one rebuilt all the same";
    EXPECT_EQ(Reminders().size(), 6u) << c.name;
  }
}

TEST(RemoteAnswer, AMalformedBodyIsRefusedWithWhereItBrokeAndKeepsNothing) {
  struct Case {
    const char* name;
    std::string body;
    const char* where;
  };
  // The object is level 1 and its value starts at byte 15, so the 256th bracket opens level 257 at
  // byte 15 + 255 = 270, which is the place the error must name.
  const std::string deep = R"({"LocalPush1": )" + std::string(300, '[');
  // Bytes count from 0 over the whole body, columns from 1 within a line. In the two-line case the
  // second line starts at byte 23 and x is its 16th character, hence byte 38. The body with the
  // NUL passes its length of 21, because a string built from the bare literal would end at the
  // NUL.
  const Case cases[] = {
      {"cut short", R"({"Monster3Speed": 2.4)", "line 1, column 22 (byte 21): "},
      {"bad value on line 2", "{\"Monster3Speed\": 2.4,\n \"LocalPush1\": x}",
       "line 2, column 16 (byte 38): "},
      {"nested too deep", deep, "line 1, column 271 (byte 270): nesting deeper than 256 levels"},
      {"invalid UTF-8 in a text", "{\"LocalPush1\": \"Come\xff\"}",
       "line 1, column 21 (byte 20): "},
      {"a second value after it", R"({"Monster3Speed": 2.4} {})", "line 1, column 24 (byte 23): "},
      {"NUL byte", std::string("{\"Monster3Speed\":\0 2}", 21), "line 1, column 18 (byte 17): "},
  };
  for (const Case& c : cases) {
    const RemoteAnswer answer = RemoteAnswer::Parse(c.body);
    EXPECT_FALSE(answer.ok()) << c.name;
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix and leaves the parser's further wording open.
    EXPECT_EQ(answer.error.rfind(std::string("the answer is not JSON (") + c.where, 0), 0u)
        << c.name << ": " << answer.error;
    EXPECT_TRUE(answer.values.empty()) << c.name;
  }
}

TEST(RemoteConfig, ARefusedConnectionIsAFailedFetch) {
  engine::testing::TempFolder folder;
  ServicesRun run(folder.Path(), RemoteFrom(LoopbackHttpServer::RefusedUrl()));
  ASSERT_TRUE(run.FinishChain());
  // Only the start of the address is checked, as the system picks the port.
  EXPECT_TRUE(engine::Log::Contains("Remote configuration from http://127.0.0.1:"));
  EXPECT_TRUE(engine::Log::Contains("Fetch encountered an error."));
  EXPECT_FLOAT_EQ(GameConfig::Monster3Speed(), 0.8f);
  EXPECT_EQ(SchedulesMade(), 2);
}

TEST(RemoteConfig, WithNoSourceTheSuiteIsUnusableAndNothingIsFetched) {
  engine::testing::TempFolder folder;
  ServicesRun run(folder.Path(), ServiceSettings());
  // Neither the default 0.8 nor a fetched value, so a copy of either kind would show.
  GameConfig::Monster3Speed(1.5f);
  ASSERT_TRUE(run.FinishChain());
  EXPECT_EQ(run.remote().dependencyStatus, CloudSuite::DependencyStatus::UnavailableMissing);
  EXPECT_TRUE(
      engine::Log::Contains("Could not resolve all cloud suite dependencies: UnavailableMissing"));
  // Further frames after the chain has ended, so that a fetch started late would still be noticed.
  run.Frames(10);
  EXPECT_FALSE(engine::Log::Contains("Fetching data..."));
  EXPECT_FLOAT_EQ(GameConfig::Monster3Speed(), 1.5f) << "as stored";
  EXPECT_EQ(SchedulesMade(), 1) << "the first start's; no rebuild";
}

TEST(RemoteConfig, FramesRunOnWhileAFetchWaitsAndAnotherIsThrottledOrCanceled) {
  // The answer is held back for 10 seconds and the run allows 20, so the fetch can neither finish
  // nor time out during the 60 frames below. The server's destructor ends the delay early.
  LoopbackHttpServer server({200, kAnswer, 10000});
  engine::testing::TempFolder folder;
  ServicesRun run(folder.Path(), RemoteFrom(server.Url(), 20000));
  // Removes the first start's reminders, so the six counted further down can only come from the
  // refused fetch.
  ClearReminders();
  const uint64_t before = engine::Time::frameCount();
  run.Frames(60);
  EXPECT_EQ(engine::Time::frameCount(), before + 60);
  ASSERT_TRUE(run.remote().service()->Fetching()) << "a second of frames while it waits";
  EXPECT_FALSE(ServicesRun::ChainEnded());

  // A second request while the first is still waiting: it is turned away at once and leaves the
  // first one running, to be canceled below.
  run.remote().FetchRemote();
  run.Frames(1);
  EXPECT_TRUE(engine::Log::Contains("Fetch throttled until "));
  EXPECT_EQ(Reminders().size(), 6u) << "the refused fetch rebuilt the schedule";
  ClearReminders();

  // From here SchedulesMade counts afresh, so the 1 expected below is the canceled fetch's own
  // rebuild, without the first start's or the throttled fetch's.
  engine::Log::Clear();
  run.remote().service()->Cancel();
  ASSERT_TRUE(run.FinishChain());
  EXPECT_TRUE(engine::Log::Contains("Fetch canceled."));
  EXPECT_EQ(Reminders().size(), 6u) << "a canceled fetch rebuilds the schedule";
  EXPECT_EQ(SchedulesMade(), 1) << "once";
  EXPECT_FLOAT_EQ(GameConfig::Monster3Speed(), 0.8f);
}

}  // namespace
