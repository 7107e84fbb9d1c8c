// The ends of the three modes, played through the real pages with the bot at the controls:
// Modern 79 to 80 and what follows 80, Troll 4 to 5 and what follows 5, Classic 8-3 to 8-4 and
// its key's story, and the store a next start of the program finds afterwards.
#include <gtest/gtest.h>

#include <string>

#include "engine/random/Random.h"
#include "engine/store/Prefs.h"
#include "game/PrefKeys.h"
#include "tests/ui/UiHarness.h"
#include "tools/bot/AutoPlayer.h"
#include "ui/GameKey.h"
#include "ui/LevelItem.h"
#include "ui/ScrollGrid.h"
#include "ui/SelectOtherLevel.h"
#include "ui/SelectTrollLevel.h"

using ui_testing::LogCount;
using ui_testing::UiHarness;

namespace {

constexpr const char* kResult = "GamePage/GameoverPopop";
constexpr const char* kNext = "GamePage/GameoverPopop/Pannel/ButtonNext";
constexpr const char* kNewGame = "GamePage/GameoverPopop/Pannel/ButtonNewGame";
constexpr const char* kHome = "GamePage/GameoverPopop/Pannel/ButtonHome";
constexpr const char* kBigWorld = "GamePage/GameoverPopop/Pannel/TxtBigWorld";
constexpr const char* kTopBarLevel = "GamePage/TopBar/TextMap";
constexpr const char* kModernList = "ModernLevelPage/Grid/PannelContain";

class ModeEnds : public ::testing::Test {
 protected:
  /// A store in which the player has rated (no rating panel between the levels) and, with
  /// `store`, whatever else the case needs, written by a first run of the program.
  void Prepare(void (*store)()) {
    UiHarness first(folder.Path());
    engine::Prefs::SetInt(PrefKeys::kRateUs, 1);
    store();
    first.Run(1);
  }

  /// From the home page to the list of `mode` ("ModePage/ButtonModern"), by mouse.
  static void OpenList(UiHarness& game, const char* modeButton) {
    game.Run(1);
    game.Click("HomePage/ButtonPlay");
    game.FinishSwitch();
    game.Click(modeButton);
    game.FinishSwitch();
    game.Run(2);
  }

  /// Clicks the button at `path` (a level's button, Next) and lets the bot play the level it
  /// starts from its first frame, seeded as the bot's level runs are, until the level is won
  /// (the result popup shows) or the hero dies; whether it was won.
  static bool BotWins(UiHarness& game, const std::string& path) {
    engine::Vec2 at = game.ScreenCentre(game.Get(path));
    game.keys.PointerDown(0, at);
    game.Run(1);
    game.keys.PointerUp(0, at);
    game.Run(1);
    engine::Random::Seed(testing_support::kBotSeed);
    bot::AutoPlayer bot;
    game.input().SetSource(&bot);
    const int deaths = game.hero().deathCount();
    const int wins = game.page().gameCompleteShown;
    const int frames = game.RunUntil(
        [&] { return game.page().gameCompleteShown > wins || game.hero().deathCount() > deaths; },
        testing_support::kTimeLimitFrames);
    game.input().SetSource(&game.keys);
    game.FinishSwitch();
    return frames > 0 && game.Shown(kResult) && game.hero().deathCount() == deaths;
  }

  /// The level root holds nothing: no level is built behind the menus.
  static bool NoLevelBuilt(UiHarness& game) {
    return game.map().GameMapTransform->childCount() == 0;
  }

  engine::testing::TempFolder folder;
};

TEST_F(ModeEnds, Modern79LeadsTo80AndWinning80EndsTheModeOnTheModePage) {
  Prepare([] { engine::Prefs::SetInt(PrefKeys::kMaxOtherPlayed, 80); });
  UiHarness game(folder.Path());
  OpenList(game, "ModePage/ButtonModern");
  ASSERT_EQ(game.currentPage(), "ModernLevelPage");
  SelectOtherLevel& list = *SelectOtherLevel::Instance;
  for (int level = 1; level <= 80; ++level) {
    ASSERT_TRUE(list.Item(level)->IsOpen) << level;
  }
  EXPECT_TRUE(game.Shown(kModernList + std::string("/Level 80")))
      << "the list opens on the highest level";
  EXPECT_EQ(game.FocusedName(), "Level 80");

  // 79, won, goes on to 80.
  ASSERT_TRUE(BotWins(game, kModernList + std::string("/Level 79"))) << "Modern 79";
  EXPECT_EQ(LogCount("complete_level 关卡 - 79"), 1);
  EXPECT_EQ(game.Text(kNext), "下一关>>");
  EXPECT_EQ(game.Text(kBigWorld), "世界 关卡  - 80");

  // 80, won: the popup names 80, the level just won, not a level 81.
  ASSERT_TRUE(BotWins(game, kNext)) << "Modern 80";
  EXPECT_EQ(LogCount("complete_level 关卡 - 80"), 1);
  EXPECT_EQ(game.Text(kBigWorld), "世界 关卡  - 80");
  EXPECT_EQ(game.Text("GamePage/GameoverPopop/Pannel/TxtWorld"), "关卡  - 80");

  // Back to the list: nothing of the level is left, and the mode's end is left behind with
  // it, so 79 won again goes on to 80 instead of back to the mode page.
  game.Click(kHome);
  game.FinishSwitch();
  ASSERT_EQ(game.currentPage(), "ModernLevelPage");
  EXPECT_TRUE(NoLevelBuilt(game));
  EXPECT_EQ(game.FocusedName(), "Level 80");
  ASSERT_TRUE(BotWins(game, kModernList + std::string("/Level 79"))) << "Modern 79 again";
  ASSERT_TRUE(BotWins(game, kNext)) << "Modern 80 again";
  EXPECT_EQ(LogCount("complete_level 关卡 - 80"), 2);

  // Next after 80: the mode page, with nothing of the level left running and no level 81
  // looked for.
  EXPECT_EQ(game.Text(kNext), "下一关>>");
  game.Click(kNext);
  game.FinishSwitch();
  EXPECT_EQ(game.currentPage(), "ModePage");
  EXPECT_TRUE(NoLevelBuilt(game));
  EXPECT_FALSE(game.map().IsHoanTat);
  EXPECT_EQ(LogCount("Err"), 0);
  EXPECT_EQ(LogCount("level81"), 0);

  // The next start of the program lists all eighty open, the last in view.
  UiHarness again(folder.Path());
  OpenList(again, "ModePage/ButtonModern");
  for (int level = 1; level <= 80; ++level) {
    ASSERT_TRUE(SelectOtherLevel::Instance->Item(level)->IsOpen) << level;
  }
  EXPECT_TRUE(again.Shown(kModernList + std::string("/Level 80")));
}

// Across the whole Modern list: each level won opens the next at once, and the list, shown
// again, has the new level in view and focused.
TEST_F(ModeEnds, EveryModernLevelWonOpensTheNextAndTheListShowsIt) {
  UiHarness game(folder.Path());
  OpenList(game, "ModePage/ButtonModern");
  SelectOtherLevel& list = *SelectOtherLevel::Instance;
  game.Click(kModernList + std::string("/Level 1"));
  game.FinishSwitch();
  ASSERT_EQ(game.currentPage(), "GamePage");
  for (int level = 1; level <= 79; ++level) {
    SCOPED_TRACE(level);
    game.map().Mode = GameMode::Modern;
    game.map().Level = level;
    ASSERT_FALSE(list.Item(level + 1)->IsOpen);
    game.page().SuccessLevel();
    EXPECT_TRUE(list.Item(level + 1)->IsOpen);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kMaxOtherPlayed, 1), level + 1);
    if (level % 10 != 5) continue;
    // Every ten levels, back to the list and in again.
    game.FinishSwitch();
    game.Click(kHome);
    game.FinishSwitch();
    ASSERT_EQ(game.currentPage(), "ModernLevelPage");
    EXPECT_TRUE(game.Shown(kModernList + ("/Level " + std::to_string(level + 1))));
    EXPECT_EQ(game.FocusedName(), "Level " + std::to_string(level + 1));
    game.Click(kModernList + ("/Level " + std::to_string(level + 1)));
    game.FinishSwitch();
    ASSERT_EQ(game.currentPage(), "GamePage");
  }
  EXPECT_FALSE(game.map().IsHoanTat);
}

TEST_F(ModeEnds, Troll4LeadsTo5AndAfter5BothButtonsLeadToTheModePage) {
  Prepare([] { engine::Prefs::SetInt(PrefKeys::kMaxTrollPlayed, 4); });
  UiHarness game(folder.Path());
  OpenList(game, "ModePage/ButtonTroll");
  ASSERT_EQ(game.currentPage(), "TrollLevelPage");
  EXPECT_EQ(game.FocusedName(), "Level 4") << "the list opens on the highest level";
  EXPECT_FALSE(SelectTrollLevel::Instance->Item(5)->IsOpen);

  ASSERT_TRUE(BotWins(game, "TrollLevelPage/PannelContain/Level 4")) << "Troll 4";
  EXPECT_TRUE(SelectTrollLevel::Instance->Item(5)->IsOpen);
  EXPECT_EQ(game.Text(kBigWorld), "世界 恶鬼  - 5");
  ASSERT_TRUE(BotWins(game, kNext)) << "Troll 5";
  EXPECT_EQ(LogCount("complete_level Tr - 5"), 1);
  EXPECT_EQ(game.Text(kBigWorld), "世界 恶鬼  - 5") << "there is no Troll 6";

  // Restart after the last level leads to the mode page as Next does.
  EXPECT_EQ(game.Text(kNewGame), "<<重新开始>>");
  game.Click(kNewGame);
  game.FinishSwitch();
  EXPECT_EQ(game.currentPage(), "ModePage");
  EXPECT_TRUE(NoLevelBuilt(game));
  EXPECT_EQ(LogCount("Err"), 0);

  // The next start of the program lists all five open.
  UiHarness again(folder.Path());
  OpenList(again, "ModePage/ButtonTroll");
  for (int level = 1; level <= 5; ++level) {
    EXPECT_TRUE(SelectTrollLevel::Instance->Item(level)->IsOpen) << level;
  }
  EXPECT_EQ(again.FocusedName(), "Level 5");
}

TEST_F(ModeEnds, TheLastCastlesKeyTellsTheEndingAndTheRunStartsOverAtTheFirstWorld) {
  Prepare([] {
    engine::Prefs::SetInt(PrefKeys::kFirstRun, 1);
    engine::Prefs::SetInt(PrefKeys::kClassicMap, 8);
    engine::Prefs::SetInt(PrefKeys::kClassicLevel, 3);
  });
  {
    UiHarness game(folder.Path());
    OpenList(game, "ModePage/ButtonClassic");
    ASSERT_EQ(game.Text(kBigWorld), "世界 8 - 3");
    EXPECT_EQ(game.Text(kTopBarLevel), "8 - 3") << "the top bar under the dialog names its run";
    ASSERT_TRUE(BotWins(game, kNext)) << "8-3";
    EXPECT_EQ(LogCount("complete_level 8 - 3"), 1);
    EXPECT_EQ(game.Text(kBigWorld), "世界 8 - 4");

    // The key: the ending's story, then the popup offers the run again from 1-1.
    ASSERT_TRUE(BotWins(game, kNext)) << "8-4";
    EXPECT_EQ(LogCount("complete_level 8 - 4"), 1);
    EXPECT_NE(GameKey::Instance->TextView->text.find("You have saved the Princess!"),
              std::string::npos)
        << "the last world's message was typed";
    EXPECT_EQ(game.Text(kBigWorld), "世界 1 - 1");
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicMap, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicLevel, 0), 1);

    // Leaving for the mode page and coming back: continuing starts 1-1 at once.
    game.Click(kHome);
    game.FinishSwitch();
    ASSERT_EQ(game.currentPage(), "ModePage");
    EXPECT_TRUE(NoLevelBuilt(game));
    game.Click("ModePage/ButtonClassic");
    game.FinishSwitch();
    EXPECT_EQ(game.Text(kNext), "继续>>");
    EXPECT_EQ(game.Text(kTopBarLevel), "1 - 1") << "not the castle's";
    game.Click(kNext);
    EXPECT_EQ(game.currentPage(), "GamePage") << "not back to the mode page";
    EXPECT_EQ(game.map().Map, 1);
    EXPECT_EQ(game.map().Level, 1);
    EXPECT_EQ(game.Text(kTopBarLevel), "1 - 1");
    EXPECT_TRUE(game.hero().IsPlaying);
  }
  // The next start of the program continues at 1-1 too.
  UiHarness again(folder.Path());
  OpenList(again, "ModePage/ButtonClassic");
  EXPECT_EQ(again.Text(kBigWorld), "世界 1 - 1");
}

}  // namespace
