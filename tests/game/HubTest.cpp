/*
 * Tests the game hub's rules inside a running game: camera following, coin and score exchange, the
 * countdown, check points and the saved Classic record, then the tunables and the small file
 * store. The hub tests set its public fields directly, call its methods or run frames, and read
 * back the hub, the top bar, the hero or Prefs. Mode has to be set before coins or points are
 * added, since it chooses the rule that applies.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "game/GameConfig.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "game/ReadWriteFile.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"
#include "ui/GamePage.h"

using testing_support::GameHarness;

namespace {

class Hub : public ::testing::Test {
 protected:
  ManagerController& hub() { return harness.game().hub(); }
  PlayerController& hero() { return harness.game().hero(); }
  void PutHero(float x, float y) { hero().transform().SetPosition({x, y, 0}); }
  GameHarness harness;
};

TEST_F(Hub, CameraTargetKeepsBoundsNeverScrollsBackAndHoldsTheBottom) {
  ManagerController& h = hub();
  float half = harness.game().camera().halfHeight;
  h.MinX = 4;
  h.MaxX = 50;
  h.MinY = -10;
  // Cleared so that no distance reached earlier holds the target to the right of MinX.
  h.LengMove = 0;
  struct Step {
    float heroX, heroY;
    float targetX, targetY;
  };
  // MinY is -10, so a hero at -7.6 is 2.4 above it and the view holds the bottom, while -7.5 is
  // exactly 2.5 above and the target sits 0.6 half heights below the hero. A targetX of -1 marks a
  // row that checks only the height.
  const Step steps[] = {
      {0, 0, 4, 0 - 0.6f * half},            // bounds win over the lead
      {60, 0, 50, 0 - 0.6f * half},          // right bound
      {-7.49f, -7.6f, -1, -10},              // within 2.5 of the bottom: hold the bottom
      {10, -7.5f, -1, -7.5f - 0.6f * half},  // exactly 2.5 above: follow
  };
  for (const Step& s : steps) {
    PutHero(s.heroX, s.heroY);
    h.FollowHero();
    if (s.targetX >= 0) {
      EXPECT_NEAR(h._temposition.x, s.targetX, 1e-4f) << s.heroX;
    }
    EXPECT_NEAR(h._temposition.y, s.targetY, 1e-4f) << s.heroY;
    EXPECT_FLOAT_EQ(h._temposition.z, -10);
  }
  // Walk right, then back: the target never falls below the furthest camera x.
  h.LengMove = 0;
  // 120 steps of 0.1 take the hero from 10 to 21.9, well inside MaxX, with a frame after each so
  // the camera can follow.
  for (int i = 0; i < 120; ++i) {
    PutHero(10 + 0.1f * i, 0);
    harness.Run(1);
  }
  float reached = h.LengMove;
  EXPECT_GT(reached, 15);
  PutHero(5, 0);
  harness.Run(60);
  EXPECT_GE(h._temposition.x, reached);
  EXPECT_GE(h.GameCameraTransform->position().x, reached - 1e-3f);
}

TEST_F(Hub, CoinAndScoreRulesOfEachMode) {
  struct Case {
    GameMode mode;
    int coin, score, live;
    int addCoin, addScore;
    int coinAfter, scoreAfter, liveAfter;
    const char* storedKey;  // the coin key written, if any
    int stored;
  };
  // In Classic, 99 + 1 coins reach 100 and become a life with 0 left; 150 + 60 gives one life, not
  // two, and leaves 110. 14990 + 20 points pay 15000 for a life and leave 10. Troll trades
  // neither, and Modern turns 1480 points into 2 coins with 480 left.
  const Case cases[] = {
      {GameMode::Classic, 99, 0, 3, 1, 0, 0, 0, 4, "CCoin", 0},
      {GameMode::Classic, 150, 0, 3, 60, 0, 110, 0, 4, "CCoin", 110},
      {GameMode::Classic, 0, 14990, 3, 0, 20, 0, 10, 4, "CScore", 10},
      {GameMode::Troll, 5, 0, 2, 300, 0, 305, 0, 2, "TrollCoin", 305},
      {GameMode::Troll, 0, 100, 2, 0, 50000, 0, 50100, 2, nullptr, 0},
      {GameMode::Modern, 0, 480, 1, 0, 1000, 2, 480, 1, "ModernCoin", 2},
  };
  for (const Case& c : cases) {
    harness.map().Mode = c.mode;
    ManagerController& h = hub();
    h.Coin = c.coin;
    h.Score = c.score;
    h.Live = c.live;
    if (c.addCoin) h.AddCoin(c.addCoin);
    if (c.addScore) h.AddScore(c.addScore);
    EXPECT_EQ(h.Coin, c.coinAfter) << "mode " << c.mode << " coin " << c.coin;
    EXPECT_EQ(h.Score, c.scoreAfter) << "mode " << c.mode << " score " << c.score;
    EXPECT_EQ(h.Live, c.liveAfter) << "mode " << c.mode;
    // The top bar shows what changed.
    if (c.addCoin || c.mode == GameMode::Modern) {
      EXPECT_EQ(GamePage::Instance->shownCoin, h.Coin);
    }
    if (c.addScore) {
      EXPECT_EQ(GamePage::Instance->shownScore, h.Score);
    }
    if (c.storedKey) {
      // The default of -1 makes a key that was never written fail, since 0 is one of the expected
      // values.
      EXPECT_EQ(engine::Prefs::GetInt(c.storedKey, -1), c.stored) << c.storedKey;
    }
  }
  // Below 15000 nothing is stored.
  harness.map().Mode = GameMode::Classic;
  // 77 is a marker: 14000 + 200 stays under 15000, so a write here would show as a changed value.
  engine::Prefs::SetInt("CScore", 77);
  hub().Score = 14000;
  hub().AddScore(200);
  EXPECT_EQ(engine::Prefs::GetInt("CScore", 0), 77);
}

TEST_F(Hub, AClassicLifeBoughtWithCoinsOrPointsSurvivesARunCutShortRightAfter) {
  struct Case {
    int addCoin, addScore;
    int coinAfter, scoreAfter;
  };
  // 99 + 1 coins buy a life and leave 0; 20 + 15000 points buy one and leave 20. The figure that
  // was not spent must come back as it was.
  const Case cases[] = {{1, 0, 0, 20}, {0, 15000, 99, 20}};
  for (const Case& c : cases) {
    harness.map().Mode = GameMode::Classic;
    // The record as the last level end saved it, and the same figures in play.
    engine::Prefs::SetInt(PrefKeys::kClassicCoin, 99);
    engine::Prefs::SetInt(PrefKeys::kClassicScore, 20);
    engine::Prefs::SetInt(PrefKeys::kClassicLife, 3);
    ManagerController& h = hub();
    h.Coin = 99;
    h.Score = 20;
    h.Live = 3;
    if (c.addCoin) h.AddCoin(c.addCoin);
    if (c.addScore) h.AddScore(c.addScore);
    ASSERT_EQ(h.Live, 4);
    // The program is killed now: the next run reads only what the store holds.
    h.Coin = h.Score = h.Live = -1;
    h.LoadInfor();
    EXPECT_EQ(h.Live, 4) << "coins " << c.addCoin << " points " << c.addScore;
    EXPECT_EQ(h.Coin, c.coinAfter) << "coins " << c.addCoin << " points " << c.addScore;
    EXPECT_EQ(h.Score, c.scoreAfter) << "coins " << c.addCoin << " points " << c.addScore;
  }
}

TEST_F(Hub, CountdownKillsOneSecondAfterZeroAndNeverShowsNegative) {
  hub().TimePlay = 300;
  hub().StartCountTime();
  hub().StartCountTime();  // the second replaces the first
  // Two countdowns running side by side would take off two each second and reach zero after 150 s.
  harness.Run(300 * 60);
  EXPECT_EQ(hub().TimePlay, 0);
  EXPECT_EQ(GamePage::Instance->shownTime, 0);
  EXPECT_EQ(hero().deathCount(), 0);
  harness.Run(60);
  EXPECT_EQ(hero().deathCount(), 1) << "dies 301 s after the start, once";
  EXPECT_EQ(GamePage::Instance->shownTime, 0);
  harness.Run(120);
  EXPECT_EQ(hero().deathCount(), 1);
}

TEST_F(Hub, CheckPointIsSavedOnlyWhileStandingAndPlaying) {
  PutHero(3, 1);
  hero()._isGrounded = false;
  // Four seconds is longer than the 3 s between saves, so the first standing frame can save at
  // once.
  harness.Run(4 * 60);
  EXPECT_FLOAT_EQ(hub().CheckPoint.x, 0) << "airborne: nothing saved";
  hero()._isGrounded = true;
  harness.Run(1);
  EXPECT_FLOAT_EQ(hub().CheckPoint.x, 3);
  PutHero(8, 1);
  harness.Run(2 * 60);
  EXPECT_FLOAT_EQ(hub().CheckPoint.x, 3) << "the next save waits 3 s";
  // 120 + 62 frames make 182, two past the 180 of the 3 s wait.
  harness.Run(60 + 2);
  EXPECT_FLOAT_EQ(hub().CheckPoint.x, 8);
}

TEST_F(Hub, ClassicRecordResetSaveAndLoad) {
  hub().Reset();
  EXPECT_EQ(engine::Prefs::GetInt("CLife", 0), 3);
  EXPECT_EQ(engine::Prefs::GetInt("CMap", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("CLevel", 0), 1);
  hub().Score = 1234;
  hub().Coin = 56;
  hub().Live = 2;
  harness.map().Map = 3;
  harness.map().Level = 2;
  hub().SaveGame();
  hub().Score = hub().Coin = hub().Live = 0;
  harness.map().Map = harness.map().Level = 1;
  hub().LoadInfor();
  EXPECT_EQ(hub().Score, 1234);
  EXPECT_EQ(hub().Coin, 56);
  EXPECT_EQ(hub().Live, 2);
  EXPECT_EQ(harness.map().Map, 3);
  EXPECT_EQ(harness.map().Level, 2);
}

TEST(Tunables, FreshStoreDefaultsAndWritesAreSeenAtOnce) {
  GameHarness harness;
  EXPECT_FLOAT_EQ(GameConfig::Monster4Speed(), 1.8f);
  EXPECT_EQ(GameConfig::NotificationDay(), "1,3,5,7,15,30");
  EXPECT_EQ(GameConfig::ShowRateUsPanelAfterEveryLevel(), 2);
  // The same name with an argument writes the value, and the next read must already return it.
  GameConfig::Monster4Speed(3);
  EXPECT_FLOAT_EQ(GameConfig::Monster4Speed(), 3);
  EXPECT_EQ(TrollLiveKey(3), "TrollLive3");
  EXPECT_NE(TrollLiveKey(3), TrollLiveKey(4));
}

}  // namespace

namespace {

TEST(ReadWriteFileStore, SavesReadsAndRefusesNamesThatLeaveTheFolder) {
  engine::testing::TempFolder folder;
  ReadWriteFile::SetFolder(folder.Path());
  EXPECT_FALSE(ReadWriteFile::Read("progress").has_value());
  ASSERT_TRUE(ReadWriteFile::Save("{\"coins\":3}", "progress"));
  EXPECT_EQ(ReadWriteFile::Read("progress"), "{\"coins\":3}");
  ASSERT_TRUE(ReadWriteFile::Save("{}", "progress"));
  EXPECT_EQ(ReadWriteFile::Read("progress"), "{}");
  engine::Log::Clear();
  for (const char* bad : {"../escape", "a/b", "", ".."}) {
    EXPECT_FALSE(ReadWriteFile::Save("x", bad)) << bad;
  }
  EXPECT_TRUE(engine::Log::Contains("Luu loi! "));
  // The name "../escape" would land beside the folder, so the parent is where a stray file would
  // appear.
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.sk"));
}

}  // namespace
