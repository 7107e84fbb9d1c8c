/*
 * Follows the reminders from a comma-separated day list to the scheduled notifications. ParseDays
 * turns the list into positions and days, the position picks one of six texts, and each new
 * schedule takes the place of the one before. The last test starts the services twice on one
 * folder, to show that only the first start makes the default schedule.
 */
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/GameConfig.h"
#include "game/PrefKeys.h"
#include "services/LocalNotifications.h"
#include "services/LocalPush.h"
#include "tests/services/ServicesRun.h"
#include "tests/support/TempFolder.h"

using namespace services_testing;

namespace {

// Writes each entry as "position:day", or "position:skip" for one without a usable day.
std::string Shown(const std::vector<LocalPush::DayEntry>& entries) {
  std::string text;
  for (const LocalPush::DayEntry& entry : entries) {
    text += std::to_string(entry.position) + ":" +
            (entry.days ? std::to_string(*entry.days) : std::string("skip")) + " ";
  }
  return text;
}

TEST(LocalPush, DayListsSplitAtCommasDropEmptiesAndKeepPositionsOfSkippedEntries) {
  struct Case {
    const char* list;
    const char* entries;
  };
  // An empty entry takes no position, but an unusable one does: in "3,,x,-2,10" the 3 is at 0, x
  // and -2 use up 1 and 2, and 10 lands at 3. Spaces and a plus sign are accepted; zero, fractions
  // and numbers too large for an int are skipped.
  const Case cases[] = {
      {"3,,x,-2,10", "0:3 1:skip 2:skip 3:10 "},
      {"1,3,5,7,15,30", "0:1 1:3 2:5 3:7 4:15 5:30 "},
      {" 4 , 8,0,+6", "0:4 1:8 2:skip 3:6 "},
      {"2147483647,99999999999,1.5", "0:2147483647 1:skip 2:skip "},
      {",,,", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(LocalPush::ParseDays(c.list)), c.entries) << c.list;
}

/// The schedule as "day: text" lines, soonest first.
std::vector<std::string> Schedule() {
  std::vector<std::string> lines;
  for (const auto& entry : LocalNotifications::All()) {
    EXPECT_EQ(entry.request.content.title, "Pepperloft");
    // The identifier is the day number itself, so "3" must be due after 259200 seconds. An
    // identifier that is not a number makes stoll throw.
    EXPECT_EQ(entry.request.seconds, std::stoll(entry.request.identifier) * 86400);
    lines.push_back(entry.request.identifier + ": " + entry.request.content.body);
  }
  return lines;
}

TEST(LocalPush, EachDayGetsTheTextOfItsPositionAndASecondScheduleReplacesTheFirst) {
  struct Case {
    const char* days;
    std::vector<std::string> schedule;
  };
  // Skipped entries still count towards the text, so 10 at position 3 gets the fourth one. Past
  // the sixth position the last text repeats, as days 7 and 8 show.
  const Case cases[] = {
      {"3,,x,-2,10", {"3: text 1", "10: text 4"}},
      {"1,2,3,4,5,6,7,8",
       {"1: text 1", "2: text 2", "3: text 3", "4: text 4", "5: text 5", "6: text 6", "7: text 6",
        "8: text 6"}},
      // Two requests under one identifier: the later one is kept.
      {"2,2", {"2: text 2"}},
      {"x", {}},
  };
  engine::testing::TempFolder folder;
  ServicesRun run(folder.Path(), ServiceSettings());
  GameConfig::LocalPush1("text 1");
  GameConfig::LocalPush2("text 2");
  GameConfig::LocalPush3("text 3");
  GameConfig::LocalPush4("text 4");
  GameConfig::LocalPush5("text 5");
  GameConfig::LocalPush6("text 6");
  auto* reminders = run.scene().FindObjectOfType<LocalPush>();
  ASSERT_NE(reminders, nullptr);
  // One component serves all the cases, so anything left over from the case before, or from the
  // first start's defaults, would show up in the comparison. The last case must empty the
  // schedule.
  for (const Case& c : cases) {
    GameConfig::NotificationDay(c.days);
    reminders->SetLocalPush();
    EXPECT_EQ(Schedule(), c.schedule) << c.days;
  }
}

TEST(LocalPush, TheFirstStartSchedulesTheDefaultsOnceForAllRuns) {
  engine::testing::TempFolder folder;
  {
    // Scoped so that the first run has ended before the second one opens the same folder.
    ServicesRun first(folder.Path(), ServiceSettings());
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kLocalPush, 0), 1);
    const std::vector<std::string> defaults = {
        "1: Let's Play;The next challenge is waiting for you to overcome !",
        "3: Hurry up !;The Rewards of Victory await you !",
        "5: Take a break!;Fribbo is waiting ...",
        "7: Help me !!!;There are many monsters here.",
        "15: Fribbo need you help;Play right Now !",
        "30: Buzz!;Fribbo missing you. Come back !"};
    EXPECT_EQ(Schedule(), defaults);
    // Leaves a trace for the second start: a schedule made anew from this list would hold one
    // entry, not six.
    GameConfig::NotificationDay("9");
  }
  ServicesRun second(folder.Path(), ServiceSettings());
  second.Frames(5);
  EXPECT_EQ(Schedule().size(), 6u) << "the second start leaves the first schedule alone";
}

}  // namespace
