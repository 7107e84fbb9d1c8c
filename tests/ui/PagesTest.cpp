/*
 * Drives the menus through clicks, keys and direct calls, and checks which page or popup is shown,
 * what its labels say and what is stored. Most tests start a UiHarness on a temporary folder, go
 * from the home page through the mode page, and call FinishSwitch after a page change because
 * another switch is refused until the fade has ended. The test of levels started at once uses a
 * GameHarness and skips the menus. Saved progress is put into Prefs before the first frame, so
 * that the pages opened later show it.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "game/PrefKeys.h"
#include "tests/ui/UiHarness.h"
#include "ui/LevelItem.h"
#include "ui/SelectMode.h"
#include "ui/SelectTrollLevel.h"

using engine::Key;
using ui_testing::LogCount;
using ui_testing::UiHarness;

namespace {

class Pages : public ::testing::Test {
 protected:
  engine::testing::TempFolder folder;
};

TEST_F(Pages, AFreshStartOpensOnTheHomePageAndEverySwitchIsLogged) {
  UiHarness game(folder.Path());
  game.Run(1);
  EXPECT_EQ(game.currentPage(), "HomePage");
  EXPECT_TRUE(game.Shown("HomePage"));
  EXPECT_FALSE(game.Shown("GamePage"));
  EXPECT_EQ(LogCount("Page shown: HomePage"), 1);

  game.Click("HomePage/ButtonPlay");
  game.FinishSwitch();
  EXPECT_EQ(game.currentPage(), "ModePage");
  EXPECT_FALSE(game.Shown("HomePage")) << "the old page is put away after its fade";
  EXPECT_EQ(LogCount("Page shown: ModePage"), 1);

  game.Click("ModePage/ButtonClassic");
  EXPECT_TRUE(game.Shown("GamePage/GameoverPopop"));
  EXPECT_EQ(LogCount("Popup shown: GameoverPopop"), 1);
}

TEST_F(Pages, ASwitchIsRefusedWhileTheLastOneRunsSoAModeRunsItsStepsOnce) {
  UiHarness game(folder.Path());
  game.Run(1);
  game.Click("HomePage/ButtonPlay");
  game.FinishSwitch();
  auto& modes = *game.Get("ModePage").GetComponent<SelectMode>();
  // The counter is compared by difference, so fills made before the taps don't matter.
  int filled = game.page().informationShown;

  // Two taps on the Classic button, the second before the first switch has ended.
  modes.ButtonClassicModeClick();
  // Six frames leave the first switch still running, which is what the second tap needs in order
  // to be refused.
  game.Run(6);
  modes.ButtonClassicModeClick();
  // One accepted tap adds two fills, so a second accepted tap would push the difference past 2.
  EXPECT_EQ(game.page().informationShown - filled, 2) << "page shown + mode's own fill, once";
  EXPECT_EQ(LogCount("Page shown: GamePage"), 1);
  EXPECT_TRUE(PageManager::Instance->isChanging);
  game.FinishSwitch();
  EXPECT_FALSE(PageManager::Instance->isChanging) << "the lock ends with the old page's fade";

  // The back key during a switch is refused the same way.
  game.Click("GamePage/GameoverPopop/Pannel/ButtonHome");
  ASSERT_EQ(game.currentPage(), "ModePage");
  // FinishSwitch is left out before this press on purpose: the click above has just started a
  // switch, and the key must arrive while it runs.
  game.Press(Key::Escape);
  EXPECT_EQ(game.currentPage(), "ModePage") << "refused while the switch runs";
  game.FinishSwitch();
  game.Press(Key::Escape);
  EXPECT_EQ(game.currentPage(), "HomePage");
}

TEST_F(Pages, TheClassicStartDialogOffersANewGameOnlyAfterAFirstStart) {
  struct Case {
    const char* name;
    int firstRun, world, level;
    bool newGameShown;
    const char* continueLabel;
    const char* bigWorld;
  };
  const Case cases[] = {
      {"fresh store", 0, 0, 0, false, "NEW GAME>>", "世界 1 - 1"},
      {"used store", 1, 2, 3, true, "继续>>", "世界 2 - 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so the values stored by one can't turn the next into a used
    // store.
    engine::testing::TempFolder store;
    UiHarness game(store.Path());
    // The fresh case writes nothing at all, so its expected 1 - 1 comes from the game's defaults
    // and not from the zeros in the table.
    if (c.firstRun) {
      engine::Prefs::SetInt(PrefKeys::kFirstRun, c.firstRun);
      engine::Prefs::SetInt(PrefKeys::kClassicMap, c.world);
      engine::Prefs::SetInt(PrefKeys::kClassicLevel, c.level);
    }
    game.Run(1);
    game.Click("HomePage/ButtonPlay");
    game.FinishSwitch();
    game.Click("ModePage/ButtonClassic");
    EXPECT_TRUE(game.Shown("GamePage/GameoverPopop"));
    EXPECT_EQ(game.Shown("GamePage/GameoverPopop/Pannel/ButtonNewGame"), c.newGameShown);
    if (c.newGameShown) {
      EXPECT_EQ(game.Text("GamePage/GameoverPopop/Pannel/ButtonNewGame"), "NEW GAME>>");
    }
    EXPECT_EQ(game.Text("GamePage/GameoverPopop/Pannel/ButtonNext"), c.continueLabel);
    EXPECT_EQ(game.Text("GamePage/GameoverPopop/Pannel/TxtBigWorld"), c.bigWorld);
    EXPECT_EQ(game.hub().Live, 3);

    // The continue button starts the saved world and level.
    game.FinishSwitch();
    game.Click("GamePage/GameoverPopop/Pannel/ButtonNext");
    EXPECT_FALSE(game.Shown("GamePage/GameoverPopop"));
    // The fresh case starts at 1-1 and the used one at its saved 2-3.
    EXPECT_EQ(game.map().Map, c.firstRun ? c.world : 1);
    EXPECT_EQ(game.map().Level, c.firstRun ? c.level : 1);
    EXPECT_TRUE(game.hero().IsPlaying);
    // Starting a level marks the store as used, even when it was fresh before.
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kFirstRun, 0), 1);
  }
}

TEST_F(Pages, LevelListsOpenUpToTheHighestLevelReachedAndOpenMoreAsLevelsAreWon) {
  UiHarness game(folder.Path());
  engine::Prefs::SetInt(PrefKeys::kMaxTrollPlayed, 3);
  game.Run(1);
  game.Click("HomePage/ButtonPlay");
  game.FinishSwitch();
  game.Click("ModePage/ButtonTroll");
  game.FinishSwitch();
  ASSERT_EQ(game.currentPage(), "TrollLevelPage");
  SelectTrollLevel& list = *SelectTrollLevel::Instance;
  // The level number is the button's first child, and it is active only while the level is open.
  auto number = [&](int level) {
    return list.Item(level)->transform().GetChild(0)->gameObject().activeSelf();
  };
  auto picture = [&](int level) {
    return list.Item(level)->GetComponent<engine::UiImage>()->sprite;
  };
  // With 3 stored as the highest level, levels 1 to 3 are open and show their number, while 4 and
  // 5 are locked and show the lock picture.
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    bool open = level <= 3;
    EXPECT_EQ(list.Item(level)->IsOpen, open);
    EXPECT_EQ(number(level), open);
    EXPECT_EQ(picture(level),
              open ? list.Item(level)->UnLockLevelImg : list.Item(level)->LockLevelImg);
    EXPECT_EQ(list.Item(level)->gameObject().name(), "Level " + std::to_string(level));
  }
  // A locked button ignores a tap.
  game.Click("TrollLevelPage/PannelContain/Level 4");
  EXPECT_EQ(game.currentPage(), "TrollLevelPage");

  // Winning level 3 opens level 4 at once; winning level 1 again changes nothing.
  game.Click("TrollLevelPage/PannelContain/Level 3");
  ASSERT_EQ(game.currentPage(), "GamePage");
  EXPECT_EQ(game.map().Level, 3);
  // The win is reported directly instead of being played. It raises the stored highest level from
  // 3 to 4.
  game.page().SuccessLevel();
  EXPECT_TRUE(list.Item(4)->IsOpen);
  EXPECT_TRUE(number(4));
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kMaxTrollPlayed, 1), 4);
  EXPECT_EQ(game.Text("GamePage/GameoverPopop/Pannel/ButtonNext"), "下一关>>");
  // Winning level 3 stored 4, so winning level 1 corresponds to 2 here. A value below the stored
  // one must neither lower it nor open level 5.
  list.UpdateMaxLevelPlayed(2);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kMaxTrollPlayed, 1), 4);
  EXPECT_FALSE(list.Item(5)->IsOpen);
}

// A level started at once (--level), by number or from a file, finds the game page in front,
// as the menus leave it for its mode: the result popup's labels, and lives shown except in
// Modern.
TEST_F(Pages, ALevelStartedAtOnceShowsThePageOfItsMode) {
  struct Case {
    // A std::string, unlike the other columns, because the file cases are put together at run time
    // from the asset folder.
    std::string level;
    const char* back;
    const char* restart;
    bool lives;
  };
  const std::string assets = PEPPERLOFT_ASSET_DIR;
  const Case cases[] = {
      {"classic:1-1", "<<选择模式", "<<新游戏>>", true},
      {"troll:1", "<<选择关卡", "<<重新开始>>", true},
      {"modern:1", "<<选择关卡", "<<重新开始>>", false},
      {"classic:" + assets + "/Maps/level1_1.json", "<<选择模式", "<<新游戏>>", true},
      {"modern:" + assets + "/OtherMaps/level1.json", "<<选择关卡", "<<重新开始>>", false},
  };
  for (const Case& c : cases) {
    // A new game per case, so the labels left by one mode can't satisfy the check for the next.
    testing_support::GameHarness game(testing_support::GameOptions().Playing(c.level));
    ASSERT_TRUE(game.started()) << c.level;
    game.Run(1);
    EXPECT_EQ(PageManager::Instance->currentPageName(), "GamePage") << c.level;
    GamePage& page = *GamePage::Instance;
    auto label = [](engine::GameObject* button) {
      return button->GetComponentInChildren<engine::UiText>(true)->text;
    };
    EXPECT_EQ(label(page.ButtonHomeObj), c.back) << c.level;
    EXPECT_EQ(label(page.NewGameObj), c.restart) << c.level;
    EXPECT_EQ(page.LiveBg->activeSelf(), c.lives) << c.level;
  }
}

TEST_F(Pages, KeysMoveAVisibleFocusPressTheFocusedButtonAndGoBack) {
  UiHarness game(folder.Path());
  game.Run(2);
  EXPECT_EQ(game.FocusedName(), "ButtonPlay") << "the main action first";
  EXPECT_TRUE(MenuFocus::Instance->ringShown());
  game.Press(Key::Return);
  game.FinishSwitch();
  ASSERT_EQ(game.currentPage(), "ModePage");
  EXPECT_EQ(game.FocusedName(), "ButtonClassic");
  game.Press(Key::Down);
  EXPECT_EQ(game.FocusedName(), "ButtonTroll");
  game.Press(Key::Down);
  EXPECT_EQ(game.FocusedName(), "ButtonModern");
  game.Press(Key::Up);
  // Two steps up from Modern pass Troll and end on Classic.
  game.Press(Key::Up);
  EXPECT_EQ(game.FocusedName(), "ButtonClassic");
  game.Press(Key::Up);
  EXPECT_EQ(game.FocusedName(), "ButtonBack") << "the corner button above the list";
  game.Press(Key::Left);
  EXPECT_EQ(game.FocusedName(), "ButtonBack") << "nothing further left: it stays";
  engine::GameObject& ring = MenuFocus::Instance->Ring->gameObject();
  // The ring is moved under the focused button in the scene tree, so its parent tells where the
  // focus is drawn.
  EXPECT_EQ(ring.transform().parent(), &game.Get("ModePage/ButtonBack").transform());
  game.Press(Key::Down);
  EXPECT_EQ(game.FocusedName(), "ButtonClassic");

  // A pointer hides the ring; the next key brings it back where it was.
  engine::Vec2 empty{640, 40};
  // Press and release each get a frame of their own, so the game sees them as two separate states.
  game.keys.PointerDown(0, empty);
  game.Run(1);
  game.keys.PointerUp(0, empty);
  game.Run(1);
  EXPECT_FALSE(MenuFocus::Instance->ringShown());
  // This key only brings the ring back. Had it also moved the focus, Down from ButtonClassic would
  // have ended on ButtonTroll.
  game.Press(Key::Down);
  EXPECT_TRUE(MenuFocus::Instance->ringShown());
  EXPECT_EQ(game.FocusedName(), "ButtonClassic");

  // On a popup: the result popup's first focus is its main action; the back key leaves it.
  game.Press(Key::Space);
  ASSERT_TRUE(game.Shown("GamePage/GameoverPopop"));
  EXPECT_EQ(game.FocusedName(), "ButtonNext");
  game.Press(Key::Left);
  EXPECT_EQ(game.FocusedName(), "ButtonHome") << "the new-game button is hidden on a fresh store";
  game.Press(Key::Right);
  EXPECT_EQ(game.FocusedName(), "ButtonNext");
  // The page switch has to end first, as the back key is refused while one is running.
  game.FinishSwitch();
  game.Press(Key::Escape);
  EXPECT_EQ(game.currentPage(), "ModePage");
}

}  // namespace
