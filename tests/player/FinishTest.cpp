#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "level/Finish.h"
#include "player/FlagPoleScore.h"
#include "tests/player/HeroHarness.h"
#include "ui/GameKey.h"

using hero_testing::HeroHarness;
using hero_testing::kFrame;

namespace {

TEST(FlagPoleScore, PointsByTheHeightTheHeroTouchedThePoleAt) {
  struct Case {
    float ratio;
    int points;
    const char* text;
  };
  const Case cases[] = {
      {1.0f, 5000, "5000"},  {0.8f, 5000, "5000"}, {0.75f, 3000, "3000"}, {0.7f, 3000, "3000"},
      {0.55f, 1000, "1000"}, {0.5f, 500, "500"},   {0.45f, 500, "500"},   {0.35f, 300, "300"},
      {0.3f, 100, "100"},    {0.1f, 100, "100"},   {-0.2f, 100, "100"},
  };
  for (const Case& c : cases) {
    FlagPoleScore score = FlagPoleScore::ForHeight(c.ratio);
    EXPECT_EQ(score.points, c.points) << c.ratio;
    EXPECT_STREQ(score.text, c.text) << c.ratio;
  }
}

class FinishPole : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartFixture("finish");
    game.Run(10);
    ASSERT_NE(Finish::Instance, nullptr);
    ASSERT_TRUE(Finish::Instance->gameObject().activeInHierarchy());
    pole = Finish::Instance->GetComponent<engine::Collider>();
    base = Finish::Instance->transform().position();
  }
  /// Puts the hero against the pole with his feet at `ratio` of its height.
  void TouchAt(float ratio) {
    float height = pole->bounds().size.y;
    game.PutHero(base.x - 0.25f, base.y + ratio * height);
    game.Run(1);
  }
  PlayerController& hero() { return game.hero(); }
  HeroHarness game;
  engine::Collider* pole = nullptr;
  engine::Vec3 base;
};

TEST(FinishPoleScore, TouchingHighOrLowPaysByTheTable) {
  struct Case {
    float ratio;
    int points;
  };
  for (Case c : {Case{0.8f, 5000}, Case{0.55f, 1000}, Case{0.2f, 100}}) {
    HeroHarness fresh;
    fresh.StartFixture("finish");
    fresh.Run(10);
    engine::Vec3 at = Finish::Instance->transform().position();
    float height = Finish::Instance->GetComponent<engine::Collider>()->bounds().size.y;
    int score = fresh.hub().Score;
    fresh.PutHero(at.x - 0.25f, at.y + c.ratio * height);
    fresh.Run(1);
    EXPECT_EQ(fresh.hub().Score - score, c.points) << c.ratio;
    EXPECT_FALSE(fresh.hero().IsPlaying);
    fresh.Run(5);
    EXPECT_EQ(fresh.hub().Score - score, c.points) << "paid once";
  }
}

TEST_F(FinishPole, SlideWalkOffThenLevelComplete) {
  game.hub().CanShowAds = false;
  TouchAt(0.9f);
  ASSERT_FALSE(hero().IsPlaying);
  EXPECT_TRUE(game.hub().CanShowAds);
  EXPECT_TRUE(hero().PlayerRigid->isKinematic());
  EXPECT_EQ(hero().PlayerAnimation->currentClip(), "leo cot co");
  EXPECT_NEAR(game.heroPosition().x, base.x - 0.3f, 1e-4f);
  float drop = game.heroPosition().y - base.y;

  engine::Vec3 end = base + engine::Vec3{-0.3f, 0.66f, 0};
  int slide = game.RunUntil([&] { return !hero().PlayerRigid->isKinematic(); }, 300);
  EXPECT_NEAR(slide * kFrame, drop * 0.25f, 2 * kFrame) << "4 units per second";
  EXPECT_NEAR(game.heroPosition().y, end.y, 0.02f);

  // The other side of the pole, facing left, for half a second.
  game.Run(1);
  EXPECT_NEAR(game.heroPosition().x, base.x + 0.3f, 1e-4f);
  EXPECT_TRUE(hero().PlayerAnimation->flipX());
  game.Run(25);
  EXPECT_NEAR(game.heroPosition().x, base.x + 0.3f, 1e-4f);
  int walk = game.RunUntil([&] { return GamePage::Instance->gameCompleteShown > 0; }, 300);
  EXPECT_NEAR((walk + 26) * kFrame, 0.5f + 2.0f, 3 * kFrame);
  EXPECT_NEAR(game.heroPosition().x, base.x + 0.3f + 4.0f, 1e-3f);
  EXPECT_FALSE(hero().PlayerAnimation->flipX()) << "walks off to the right";
  EXPECT_EQ(GamePage::Instance->gameCompleteShown, 1);
  EXPECT_EQ(hero().PlayerAnimation->color().a, 0.0f) << "gone in at the castle door";
  hero().ResetPlayer(false);
  EXPECT_EQ(hero().PlayerAnimation->color().a, 1.0f) << "the next start shows him again";
}

// Past the pole the level may hold a wall or a drop within the walk's four units: the hero
// walks up to it at the usual pace, stops there on the floor, and the level is complete when
// he stops.
TEST(FinishWalkOff, StopsShortOfAWallOrTheFloorsEnd) {
  struct Case {
    const char* fixture;
    /// The x the walk must not take the front of his body past: the wall's face or the
    /// floor's end (classic cells are 0.56 wide, centred on multiples of 0.56).
    float stop;
  };
  const Case cases[] = {{"finish_wall", 24 * 0.56f - 0.28f}, {"finish_ledge", 22 * 0.56f + 0.28f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    HeroHarness game;
    game.StartFixture(c.fixture);
    game.Run(10);
    engine::Vec3 base = Finish::Instance->transform().position();
    float height = Finish::Instance->GetComponent<engine::Collider>()->bounds().size.y;
    game.PutHero(base.x - 0.25f, base.y + 0.9f * height);
    game.Run(1);
    ASSERT_FALSE(game.hero().IsPlaying);
    game.RunUntil([&] { return !game.hero().PlayerRigid->isKinematic(); }, 300);
    // Taken while the body is on: it goes off with him at the door.
    float halfWidth = game.hero().SmallCenter->bounds().size.x / 2;
    float start = base.x + 0.3f;
    int frames = game.RunUntil([&] { return GamePage::Instance->gameCompleteShown > 0; }, 300);
    ASSERT_GT(frames, 0);

    float front = game.heroPosition().x + halfWidth;
    EXPECT_LE(front, c.stop + 0.01f) << "not into the wall, not over the edge";
    EXPECT_GE(front, c.stop - 0.06f) << "up to it";
    float walked = game.heroPosition().x - start;
    EXPECT_NEAR(frames * kFrame, 0.5f + walked * 0.5f, 3 * kFrame) << "2 units per second";
    EXPECT_NEAR(game.heroPosition().y, base.y + 0.56f, 0.03f) << "on the floor";
  }
}

TEST(LevelWon, TheCountdownStopsAtThePoleAndAtTheKey) {
  enum class Win { kPole, kKey };
  for (Win win : {Win::kPole, Win::kKey}) {
    const char* how = win == Win::kPole ? "pole" : "key";
    HeroHarness game;
    game.StartFixture("finish");
    game.Run(10);
    game.hub().TimePlay = 2;
    if (win == Win::kPole) {
      engine::Vec3 at = Finish::Instance->transform().position();
      float height = Finish::Instance->GetComponent<engine::Collider>()->bounds().size.y;
      game.PutHero(at.x - 0.25f, at.y + 0.5f * height);
      game.Run(1);
    } else {
      GameKey::Instance->gameObject().SetActive(true);
      game.hero().PlayerHitKey();
    }
    ASSERT_FALSE(game.hero().IsPlaying) << how;
    // Long past the time that was left: the hero who finished is not killed by the clock.
    game.Run(5 * 60);
    EXPECT_EQ(game.hub().TimePlay, 2) << how;
    EXPECT_EQ(game.hero().deathCount(), 0) << how;
  }
}

}  // namespace
