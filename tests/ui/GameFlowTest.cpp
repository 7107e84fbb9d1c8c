/*
 * Plays through the game's pages as a user would, with clicks, keys and a recorded run, and checks
 * what is shown, what is saved and whether time runs. A Classic game goes from the home page
 * through the mode page to the result popup, whose button starts the level. The result popup
 * returns after a death or a completed level, unless the rating panel comes first. Progress lives
 * in the preferences under the harness's folder, so a second harness on the same folder stands for
 * a later start. The time scale is static and has to be back at 1 after a pause.
 */
#include <gtest/gtest.h>

#include "engine/input/InputRecordingReader.h"
#include "engine/input/ReplayInput.h"
#include "engine/random/Random.h"
#include "game/GameConfig.h"
#include "game/PrefKeys.h"
#include "services/Advertising.h"
#include "tests/ui/UiHarness.h"

using engine::Key;
using ui_testing::LogCount;
using ui_testing::UiHarness;

namespace {

using testing_support::kLevel1_1Recording;
constexpr const char* kResult = "GamePage/GameoverPopop";
constexpr const char* kNext = "GamePage/GameoverPopop/Pannel/ButtonNext";
constexpr const char* kNewGame = "GamePage/GameoverPopop/Pannel/ButtonNewGame";

/// Whether `over` is drawn after everything under `under` (drawn later is seen on top).
bool DrawnOver(UiHarness& game, const engine::GameObject& over, const engine::GameObject& under) {
  engine::UiLayoutPass layout;
  layout.Build(game.scene(), {1280, 720});
  // -1 means not found. If either object has no element in the layout, the answer is false.
  int overAt = -1, underLast = -1;
  for (size_t i = 0; i < layout.elements().size(); ++i) {
    const engine::GameObject* object = layout.elements()[i].object;
    if (object == &over) overAt = static_cast<int>(i);
    // Starts at the object itself and climbs through its parents, so the element of `under` counts
    // as well as those of its descendants.
    for (const engine::Transform* t = &object->transform(); t; t = t->parent()) {
      if (&t->gameObject() == &under) underLast = static_cast<int>(i);
    }
  }
  // Compares with the last element below `under`: if that is at 12, `over` must come at 13 or
  // later.
  return underLast >= 0 && overAt > underLast;
}

class GameFlow : public ::testing::Test {
 protected:
  engine::testing::TempFolder folder;
};

TEST_F(GameFlow, AFreshPlayerFinishesLevel1_1GoesOnTo1_2AndTheNextStartContinuesThere) {
  engine::InputRecordingReader::Result read =
      engine::InputRecordingReader::ReadFile(kLevel1_1Recording);
  ASSERT_TRUE(read.ok()) << read.error;
  {
    // Lives in an inner block so that it is gone before the second harness opens the same folder;
    // only what was saved carries over.
    UiHarness game(folder.Path());
    game.Run(1);
    game.Click("HomePage/ButtonPlay");
    game.FinishSwitch();
    game.Click("ModePage/ButtonClassic");
    game.FinishSwitch();
    ASSERT_TRUE(game.Shown(kResult));

    // The recording was made from the level's first frame on, with its seed.
    engine::Random::Seed(read.recording.seed);
    // Counted before the press, so the wait below ends at the first new level load.
    int loads = LogCount("Calling set text map");
    engine::Vec2 next = game.ScreenCentre(game.Get(kNext));
    // Pressed and released by hand, so that no frames run beyond the one that loads the level. The
    // replay has to begin on the level's first frame, or its inputs would come late.
    game.keys.PointerDown(0, next);
    game.Run(1);
    game.keys.PointerUp(0, next);
    ASSERT_GT(game.RunUntil([&] { return LogCount("Calling set text map") > loads; }, 60), 0);
    EXPECT_EQ(game.map().Map, 1);
    EXPECT_EQ(game.map().Level, 1);
    engine::ReplayInput replay(read.recording);
    game.input().SetSource(&replay);
    int frames = 0;
    // Ends at the completed level or at the end of the recording, whichever comes first, so a run
    // that goes astray cannot loop forever.
    while (!replay.finished() && game.page().gameCompleteShown == 0) {
      // Each frame takes its recorded length, because the inputs fit the level only with the same
      // time steps.
      game.Frame(replay.nextFrameTime());
      ++frames;
    }
    // `replay` is a local that dies before `game`, so the input must stop pointing at it.
    game.input().SetSource(&game.keys);
    ASSERT_EQ(game.page().gameCompleteShown, 1)
        << "the recording reaches the pole (" << frames << " frames)";
    ASSERT_TRUE(game.Shown(kResult));
    EXPECT_EQ(game.Text(kNext), "继续>>");
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicMap, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicLevel, 0), 2) << "the run is saved at 1-2";

    game.FinishSwitch();
    game.Click(kNext);
    EXPECT_FALSE(game.Shown(kResult));
    EXPECT_EQ(game.map().Level, 2);
    EXPECT_TRUE(game.hero().IsPlaying);
    EXPECT_EQ(game.Text("GamePage/TopBar/TextMap"), "1 - 2");
  }
  // The next start of the program.
  UiHarness again(folder.Path());
  again.Run(1);
  again.Click("HomePage/ButtonPlay");
  again.FinishSwitch();
  again.Click("ModePage/ButtonClassic");
  EXPECT_EQ(again.Text(kNext), "继续>>");
  // The button for a new game is offered because a saved run exists.
  EXPECT_TRUE(again.Shown(kNewGame));
  EXPECT_EQ(again.Text("GamePage/GameoverPopop/Pannel/TxtBigWorld"), "世界 1 - 2");
  again.FinishSwitch();
  again.Click(kNext);
  EXPECT_EQ(again.map().Map, 1);
  EXPECT_EQ(again.map().Level, 2);
}

TEST_F(GameFlow, PauseStopsTheClockAndTheHeroAndResumeStartsThemAgain) {
  UiHarness game(folder.Path());
  game.StartClassic();
  // 70 frames are a little over a second, enough for the clock to have left its starting value of
  // 300.
  game.Run(70);
  int time = game.hub().TimePlay;
  ASSERT_LT(time, 300);

  struct Way {
    const char* name;
    std::function<void()> pause, resume;
  };
  const Way ways[] = {
      {"keys", [&] { game.Press(Key::Escape); }, [&] { game.Press(Key::Escape); }},
      {"mouse", [&] { game.Click("GamePage/ButtonPause"); },
       [&] { game.Click("GamePage/PausePopup/Pannel/ButtonContinue"); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.pause();
    ASSERT_TRUE(game.Shown("GamePage/PausePopup"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(game.hero().IsPlaying);
    EXPECT_EQ(game.Text("GamePage/PausePopup/Pannel/ButtonHome"), "返回选择模式");
    int paused = game.hub().TimePlay;
    engine::Vec3 at = game.hero().transform().position();
    // Right is held through the pause, so a hero that still took input would move. The exact
    // comparison of x below allows no drift at all.
    game.keys.Press(Key::Right);
    game.RunSeconds(3);
    game.keys.Release(Key::Right);
    EXPECT_EQ(game.hub().TimePlay, paused) << "the clock stands";
    EXPECT_EQ(game.hero().transform().position().x, at.x) << "the hero stands";
    way.resume();
    EXPECT_FALSE(game.Shown("GamePage/PausePopup"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(game.hero().IsPlaying);
    // TimePlay is a whole number, so the wait must be long enough for it to drop by at least one.
    game.RunSeconds(2.1f);
    EXPECT_LT(game.hub().TimePlay, paused) << "the clock runs again";
  }
  // Two ways of pausing give two openings and two closings; a popup opened twice by one press
  // would show here.
  EXPECT_EQ(LogCount("Popup shown: PausePopup"), 2);
  EXPECT_EQ(LogCount("Popup hidden: PausePopup"), 2);

  // Back to the mode page from the pause popup: the level is cleared, time runs.
  ASSERT_TRUE(game.hero().IsPlaying);
  game.Press(Key::Escape);
  game.Click("GamePage/PausePopup/Pannel/ButtonHome");
  EXPECT_EQ(game.currentPage(), "ModePage");
  // Leaving by this button never goes through resume, so the scale has to be restored on this path
  // too.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(game.hero().gameObject().activeSelf());
  EXPECT_EQ(game.map().GameMapTransform->childCount(), 0);
}

TEST_F(GameFlow, PauseIsRefusedWhileTheHeroDies) {
  UiHarness game(folder.Path());
  game.StartClassic();
  game.hero().KillPlayer();
  // A few frames into the death, before any popup, so Escape meets a hero who is still dying.
  game.Run(5);
  game.Press(Key::Escape);
  EXPECT_FALSE(game.Shown("GamePage/PausePopup"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(GameFlow, AClassicDeathWithLivesLeftKeepsTheRunAndTheLastLifeStartsItOver) {
  struct Case {
    int lives;
    int livesAfter;
    int savedLives, savedLevel;
    bool banner;
  };
  // With 3 lives, one is lost and level 3 is kept. With 1, the run starts over at level 1 with 3
  // lives and the banner appears.
  const Case cases[] = {{3, 2, 2, 3, false}, {1, 3, 3, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    engine::testing::TempFolder store;
    UiHarness game(store.Path());
    engine::Prefs::SetInt(PrefKeys::kFirstRun, 1);
    // Starting at level 3 makes a kept run distinguishable from one sent back to level 1.
    engine::Prefs::SetInt(PrefKeys::kClassicLevel, 3);
    engine::Prefs::SetInt(PrefKeys::kClassicLife, c.lives);
    game.StartClassic();
    ASSERT_EQ(game.map().Level, 3);
    game.hero().KillPlayer();
    ASSERT_GT(game.RunUntil([&] { return game.Shown(kResult); }, 400), 0);
    EXPECT_EQ(game.hub().Live, c.livesAfter);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicLife, 0), c.savedLives);
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicLevel, 0), c.savedLevel);
    EXPECT_EQ(game.Text(kNext), "继续>>");
    EXPECT_TRUE(game.Shown(kNewGame));
    EXPECT_EQ(game.Shown("GamePage/ClassicGameover"), c.banner);
    if (c.banner) {
      EXPECT_TRUE(DrawnOver(game, game.Get("GamePage/ClassicGameover"), game.Get(kResult)))
          << "the banner is seen over the popup it announces";
    }
    // A little over the second for which the banner stays, so it is gone before the button is
    // clicked.
    game.RunSeconds(1.1f);
    EXPECT_FALSE(game.Shown("GamePage/ClassicGameover")) << "the banner stays a second";
    game.Click(kNext);
    EXPECT_EQ(game.map().Level, c.savedLevel) << "continue replays the same level, or 1-1";
    EXPECT_TRUE(game.hero().IsPlaying);
  }
}

TEST_F(GameFlow, TheRatingPanelComesAtTheThirdCompletionUntilThePlayerRates) {
  struct Case {
    const char* name;
    const char* answer;
    int every;
    std::vector<int> askedAt;
  };
  // A setting of 2 asks after two completions, at the 3rd, and after two more, at the 5th. Rating
  // at the 3rd ends the asking, closing does not, and 0 turns it off.
  const Case cases[] = {
      {"rated", "GamePage/RateUsPanel/Pannel/Star", 2, {3}},
      {"closed", "GamePage/RateUsPanel/Pannel/ButtonClose", 2, {3, 5}},
      {"never asked with a count below one", "", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder store;
    UiHarness game(store.Path());
    GameConfig::ShowRateUsPanelAfterEveryLevel(c.every);
    game.StartClassic();
    std::vector<int> asked;
    for (int completion = 1; completion <= 5; ++completion) {
      int ads = Advertising::Instance->interstitialsShown;
      // Called directly, so five completions need no level to be played to its end.
      game.page().ShowGameComplete();
      game.Run(1);
      // The panel takes the place of the advertisement and holds the result popup back until it is
      // answered.
      if (game.Shown("GamePage/RateUsPanel")) {
        asked.push_back(completion);
        EXPECT_EQ(Advertising::Instance->interstitialsShown, ads) << "no advertisement then";
        EXPECT_FALSE(game.Shown(kResult));
        game.Click(c.answer);
        EXPECT_FALSE(game.Shown("GamePage/RateUsPanel"));
      }
      ASSERT_TRUE(game.Shown(kResult));
      // The saved count rises by one per completion, whether or not the panel came.
      EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kNumSuccess, 0), completion);
      game.Click(kNext);
    }
    EXPECT_EQ(asked, c.askedAt);
  }
}

}  // namespace
