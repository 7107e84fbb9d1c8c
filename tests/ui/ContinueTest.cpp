/*
 * Covers the popup that offers to go on after a death, for coins or for a video, and what follows
 * when the offer is taken, closed or left to run out. DieIn sets the saved values, starts a level,
 * kills the hero and waits for the popup; the tests then click, press keys or let time pass. Going
 * on puts the hero back in play, while refusing leads to the result popup. Saved preferences, the
 * Advertising instance and ContinuePage::Watched are reached statically, so the tests that loop
 * over whole games give each pass its own store and harness.
 */
#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "scene/SceneTuning.h"
#include "scene/ServiceTuning.h"
#include "services/Advertising.h"
#include "services/HouseAds.h"
#include "services/RewardedVideoOffer.h"
#include "tests/ui/UiHarness.h"
#include "ui/ContinuePage.h"

using ui_testing::LogCount;
using ui_testing::UiHarness;

namespace {

constexpr const char* kPopup = "GamePage/ContinuePopup";
constexpr const char* kCoin = "GamePage/ContinuePopup/Pannel/ButtonCoin";
constexpr const char* kVideo = "GamePage/ContinuePopup/Pannel/ButtonVideo";
constexpr const char* kResult = "GamePage/GameoverPopop";

class Continue : public ::testing::Test {
 protected:
  /// Troll level 1 with `coins`, or a Classic run on its last life; the hero dies and the
  /// popup comes. Videos are ready when the harness's ads fill them.
  void DieIn(UiHarness& game, int mode, int coins) {
    // Mode 1 is Classic, 2 Troll and 3 Modern. `coins` is ignored for Classic.
    if (mode == 1) {
      // Written before the start, so the run begins on its last life.
      engine::Prefs::SetInt(PrefKeys::kClassicLife, 1);
      game.StartClassic();
    } else {
      // Mode 3 fills the Modern purse although a Troll level is started, because the mode is
      // switched right after.
      engine::Prefs::SetInt(mode == 2 ? PrefKeys::kTrollCoin : PrefKeys::kModernCoin, coins);
      game.StartTroll(1);
      // The popup reads the mode at the death: a Troll level stands in for a Modern one.
      game.map().Mode = static_cast<GameMode>(mode);
    }
    game.RunSeconds(1);
    game.hero().KillPlayer();
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_GT(game.RunUntil([&] { return game.Shown(kPopup); }, 300), 0);
  }
  engine::testing::TempFolder folder;
};

TEST_F(Continue, TheCountdownRunsFiveSecondsThenTheGameIsOverInEveryMode) {
  struct Case {
    const char* name;
    int mode, coins;
    bool video;
  };
  const Case cases[] = {
      {"Classic", 1, 0, true}, {"Troll", 2, 100, false}, {"Modern", 3, 250, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder store;
    UiHarness game(store.Path(), c.video ? AdFill::All : AdFill::None);
    DieIn(game, c.mode, c.coins);
    auto& offer = *game.page().ContinuePopup;
    EXPECT_EQ(game.Text("GamePage/ContinuePopup/Pannel/TextCountDown"), "5");
    EXPECT_EQ(game.Shown(kVideo), c.video);
    if (c.mode != 1) {
      EXPECT_TRUE(game.Shown(kCoin));
    }
    // The waits add up to 1.05, 4.05 and 5.15 s, each a little past a whole second, so the count
    // reads 4, then 1, and then the popup is gone.
    game.RunSeconds(1.05f);
    EXPECT_EQ(offer.count(), 4);
    game.RunSeconds(3);
    EXPECT_EQ(offer.count(), 1);
    EXPECT_TRUE(game.Shown(kPopup));
    // Taken just before the end, so the difference shows that the countdown's end brings exactly
    // one advertisement.
    int ads = Advertising::Instance->interstitialsShown;
    game.RunSeconds(1.1f);
    EXPECT_FALSE(game.Shown(kPopup));
    EXPECT_TRUE(game.Shown(kResult)) << "the game is over";
    EXPECT_EQ(Advertising::Instance->interstitialsShown, ads + 1);
    // A count of 1 in each case relies on the log starting afresh with each harness.
    EXPECT_EQ(LogCount("OnComplete show........"), 1);
    EXPECT_FALSE(ContinuePage::Watched);
  }
}

TEST_F(Continue, PayingTheLastHundredCoinsReplaysTheLevelFromTheCheckpoint) {
  UiHarness game(folder.Path());
  // Exactly the price, the lowest sum that still gets the offer: 100 - 100 leaves 0.
  DieIn(game, 2, 100);
  ASSERT_TRUE(game.Shown(kCoin));
  EXPECT_FALSE(game.Shown(kVideo));
  // Copied before the click, since paying loads the level again.
  engine::Vec3 checkpoint = game.hub().CheckPoint;
  game.RunSeconds(0.6f);  // the panel drops in
  game.Click(kCoin);
  EXPECT_FALSE(game.Shown(kPopup));
  // The default of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kTrollCoin, -1), 0);
  EXPECT_FALSE(ContinuePage::Watched) << "the level load took it";
  EXPECT_TRUE(game.hero().IsPlaying);
  EXPECT_NEAR(game.hero().transform().position().x, checkpoint.x, 0.5f);
  EXPECT_EQ(game.page().gameoverShown, 0);
}

TEST_F(Continue, NinetyNineCoinsAndNoVideoLeadStraightToGameOver) {
  UiHarness game(folder.Path());
  // DieIn cannot be used here, as it waits for a popup that must not come. One coin below the
  // price and no video leave nothing to offer.
  engine::Prefs::SetInt(PrefKeys::kTrollCoin, 99);
  game.StartTroll(1);
  game.hero().KillPlayer();
  ASSERT_GT(game.RunUntil([&] { return game.Shown(kResult); }, 300), 0);
  EXPECT_EQ(LogCount("Popup shown: ContinuePopup"), 0);
  EXPECT_EQ(game.Text("GamePage/GameoverPopop/Pannel/ButtonNext"), "重新开始>>");
}

TEST_F(Continue, AVideoStopsTheCountdownAndItsOutcomeDecides) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched to the end" : "closed early");
    engine::testing::TempFolder store;
    UiHarness game(store.Path(), AdFill::All);
    DieIn(game, 2, 0);
    EXPECT_FALSE(game.Shown(kCoin)) << "no coin offer below the price";
    ASSERT_TRUE(game.Shown(kVideo));
    // Lets the count drop below 5, so the value compared later is not just the starting one.
    game.RunSeconds(1.2f);
    game.Click(kVideo);
    HouseAds& house = *Advertising::Instance->houseAds();
    ASSERT_EQ(house.showing(), HouseAds::Showing::RewardedVideo);
    int shown = game.page().ContinuePopup->count();
    // Six seconds is longer than the whole countdown, so a count that kept running would have
    // closed the popup by then.
    game.RunSeconds(watched ? ServiceTuning::kRewardedVideoSeconds + 0.5f : 6);
    EXPECT_EQ(game.page().ContinuePopup->count(), shown) << "the countdown stands";
    EXPECT_TRUE(game.Shown(kPopup)) << "the popup waits for the video";
    // The outcome is delivered on closing: a video seen to its end brings the hero back, one cut
    // short leads to the result popup.
    house.Close();
    game.Run(2);
    EXPECT_FALSE(game.Shown(kPopup));
    EXPECT_EQ(game.Shown(kResult), !watched);
    EXPECT_EQ(game.hero().IsPlaying, watched);
  }
}

TEST_F(Continue, TwoOffersStandSideBySideAndALoneOneInTheMiddle) {
  UiHarness game(folder.Path(), AdFill::All);
  DieIn(game, 3, 250);
  // The panel's centre is the reference for both layouts, the pair and the lone button.
  const float middle = game.ScreenCentre(game.Get("GamePage/ContinuePopup/Pannel")).x;
  struct Case {
    const char* name;
    int coins;
    bool video;
  };
  // In this order, so the two come back to their sides after a lone one stood in the middle.
  const Case cases[] = {{"both", 250, true},
                        {"video only", 0, true},
                        {"coins only", 250, false},
                        {"both again", 250, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup opens again as the next death would open it.
    game.Get(kPopup).SetActive(false);
    // Both values change while the popup is hidden, so it finds them in place when it opens.
    engine::Prefs::SetInt(PrefKeys::kModernCoin, c.coins);
    Advertising::Instance->rewardedAvailable = c.video;
    game.Get(kPopup).SetActive(true);
    game.Run(1);
    // Fatal, because the position checks below make sense only for the buttons that are shown.
    ASSERT_EQ(game.Shown(kVideo), c.video);
    ASSERT_EQ(game.Shown(kCoin), c.coins >= 100);
    if (c.video && c.coins >= 100) {
      float video = game.ScreenCentre(game.Get(kVideo)).x;
      float coin = game.ScreenCentre(game.Get(kCoin)).x;
      EXPECT_LT(video, middle);
      // Compares the distances to the centre: a video button 120 to the left needs the coin button
      // 120 to the right, within half a unit.
      EXPECT_NEAR(coin - middle, middle - video, 0.5f) << "evenly either side";
    } else {
      EXPECT_NEAR(game.ScreenCentre(game.Get(c.video ? kVideo : kCoin)).x, middle, 0.5f);
    }
  }
}

TEST_F(Continue, NoVideoToShowKeepsTheCountdownRunning) {
  UiHarness game(folder.Path(), AdFill::All);
  DieIn(game, 2, 100);
  // The ads layer said a video was ready, but none is left to start.
  Advertising::Instance->rewardedAvailable = false;
  game.Click(kVideo);
  // Covers the full five seconds, whatever was left at the click. The failed video must neither
  // stop the count nor close the popup early.
  game.RunSeconds(5);
  EXPECT_FALSE(game.Shown(kPopup));
  EXPECT_TRUE(game.Shown(kResult));
}

TEST_F(Continue, TheKeyThatClosesTheAdvertisementAfterTheCountdownPressesNothingBeneath) {
  UiHarness game(folder.Path(), AdFill::All);
  DieIn(game, 2, 150);
  ASSERT_GT(game.RunUntil([&] { return game.Shown(kResult); }, 400), 0);
  HouseAds& house = *Advertising::Instance->houseAds();
  ASSERT_EQ(house.showing(), HouseAds::Showing::Interstitial) << "the countdown's end shows one";
  // This line is logged when a level is loaded, so the count shows whether a press got through to
  // the result popup's button.
  int loads = LogCount("Calling set text map");
  // Both keys are tried before the close delay has passed; neither may close the advertisement or
  // reach the popup beneath.
  for (engine::Key key : {engine::Key::Return, engine::Key::Space}) {
    game.Press(key);
    EXPECT_EQ(house.showing(), HouseAds::Showing::Interstitial) << "too early to close";
  }
  game.RunSeconds(ServiceTuning::kInterstitialCloseDelay);
  game.Press(engine::Key::Return);
  EXPECT_EQ(house.showing(), HouseAds::Showing::Nothing);
  EXPECT_TRUE(game.Shown(kResult)) << "the same press does not restart the level";
  EXPECT_EQ(LogCount("Calling set text map"), loads);
  // With the advertisement gone, the same key now reaches the result popup and loads the level
  // once.
  game.Press(engine::Key::Return);
  EXPECT_FALSE(game.Shown(kResult));
  EXPECT_EQ(LogCount("Calling set text map"), loads + 1) << "the next press does";
}

TEST_F(Continue, TheJumpKeyOfTheDeathDoesNotPressThePopupAFreshPressDoes) {
  for (bool mashed : {false, true}) {
    SCOPED_TRACE(mashed ? "jump tapped every frame into the popup's first frames" : "jump held");
    engine::testing::TempFolder store;
    UiHarness game(store.Path(), AdFill::All);
    engine::Prefs::SetInt(PrefKeys::kClassicLife, 1);
    game.StartClassic();
    game.RunSeconds(1);
    // Jump goes down before the death and is not released until the popup has been up for two
    // frames.
    game.keys.Press(engine::Key::Space);
    game.Run(1);
    game.hero().KillPlayer();
    // Steps frame by frame so that the mashed case can tap in each one. The limit of 300 ends the
    // loop if the popup never comes.
    for (int frame = 0; frame < 300 && !game.Shown(kPopup); ++frame) {
      if (mashed) game.keys.Tap(engine::Key::Space);
      game.Run(1);
    }
    ASSERT_TRUE(game.Shown(kPopup));
    for (int frame = 0; frame < 2; ++frame) {
      if (mashed) game.keys.Tap(engine::Key::Space);
      game.Run(1);
    }
    // The focus must already be on the video button; otherwise the zero clicks below would prove
    // nothing.
    ASSERT_EQ(game.FocusedName(), "ButtonVideo") << "the popup's first button";
    game.keys.Release(engine::Key::Space);
    // The fresh press comes only after this settling time, since presses in the popup's first
    // moments are ignored.
    game.RunSeconds(SceneTuning::kMenuPressSettle);
    EXPECT_EQ(LogCount("ButtonVideoClick"), 0) << "the game's keys pressed it";
    EXPECT_TRUE(game.Shown(kPopup));
    game.Press(engine::Key::Space);
    EXPECT_EQ(LogCount("ButtonVideoClick"), 1) << "a fresh press does";
    EXPECT_EQ(Advertising::Instance->houseAds()->showing(), HouseAds::Showing::RewardedVideo);
  }
}

TEST_F(Continue, ClosingEndsTheGameAtOnce) {
  UiHarness game(folder.Path(), AdFill::All);
  DieIn(game, 1, 0);
  // Lets the panel finish dropping in, so the click lands on the button.
  game.RunSeconds(0.6f);
  game.Click("GamePage/ContinuePopup/Pannel/ButtonClose");
  EXPECT_FALSE(game.Shown(kPopup));
  EXPECT_TRUE(game.Shown(kResult));
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kClassicLife, 0), 3) << "the last life: a new run";
}

}  // namespace
