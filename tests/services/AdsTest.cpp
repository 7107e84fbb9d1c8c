/*
 * Runs the house ads through the advertising layer and checks what the player sees and which rows
 * the analytics keep. AdsGame starts a level with a chosen fill and lets the first loads finish; a
 * test then shows an interstitial, a banner or the continue offer's video and closes it early or
 * late. A rewarded video reports its result when it is closed, and that result either continues
 * the level at the checkpoint or ends the game. The provider, offer, popup and game page are
 * reached through shared instances, so the order of showing, waiting and closing matters.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/store/Prefs.h"
#include "game/PrefKeys.h"
#include "services/RewardedVideoOffer.h"
#include "services/ServiceSettings.h"
#include "tests/services/AdsTestSupport.h"

using hero_testing::HeroHarness;
using namespace services_testing;
using Showing = HouseAds::Showing;

namespace {

/// A level in play with the house ads filled as `fill` says and their first loads done.
class AdsGame {
 public:
  // The settings go in through the game's options, so the fill is in force from the start. An
  // empty level name means the flat fixture; any other name is loaded as a real level.
  explicit AdsGame(AdFill fill, const std::string& level = "") {
    ServiceSettings settings;
    settings.ads = fill;
    game = std::make_unique<HeroHarness>(testing_support::GameOptions().WithServices(settings));
    if (level.empty()) {
      game->StartFixture("flat");
    } else {
      game->StartLevel(level);
    }
    // Without this wait no ad would have been loaded yet, and a game with full fill would look
    // like one without.
    game->Run(FramesFor(ServiceTuning::kHouseAdLoadSeconds));
  }
  /// Opens the continue popup as a death would, and asks the offer for its video.
  bool OfferVideo() {
    game->continuePopup->Show();
    return RewardedVideoOffer::Instance->ShowVideo();
  }

  std::unique_ptr<HeroHarness> game;
};

TEST(HouseAds, InterstitialClosesOnlyAfterItsDelayAndLoadsTheNext) {
  AdsGame ads(AdFill::All);
  ASSERT_TRUE(Advertising::Instance->IsInterstitialAvailable());
  Advertising::Instance->ShowInterstitial();
  ASSERT_EQ(House().showing(), Showing::Interstitial);
  EXPECT_FALSE(Advertising::Instance->IsInterstitialAvailable()) << "the shown ad is used up";

  // Half the delay has passed, so this Close has to be ignored. The full delay further down brings
  // the total to one and a half, and the same call then works.
  ads.game->Run(FramesFor(ServiceTuning::kInterstitialCloseDelay) / 2);
  House().Close();
  EXPECT_EQ(House().showing(), Showing::Interstitial) << "too early to close";

  // The click neither closes the ad nor counts twice; it leaves exactly one Clicked row, which is
  // checked at the end.
  House().Click();
  ads.game->Run(FramesFor(ServiceTuning::kInterstitialCloseDelay));
  House().Close();
  EXPECT_EQ(House().showing(), Showing::Nothing);
  EXPECT_TRUE(engine::Log::Contains("OnInterstitialAdClosed........."));
  ads.game->Run(FramesFor(ServiceTuning::kHouseAdLoadSeconds));
  EXPECT_TRUE(Advertising::Instance->IsInterstitialAvailable()) << "the next one was loaded";
  EXPECT_EQ(CountRows("ad", AdRow("Clicked", "Interstitial", "Interstitial")), 1);
  EXPECT_FALSE(HasRow("ad", "FailedShow"));
}

TEST(HouseAds, RewardedVideoWatchedToItsEndContinuesTheLevelAtItsCheckpoint) {
  AdsGame ads(AdFill::All);
  engine::Vec3 start = ads.game->heroPosition();
  // Moves him 3 units on, so that continuing at the checkpoint can be told apart from starting the
  // level again.
  ads.game->PutHero(start.x + 3, start.y);
  ASSERT_TRUE(RewardedVideoOffer::IsReady());
  ASSERT_TRUE(ads.OfferVideo());
  EXPECT_EQ(House().showing(), Showing::RewardedVideo);
  EXPECT_TRUE(RewardedVideoOffer::Instance->IsWaiting());
  EXPECT_FALSE(RewardedVideoOffer::IsReady()) << "the video on screen is not ready again";

  // Long enough for the hub to keep a checkpoint where the hero stands.
  ads.game->Run(FramesFor(ServiceTuning::kRewardedVideoSeconds));
  // The video has run out but the offer is still open: the reward is handed over by Close, not by
  // the end of the video.
  EXPECT_TRUE(House().VideoFinished());
  EXPECT_TRUE(ads.game->continuePopup->gameObject().activeSelf()) << "waits for the close";
  engine::Vec3 checkpoint = ads.game->hub().CheckPoint;
  // Guards the position check below, which would mean little if the checkpoint were still near the
  // start.
  ASSERT_GT(checkpoint.x, start.x + 2);
  House().Close();

  EXPECT_FALSE(RewardedVideoOffer::Instance->IsWaiting());
  EXPECT_FALSE(ads.game->continuePopup->gameObject().activeSelf());
  // The flag carries the continue over into the level load, which uses it up; left set, it would
  // still be there for a later load.
  EXPECT_FALSE(ContinuePage::Watched) << "the level load took the continue";
  EXPECT_NEAR(ads.game->heroPosition().x, checkpoint.x, 1e-4) << "back at the checkpoint";
  EXPECT_TRUE(ads.game->hero().IsProteced);
  EXPECT_TRUE(engine::Log::Contains("==>OnComplete:True"));
  EXPECT_EQ(GamePage::Instance->gameoverShown, 0);
  const std::vector<std::string> expected = {
      AdRow("Show", "RewardedVideo", HouseAds::kRewardedPlacement),
      AdRow("Show", "RewardedVideo", "Rewarded_Event_True")};
  // The whole list is compared, so a missing row, an extra one or a changed order fails. The first
  // row comes from showing the video, the second from its result.
  EXPECT_EQ(RowsOf("ad"), expected);
  const std::vector<std::string> events = {"video_show {}", "video_completed {}"};
  EXPECT_EQ(RowsOf("event"), events);
}

TEST(HouseAds, RewardedVideoClosedEarlyEndsTheGame) {
  struct Case {
    const char* level;
    bool levelCleared;
    const char* gameOverEvent;
  };
  // Classic shows the game over itself; the other modes go through the hero's game over,
  // which also clears the level. The game page then books the game over.
  for (const Case& c :
       {Case{"", false, "GameOver_Classic  {\"level\":\"经典 1 - 1\",\"map\":\"1\"}"},
        Case{"troll:1", true, "GameOver_Troll {\"level\":\"恶鬼  - 1\"}"}}) {
    AdsGame ads(AdFill::All, c.level);
    ASSERT_TRUE(ads.OfferVideo());
    // One second is less than the video's length, which the VideoFinished check confirms before
    // the early close.
    ads.game->Run(FramesFor(1.0f));
    ASSERT_FALSE(House().VideoFinished());
    House().Click();
    House().Close();
    EXPECT_FALSE(ContinuePage::Watched) << c.level;
    EXPECT_FALSE(ads.game->continuePopup->gameObject().activeSelf()) << c.level;
    // Both routes have to end in exactly one game over; a mode that took both would show 2.
    EXPECT_EQ(GamePage::Instance->gameoverShown, 1) << c.level;
    // The two sides are compared as booleans, so the classic case also proves that its map still
    // has its objects.
    EXPECT_EQ(ads.game->map().GameMapTransform->childCount() == 0, c.levelCleared) << c.level;
    EXPECT_TRUE(engine::Log::Contains("==>OnComplete:False"));
    const std::vector<std::string> expected = {
        AdRow("Clicked", "RewardedVideo", HouseAds::kRewardedPlacement),
        AdRow("Show", "RewardedVideo", "Rewarded_Event_False")};
    EXPECT_EQ(RowsOf("ad"), expected) << c.level;
    const std::vector<std::string> events = {"video_show {}", "video_not_completed {}",
                                             c.gameOverEvent};
    EXPECT_EQ(RowsOf("event"), events) << c.level;
  }
}

// Compares no fill at all with a fill that lacks only the video. Neither can offer a video, but
// with NoVideo the interstitial and banner still load, so the counts of failure rows are 0 there
// and 1 without fill.
TEST(HouseAds, WithoutFillNothingShowsAndEveryMissIsReported) {
  struct Case {
    AdFill fill;
    bool interstitial;
  };
  for (const Case& c : {Case{AdFill::None, false}, Case{AdFill::NoVideo, true}}) {
    AdsGame ads(c.fill);
    const char* name = ServiceSettings::FillName(c.fill);
    EXPECT_FALSE(RewardedVideoOffer::IsReady()) << name;
    EXPECT_FALSE(ads.OfferVideo()) << name;
    // A refused offer must not leave its listener behind, or the result of a later video would
    // reach it as well.
    EXPECT_EQ(Advertising::Instance->onRewardAdsComplete.count(), 0u) << name;
    // The popup stays open after the refusal, unlike after a video that starts and then fails.
    EXPECT_TRUE(ads.game->continuePopup->gameObject().activeSelf()) << name;

    Advertising::Instance->ShowInterstitial();
    EXPECT_EQ(House().showing() == Showing::Interstitial, c.interstitial) << name;
    int failedShows = CountRows("ad", AdRow("FailedShow", "Interstitial", "ShowInterstitial"));
    EXPECT_EQ(failedShows, c.interstitial ? 0 : 1) << name;
    int loadFailures = CountRows("ad", AdRow("Request", "Interstitial", "Interstitial_Load_509"));
    EXPECT_EQ(loadFailures, c.interstitial ? 0 : 1) << name;
    int bannerFailures = CountRows("ad", AdRow("Request", "Banner", "Banner_Load_509"));
    EXPECT_EQ(bannerFailures, c.interstitial ? 0 : 1) << name;
    EXPECT_TRUE(engine::Log::Contains("RewardedVideoAvailabilityChangedEvent...:False"));
  }
}

TEST(HouseAds, AVideoThatCannotShowEndsTheOfferInsteadOfHangingIt) {
  // The layer believes a video is ready (as a stale availability event would have it), but
  // the provider has none left to show.
  AdsGame ads(AdFill::NoVideo, "troll:1");
  // Set by hand to get past the readiness check, so that the failure comes from the provider while
  // showing.
  Advertising::Instance->rewardedAvailable = true;
  // True means only that the offer was taken up. The failure arrives within this same call, so the
  // checks below need no frames.
  EXPECT_TRUE(ads.OfferVideo());
  EXPECT_FALSE(RewardedVideoOffer::Instance->IsWaiting());
  EXPECT_FALSE(ads.game->continuePopup->gameObject().activeSelf());
  // A failed show counts like a video not watched to its end: the popup closes and the game is
  // over.
  EXPECT_EQ(GamePage::Instance->gameoverShown, 1);
  EXPECT_TRUE(engine::Log::Contains("onRewardedVideoAdShow Failed Event..."));
  EXPECT_EQ(CountRows("ad", AdRow("FailedShow", "RewardedVideo", "RewardedVideoAdShowFailed")), 1);
}

TEST(HouseAds, TheBannerShowsOnlyWhileTheHeroIsNotPlaying) {
  AdsGame ads(AdFill::All);
  ASSERT_TRUE(ads.game->hero().IsPlaying);
  Advertising::Instance->ShowBanner();
  EXPECT_FALSE(House().BannerVisible());
  EXPECT_FALSE(Advertising::Instance->bannerShown);

  // Only the flag is changed, with no death played, so the second ShowBanner differs from the
  // refused one in nothing else.
  ads.game->hero().IsPlaying = false;
  Advertising::Instance->ShowBanner();
  EXPECT_TRUE(House().BannerVisible());
  House().ClickBanner();
  EXPECT_EQ(CountRows("ad", AdRow("Clicked", "Banner", "Banner")), 1);

  // Loading a level hides it.
  ads.game->StartFixture("flat");
  EXPECT_FALSE(House().BannerVisible());
  EXPECT_TRUE(engine::Log::Contains("Calling show banner....."));
}

TEST(HouseAds, TheAdvertiserIdentifierIsNeverWrittenInTheClear) {
  AdsGame ads(AdFill::None);
  Advertising::Instance->ShowInterstitial();  // some ad rows too
  const std::string id = House().AdvertiserId();
  // Fixes the length first, so the 12-character prefix used below is a real part of the
  // identifier.
  ASSERT_EQ(id.size(), 32u);
  EXPECT_TRUE(engine::Log::Contains("Advertiser id (digest): "));
  EXPECT_FALSE(engine::Log::Contains(id));
  // Looking for the first 12 characters also catches a shortened identifier, which the search for
  // the whole one would miss.
  EXPECT_FALSE(engine::Log::Contains(id.substr(0, 12)));
  // With no rows the loop below would check nothing and still pass.
  ASSERT_FALSE(Analytics::Rows().empty());
  for (const Analytics::Row& row : Analytics::Rows()) {
    EXPECT_EQ(row.params.find(id.substr(0, 12)), std::string::npos) << row.params;
  }
}

}  // namespace
