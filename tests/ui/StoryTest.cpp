/*
 * Checks the story text over a Classic level, where GameKey types one message, then a second
 * chosen by the world number, and completes the level at the end or on a skip. Each test plays a
 * whole game through UiHarness and switches the key's object on by hand, since the level it starts
 * has it off. The panel opens through Show() or the P key, and gameCompleteShown tells whether
 * completion has been reached.
 */
#include <gtest/gtest.h>

#include "scene/SceneTuning.h"
#include "tests/ui/UiHarness.h"
#include "ui/GameKey.h"

using engine::Key;
using ui_testing::UiHarness;

namespace {

constexpr const char* kPanel = "GamePage/PannelInfor";

class Story : public ::testing::Test {
 protected:
  engine::testing::TempFolder folder;
};

TEST_F(Story, TheMessagesAreTypedLetterByLetterAndTheWorldChoosesTheSecond) {
  struct Case {
    int world;
    int second;
  };
  // Worlds 7 and 8 lie on either side of the change: 7 still gets message 1, as world 1 does, and
  // 8 gets message 2.
  for (Case c : {Case{1, 1}, Case{7, 1}, Case{8, 2}}) {
    SCOPED_TRACE(c.world);
    // A store of its own for each case, so that a level completed in one world leaves no saved
    // progress for the next.
    engine::testing::TempFolder store;
    UiHarness game(store.Path());
    game.StartClassic();
    game.map().Map = c.world;
    GameKey& key = *GameKey::Instance;
    key.gameObject().SetActive(true);  // as a level with the key has it
    key.Show();
    EXPECT_TRUE(game.Shown(kPanel));
    EXPECT_EQ(key.TextView->text, "") << "typing starts from nothing";
    game.Run(1);
    EXPECT_EQ(key.TextView->text, "C");
    game.Run(4);
    EXPECT_EQ(key.TextView->text, "Congr");
    const std::string& first = key.Infors[0];
    game.RunUntil([&] { return key.TextView->text == first; }, 200);
    // 1.4 s falls just short of the 1.5 s pause; the 0.2 s below brings it to 1.6 s, when index1
    // has moved on but the level is not yet complete.
    game.RunSeconds(1.4f);
    EXPECT_EQ(key.TextView->text, first) << "a whole message stays 1.5 s";
    game.RunSeconds(0.2f);
    EXPECT_EQ(key.index1, c.second);
    EXPECT_EQ(game.page().gameCompleteShown, 0);
    const std::string& second = key.Infors[static_cast<size_t>(c.second)];
    game.RunUntil([&] { return key.TextView->text == second; }, 200);
    game.RunSeconds(1.6f);
    EXPECT_FALSE(game.Shown(kPanel));
    EXPECT_EQ(game.page().gameCompleteShown, 1) << "then the level is complete";
  }
}

TEST_F(Story, SkippingCompletesTheLevelAtOnceAndNothingIsTypedAfter) {
  UiHarness game(folder.Path());
  game.StartClassic();
  GameKey& key = *GameKey::Instance;
  key.gameObject().SetActive(true);
  key.Show();
  // The story replaces play: its keys press once the game's last ones have settled.
  game.RunSeconds(SceneTuning::kMenuPressSettle);
  game.Press(Key::Return);  // the skip button has the focus
  // A copy, so that the check 3 s later would notice letters typed after the skip.
  std::string typed = key.TextView->text;
  EXPECT_LT(typed.size(), key.Infors[0].size());
  EXPECT_FALSE(game.Shown(kPanel));
  EXPECT_EQ(game.page().gameCompleteShown, 1);
  game.RunSeconds(3);
  EXPECT_EQ(key.TextView->text, typed);
  EXPECT_EQ(game.page().gameCompleteShown, 1);
  // The desktop shortcut opens the story again only in a level not yet completed.
  game.Press(Key::P);
  EXPECT_FALSE(game.Shown(kPanel));
  EXPECT_EQ(game.page().gameCompleteShown, 1);
}

TEST_F(Story, PTypesTheStoryInALevelWithTheKey) {
  UiHarness game(folder.Path());
  game.StartClassic();
  game.Press(Key::P);
  EXPECT_FALSE(game.Shown(kPanel)) << "no key in this level";
  GameKey::Instance->gameObject().SetActive(true);
  game.Press(Key::P);
  EXPECT_TRUE(game.Shown(kPanel));
}

}  // namespace
