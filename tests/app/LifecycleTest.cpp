/*
 * Plays a game in the UI harness and feeds app::AppLifecycle the events of a window or app losing
 * the foreground, then checks what the player would find. Window events are handed straight to
 * HandleEvent, while the background event travels through SDL's queue and is acted on in Poll. The
 * popup checks that follow run at least one frame first.
 */
#include <SDL.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "app/AppLifecycle.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "tests/ui/UiHarness.h"

using ui_testing::LogCount;
using ui_testing::UiHarness;

namespace {

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// The test framework builds a new fixture for each test, so the folder is fresh every time, and it
// outlives the harness that a test body creates in it.
class Lifecycle : public ::testing::Test {
 protected:
  engine::testing::TempFolder folder;
};

TEST_F(Lifecycle, LosingTheWindowPausesALevelInPlayAndComingBackShowsItPaused) {
  struct Case {
    const char* name;
    Uint8 event;
  };
  for (Case c : {Case{"focus lost", SDL_WINDOWEVENT_FOCUS_LOST},
                 Case{"minimised", SDL_WINDOWEVENT_MINIMIZED}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own store and game, so the pause left by the first cannot make the second
    // pass.
    engine::testing::TempFolder store;
    UiHarness game(store.Path());
    app::AppLifecycle lifecycle;
    game.StartClassic();
    // Counted once the level has started, so that only an advertisement caused by the pause would
    // change it.
    int ads = Advertising::Instance->interstitialsShown;
    lifecycle.HandleEvent(WindowEvent(c.event));
    game.Run(1);
    EXPECT_TRUE(game.Shown("GamePage/PausePopup"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Advertising::Instance->interstitialsShown, ads) << "no advertisement for that";
    int time = game.hub().TimePlay;
    lifecycle.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Two seconds of frames would move the level's clock if regaining the focus resumed play.
    game.RunSeconds(2);
    EXPECT_TRUE(game.Shown("GamePage/PausePopup")) << "back to the paused game";
    EXPECT_EQ(game.hub().TimePlay, time);
  }
}

TEST_F(Lifecycle, TheBackgroundEventsOfTheWatchPauseOnTheNextFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    UiHarness game(folder.Path());
    app::AppLifecycle lifecycle;
    game.StartClassic();
    SDL_Event event{};
    event.type = SDL_APP_DIDENTERBACKGROUND;
    // SDL runs event watches inside the push itself, so the flag is already up when this returns,
    // yet the popup has to wait for Poll.
    SDL_PushEvent(&event);
    EXPECT_FALSE(game.Shown("GamePage/PausePopup")) << "the watch only raises a flag";
    lifecycle.Poll();
    game.Run(1);
    EXPECT_TRUE(game.Shown("GamePage/PausePopup"));
    EXPECT_EQ(LogCount("App: the app went to the background."), 1);
  }
  // A watch does not take the event off the queue, so whatever is left is dropped before the
  // subsystem closes. The game and the lifecycle are gone by then, as their block has ended.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The store's file alone, without its journal, holds what the run wrote once the app pauses.
TEST_F(Lifecycle, LosingTheWindowCarriesTheStoresJournalIntoItsFile) {
  UiHarness game(folder.Path());
  app::AppLifecycle lifecycle;
  game.StartClassic();
  engine::Prefs::SetInt("LifecycleProbe", 42);
  // Copying only the main file under another name leaves the journal behind, so the copy shows
  // just what has reached the file itself; -1 means the key is not there. It runs twice, hence the
  // overwriting.
  auto fileAlone = [&] {
    const std::filesystem::path copy = folder.Path() / "copy.sqlite";
    std::filesystem::copy_file(folder.Path() / "prefs.sqlite", copy,
                               std::filesystem::copy_options::overwrite_existing);
    return engine::PreferenceStore(copy).GetInt("LifecycleProbe", -1);
  };
  EXPECT_EQ(fileAlone(), -1) << "the write waits in the journal";
  // No frame runs and the game stays open before the next check, so the value can only have been
  // carried over by HandleEvent itself.
  lifecycle.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_EQ(fileAlone(), 42);
}

TEST_F(Lifecycle, TheHiddenEventOfAWindowBeingMadeLeavesTheLevelRunning) {
  UiHarness game(folder.Path());
  app::AppLifecycle lifecycle;
  game.StartClassic();
  for (Uint8 event : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}) {
    lifecycle.HandleEvent(WindowEvent(event));
  }
  game.Run(1);
  EXPECT_FALSE(game.Shown("GamePage/PausePopup"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Lifecycle, OutsideALevelInPlayLosingTheWindowChangesNothing) {
  UiHarness game(folder.Path());
  app::AppLifecycle lifecycle;
  game.Run(1);
  lifecycle.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  game.Run(1);
  EXPECT_EQ(game.currentPage(), "HomePage");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // A hero who is dying is not paused either.
  game.StartClassic();
  // No frame runs between the death and the event, so the focus is lost while the hero is still
  // dying.
  game.hero().KillPlayer();
  lifecycle.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  game.Run(1);
  EXPECT_FALSE(game.Shown("GamePage/PausePopup"));
}

}  // namespace
