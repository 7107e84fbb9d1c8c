/*
 * Kills the hero under different coins, lives and video settings and checks which screen follows
 * and how soon. DieAndWait does the shared part: it triggers the death, runs frames until the
 * continue popup or the game-over screen appears, and returns what it saw. Settings must be in
 * place before it is called, since the death decides between the two screens from them.
 */
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/PrefKeys.h"
#include "level/GameMap.h"
#include "services/Advertising.h"
#include "tests/player/HeroHarness.h"

using hero_testing::HeroHarness;
using hero_testing::kFrame;

namespace {

/// Where a death led, and after how many seconds.
struct Outcome {
  bool continueOffered = false;
  bool gameOver = false;
  float seconds = 0;
};

// Neither screen may be showing when this is called, or the wait would end at once with the result
// of an earlier death. If 400 frames pass without either, both flags stay false and the caller's
// checks fail.
Outcome DieAndWait(HeroHarness& game) {
  int interstitials = Advertising::Instance->interstitialsShown;
  game.hero().KillPlayer();
  Outcome outcome;
  int frames = game.RunUntil(
      [&] {
        return game.continuePopup->gameObject().activeSelf() ||
               GamePage::Instance->gameoverShown > 0;
      },
      400);
  outcome.seconds = frames * kFrame;
  outcome.continueOffered = game.continuePopup->gameObject().activeSelf();
  outcome.gameOver = GamePage::Instance->gameoverShown > 0;
  if (outcome.gameOver) {
    EXPECT_EQ(Advertising::Instance->interstitialsShown, interstitials + 1)
        << "an interstitial comes before the game-over screen";
  }
  return outcome;
}

TEST(Deaths, TrollContinueNeedsAVideoOrAHundredCoins) {
  struct Case {
    int coins;
    bool video;
    bool offered;
  };
  // Either way of paying is enough alone, and the coin limit is inclusive: 100 coins get the
  // offer, 99 do not.
  const Case cases[] = {{100, false, true}, {99, false, false}, {0, true, true}};
  for (const Case& c : cases) {
    HeroHarness game;
    engine::Prefs::SetInt(PrefKeys::kTrollCoin, c.coins);
    game.StartLevel("troll:1");
    game.Run(20);
    Advertising::Instance->rewardedAvailable = c.video;
    Outcome outcome = DieAndWait(game);
    EXPECT_EQ(outcome.continueOffered, c.offered) << c.coins << " coins";
    EXPECT_EQ(outcome.gameOver, !c.offered) << c.coins << " coins";
    // The offer appears after 0.3 s, while game over takes 2 s longer.
    float expected = c.offered ? 0.3f : 2.3f;
    EXPECT_NEAR(outcome.seconds, expected, 2 * kFrame) << c.coins << " coins";
  }
}

TEST(Deaths, AClassicDeathWithLivesLeftEndsInGameOver) {
  HeroHarness game;
  game.StartFixture("flat");
  game.Run(20);
  // The video is available on purpose: the missing offer must come from the lives that remain.
  Advertising::Instance->rewardedAvailable = true;
  int lives = game.hub().Live;
  ASSERT_GT(lives, 1);
  Outcome outcome = DieAndWait(game);
  EXPECT_TRUE(outcome.gameOver);
  EXPECT_FALSE(outcome.continueOffered);
  EXPECT_NEAR(outcome.seconds, 2.3f, 2 * kFrame);
  EXPECT_EQ(game.hub().Live, lives - 1);
  EXPECT_FALSE(game.hero().gameObject().activeSelf()) << "the game-over screen hides the hero";
}

TEST(Deaths, TheLastClassicLifeOffersTheVideoContinueOnce) {
  HeroHarness game;
  game.StartFixture("flat");
  game.Run(20);
  Advertising::Instance->rewardedAvailable = true;
  game.hub().Live = 1;
  // Set to true so that the false expected below shows that the death cleared it.
  game.hub().CanShowAds = true;
  Outcome first = DieAndWait(game);
  EXPECT_TRUE(first.continueOffered);
  EXPECT_EQ(game.hub().Live, 0);
  EXPECT_FALSE(game.hub().CanShowAds);
  EXPECT_EQ(game.map().GameMapTransform->childCount(), 0) << "the level was cleared";

  // The player continues; the next death finds the free continue used up.
  game.continuePopup->gameObject().SetActive(false);
  // The same harness is used again, since the used-up continue has to be remembered across a level
  // start. The video is still available, so it can't be the reason for the refusal.
  game.StartFixture("flat");
  game.Run(20);
  game.hub().Live = 0;
  Outcome second = DieAndWait(game);
  EXPECT_FALSE(second.continueOffered);
  EXPECT_TRUE(second.gameOver);
}

TEST(Deaths, AHitRecordsWhereTheHeroDiedAndHeFallsThroughTheLevel) {
  HeroHarness game;
  game.StartFixture("flat");
  game.Run(20);
  // Taken just before the kill, and compared before any frame runs, so the two must be equal.
  engine::Vec3 at = game.heroPosition();
  game.hero().KillPlayer();
  EXPECT_EQ(game.hero().DiePosition, at.xy());
  // The death hop at 5 units per second lands back at his height after about a second.
  game.Run(120);
  EXPECT_LT(game.heroPosition().y, at.y - 1.0f) << "no body collider holds him up";
  EXPECT_EQ(game.hero().deathCount(), 1);
}

}  // namespace
