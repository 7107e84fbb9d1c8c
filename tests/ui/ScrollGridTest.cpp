#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "tests/ui/UiHarness.h"
#include "ui/LevelItem.h"
#include "ui/ScrollGrid.h"
#include "ui/SelectOtherLevel.h"

using engine::Key;
using ui_testing::UiHarness;

namespace {

class ModernList : public ::testing::Test {
 protected:
  void Open(UiHarness& game) {
    game.Run(1);
    game.Click("HomePage/ButtonPlay");
    game.FinishSwitch();
    game.Click("ModePage/ButtonModern");
    game.FinishSwitch();
    game.Run(2);
  }
  /// Five quick presses within a second on the sound button at `path`.
  static void Gesture(UiHarness& game, const char* path) {
    engine::Vec2 button = game.ScreenCentre(game.Get(path));
    for (int press = 0; press < 5; ++press) {
      game.keys.PointerDown(0, button);
      game.Run(1);
      game.keys.PointerUp(0, button);
      game.Run(2);
    }
  }
  static bool RowShown(int level) {
    return SelectOtherLevel::Instance->Item(level)->gameObject().activeSelf();
  }
  engine::testing::TempFolder folder;
};

TEST_F(ModernList, EightyButtonsScrollByDragWheelAndKeysShowingWholeRowsOnly) {
  UiHarness game(folder.Path());
  Open(game);
  ASSERT_EQ(game.currentPage(), "ModernLevelPage");
  ScrollGrid& grid = *ScrollGrid::Instance;
  EXPECT_EQ(SelectOtherLevel::Instance->itemCount(), 80);
  EXPECT_TRUE(RowShown(1));
  EXPECT_TRUE(RowShown(32)) << "four rows of eight";
  EXPECT_FALSE(RowShown(33));

  // Keys: the focus walks down the grid and the grid follows it to the last level.
  game.Press(Key::Down);
  EXPECT_EQ(game.FocusedName(), "Level 1") << "the first key brings the ring back";
  for (int row = 0; row < 9; ++row) game.Press(Key::Down);
  EXPECT_EQ(game.FocusedName(), "Level 73");
  EXPECT_TRUE(RowShown(80));
  EXPECT_FLOAT_EQ(grid.offset(), grid.maxOffset());
  game.Press(Key::Right);
  EXPECT_EQ(game.FocusedName(), "Level 74");

  // The wheel: one row a notch.
  game.keys.Wheel(50);
  game.Run(1);
  EXPECT_EQ(grid.offset(), 0) << "no further than the top";
  game.keys.Wheel(-2);
  game.Run(1);
  EXPECT_FLOAT_EQ(grid.offset(), 2 * grid.rowHeight);
  EXPECT_FALSE(RowShown(16));
  EXPECT_TRUE(RowShown(17));
  EXPECT_TRUE(RowShown(48));

  // A drag upwards pulls the lower rows in, and its release taps nothing.
  engine::Vec2 start = game.ScreenCentre(game.Get("ModernLevelPage/Grid"));
  game.keys.PointerDown(0, start);
  game.Run(1);
  game.keys.PointerMove(0, start - engine::Vec2{0, 300});
  game.Run(1);
  EXPECT_GT(grid.offset(), 250);
  game.keys.PointerUp(0, start - engine::Vec2{0, 300});
  game.Run(20);
  EXPECT_EQ(game.currentPage(), "ModernLevelPage") << "a drag is no tap";
}

TEST_F(ModernList, TheScrollBarShowsTheShareOfRowsInViewAndHowFarDown) {
  UiHarness game(folder.Path());
  Open(game);
  ScrollGrid& grid = *ScrollGrid::Instance;
  ASSERT_TRUE(game.Shown("ModernLevelPage/Grid/ScrollBar")) << "ten rows, four in view";
  auto rect = [&](const char* path) {
    engine::UiLayoutPass layout;
    layout.Build(game.scene(), {1280, 720});
    return layout.Find(game.Get(path))->rect;
  };
  const engine::ScreenRect window = rect("ModernLevelPage/Grid");
  const engine::ScreenRect track = rect("ModernLevelPage/Grid/ScrollBar");
  EXPECT_GT(track.x, window.x + window.w) << "right of the grid";
  EXPECT_FLOAT_EQ(track.h, window.h);
  struct Step {
    const char* name;
    float notches;
    /// How far down the thumb's top is, as a share of the track's free travel.
    float down;
  };
  const Step steps[] = {{"top", 0, 0}, {"three rows down", -3, 0.5f}, {"bottom", -50, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    game.keys.Wheel(step.notches);
    game.Run(1);
    engine::ScreenRect thumb = rect("ModernLevelPage/Grid/ScrollBar/Thumb");
    EXPECT_NEAR(thumb.h, track.h * 4 / 10, 0.5f) << "four rows of ten";
    EXPECT_NEAR(thumb.y - track.y, step.down * (track.h - thumb.h), 0.5f);
    EXPECT_NEAR(grid.offset() / grid.maxOffset(), step.down, 1e-4f);
  }
}

TEST_F(ModernList, TheGestureOnTheSoundButtonOpensEveryLevelAtTheNextStart) {
  {
    UiHarness game(folder.Path());
    game.Run(1);
    Gesture(game, "HomePage/SoundButton");
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kMaxOtherPlayed, 1), 80);
  }
  UiHarness again(folder.Path());
  Open(again);
  EXPECT_TRUE(SelectOtherLevel::Instance->Item(80)->IsOpen);
}

// The gesture on the mode page's sound button, on a list already seen in this run: the list
// shows at once what the store now holds, on and off again.
TEST_F(ModernList, TheGestureChangesAListAlreadySeenAtOnce) {
  UiHarness game(folder.Path());
  Open(game);
  ASSERT_FALSE(SelectOtherLevel::Instance->Item(2)->IsOpen);
  auto gestureOnTheModePage = [&] {
    game.Click("ModernLevelPage/ButtonBack");
    game.FinishSwitch();
    Gesture(game, "ModePage/SoundButton");
    game.RunSeconds(1.5f);  // the gesture's window closes
    game.Click("ModePage/ButtonModern");
    game.FinishSwitch();
    game.Run(2);
  };
  gestureOnTheModePage();
  for (int level = 1; level <= 80; ++level) {
    ASSERT_TRUE(SelectOtherLevel::Instance->Item(level)->IsOpen) << level;
  }
  EXPECT_TRUE(RowShown(80)) << "the highest open level in view";
  gestureOnTheModePage();
  EXPECT_TRUE(SelectOtherLevel::Instance->Item(1)->IsOpen);
  EXPECT_FALSE(SelectOtherLevel::Instance->Item(2)->IsOpen);
  EXPECT_TRUE(RowShown(1));
}

}  // namespace
