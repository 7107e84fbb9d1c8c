/*
 * Plays the continue offer through in the real scene: the hero dies, the popup opens, its button
 * starts the house video, and closing that video decides what follows. Watched to its end, it puts
 * the player back into the level; closed early, it brings the game-over popup. Both tests share
 * one fixture that brings the level to the open offer, and check the analytics rows as well as the
 * screen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "player/PlayerController.h"
#include "services/HouseAdOverlay.h"
#include "tests/services/AdsTestSupport.h"
#include "tests/support/GameHarness.h"
#include "ui/ContinuePage.h"
#include "ui/GamePage.h"

using namespace services_testing;

namespace {

/// Troll 1 in the real scene, with the game page's own continue popup: the hero dies with a
/// video ready, the popup opens, and the player presses its video button.
class ContinueWithVideo {
 public:
  ContinueWithVideo() {
    game.game().StartLevel("troll:1");
    // The video has to be loaded before the hero dies, or the popup would have none to offer.
    game.Run(FramesFor(ServiceTuning::kHouseAdLoadSeconds));
    popup = GamePage::Instance->ContinuePopup;
    PlayerController::Instance->Kill();
    // Waits at most 600 frames, ten seconds at 60 a second. The loop also ends when the popup
    // never opens, so each test first asserts that it is active.
    for (int frame = 0; frame < 600 && !popup->gameObject().activeInHierarchy(); ++frame) {
      game.Run(1);
    }
  }

  /// The overlay's close button, pressed as a player would.
  void PressClose() {
    auto* overlay = game.scene().FindObjectOfType<HouseAdOverlay>();
    // A failed ASSERT leaves only this method; the test that called it goes on.
    ASSERT_NE(overlay, nullptr);
    for (engine::Transform* child : overlay->RewardedVideo->transform().GetChild(0)->children()) {
      if (child->gameObject().name() == "Close") {
        child->gameObject().GetComponent<engine::UiButton>()->onClick.Invoke();
        return;
      }
    }
    FAIL() << "no close button on the video";
  }

  testing_support::GameHarness game;
  ContinuePage* popup = nullptr;
};

TEST(ContinueVideo, TheHouseVideoWatchedToItsEndContinuesTheLevel) {
  ContinueWithVideo level;
  ASSERT_TRUE(level.popup->gameObject().activeInHierarchy()) << "the continue offer opened";
  ASSERT_TRUE(level.popup->ButtonVideo->activeSelf()) << "with its video button";
  level.popup->ButtonVideoClick();
  ASSERT_EQ(House().showing(), HouseAds::Showing::RewardedVideo);

  // Runs two frames past the video's length, since FramesFor adds them. Reaching the end is not
  // enough: the offer stays open until the close button is pressed.
  level.game.Run(FramesFor(ServiceTuning::kRewardedVideoSeconds));
  EXPECT_TRUE(level.popup->gameObject().activeInHierarchy()) << "the offer waits for the video";
  level.PressClose();

  EXPECT_FALSE(level.popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(ContinuePage::Watched) << "the level load took the continue";
  EXPECT_TRUE(PlayerController::Instance->gameObject().activeSelf());
  EXPECT_TRUE(PlayerController::Instance->IsPlaying) << "playing again";
  EXPECT_FALSE(GamePage::Instance->GameoverPopop->activeSelf());
  // HasRow looks for a fragment, but "video_completed" does not occur within
  // "video_not_completed", so the two outcomes cannot be mistaken for each other.
  EXPECT_TRUE(HasRow("event", "video_completed"));
  EXPECT_TRUE(HasRow("ad", "Rewarded_Event_True"));
}

TEST(ContinueVideo, ClosingTheVideoEarlyEndsTheGame) {
  ContinueWithVideo level;
  ASSERT_TRUE(level.popup->gameObject().activeInHierarchy());
  level.popup->ButtonVideoClick();
  // 62 frames, just over a second. The test relies on kRewardedVideoSeconds being longer than
  // that.
  level.game.Run(FramesFor(1.0f));
  level.PressClose();

  EXPECT_FALSE(level.popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(GamePage::Instance->GameoverPopop->activeSelf()) << "the game-over popup shows";
  EXPECT_TRUE(HasRow("event", "video_not_completed"));
  EXPECT_TRUE(HasRow("ad", "Rewarded_Event_False"));
  EXPECT_TRUE(HasRow("progression", "\"status\":\"Fail\""));
}

}  // namespace
