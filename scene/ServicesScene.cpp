#include "scene/ServicesScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/GameLayers.h"
#include "scene/UiParts.h"
#include "services/API.h"
#include "services/Advertising.h"
#include "services/HouseAdOverlay.h"
#include "services/HouseAds.h"
#include "services/LocalPush.h"
#include "services/ManagerAds.h"
#include "services/RemoteConfig.h"
#include "services/RewardedVideoOffer.h"
#include "services/ScreenTracker.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

/// Where the house ads sit, in canvas units of the 1280x720 reference layout.
namespace layout {
/// Over the pages (0) and the touch controls (10): an ad covers everything while it shows.
constexpr int kCanvasOrder = 20;
constexpr Vec2 kInterstitialCard{820, 480};
constexpr Vec2 kVideoSize{960, 540};
constexpr Vec2 kCloseButton{84, 84};
/// How far the interstitial's countdown sits inside the close button's corner: past the
/// popup frame's border (22 units) onto the paper.
constexpr float kWaitInset = 24;
/// The logo is 85x16 art pixels; five screen units per art pixel reads well on a phone.
constexpr Vec2 kLogo{425, 80};
constexpr float kProgressWidth = 800;
constexpr float kProgressHeight = 18;
/// The banner: a strip of the common 728x90 size, on the screen's bottom edge.
constexpr Vec2 kBanner{728, 90};
/// The translucent shade over the game behind a full-screen ad.
constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.82f};
constexpr Color kInk{0.16f, 0.12f, 0.10f, 1};
constexpr Color kLight{1, 0.97f, 0.88f, 1};
constexpr Color kProgressBack{0.1f, 0.1f, 0.16f, 1};
constexpr Color kProgressFill{0.98f, 0.74f, 0.18f, 1};
/// The "video" plays on an opaque night screen inside the shade.
constexpr Color kVideoScreen{0.04f, 0.05f, 0.12f, 1};
/// 9-slice margins of the interface sheet's panels, in sheet pixels (one per art pixel).
constexpr float kPanelMargin = 4;
constexpr float kPopupMargin = 8;
}  // namespace layout

/// A node of an ad, pinned at its parent's centre.
GameObject& UiObject(engine::Scene& scene, const char* name, GameObject& parent, Vec2 size,
                     Vec2 position = {}) {
  return UiParts::Node(scene, parent, name, UiParts::Anchor::kCentre, position, size);
}

/// An ad's centred text in `color`; it catches taps like the rest of the ad.
engine::UiText& AddText(engine::Scene& scene, GameObject& parent, const char* name,
                        const std::string& text, float size, Vec2 box, Vec2 position, Color color) {
  engine::UiText& label = UiParts::Label(scene, parent, name, UiParts::Anchor::kCentre, position,
                                         box, text, size, true, UiParts::Pointers::Caught);
  label.color = color;
  return label;
}

/// The full-screen shade that also catches every tap meant for the game below.
GameObject& FullScreen(engine::Scene& scene, GameObject& canvas, const char* name) {
  GameObject& object = UiObject(scene, name, canvas, {});
  object.GetComponent<engine::UiRect>()->Stretch();
  UiParts::Image(object, "").color = layout::kShade;
  object.AddComponent<engine::UiButton>();
  return object;
}

engine::UiButton& CloseButton(engine::Scene& scene, GameObject& parent, Vec2 position) {
  GameObject& close = UiObject(scene, "Close", parent, layout::kCloseButton, position);
  UiParts::Image(close, "btn_close");
  return close.AddComponent<engine::UiButton>();
}

void BuildInterstitial(engine::Scene& scene, GameObject& canvas, HouseAdOverlay& overlay) {
  GameObject& screen = FullScreen(scene, canvas, "Interstitial");
  GameObject& card = UiObject(scene, "Card", screen, layout::kInterstitialCard);
  UiParts::Image(card, "popup", layout::kPopupMargin);
  card.AddComponent<engine::UiButton>().onClick.AddListener([] {
    if (HouseAds* ads = Advertising::Instance->houseAds()) ads->Click();
  });
  UiParts::Image(UiObject(scene, "Logo", card, layout::kLogo, {0, 120}), "logo");
  AddText(scene, card, "Headline", "特洛尔模式：五关陷阱，等你来闯！", 40, {740, 60}, {0, 10},
          layout::kInk);
  AddText(scene, card, "Line", "Troll mode: five trick levels. Dare you?", 28, {740, 40}, {0, -60},
          layout::kInk);
  const Vec2 tag{-layout::kInterstitialCard.x / 2 + 60, layout::kInterstitialCard.y / 2 - 36};
  AddText(scene, card, "Tag", "广告", 24, {80, 30}, tag, layout::kInk);
  const Vec2 corner{layout::kInterstitialCard.x / 2 - 30, layout::kInterstitialCard.y / 2 - 30};
  engine::UiButton& close = CloseButton(scene, card, corner);
  close.onClick.AddListener([] {
    if (HouseAds* ads = Advertising::Instance->houseAds()) ads->Close();
  });
  overlay.Interstitial = &screen;
  overlay.InterstitialClose = &close.gameObject();
  // The countdown sits on the paper just inside the corner the close button will cover (on
  // the frame itself the dark digit did not read).
  const Vec2 wait = corner - Vec2{layout::kWaitInset, layout::kWaitInset};
  overlay.InterstitialWait =
      &AddText(scene, card, "Wait", "3", 36, layout::kCloseButton, wait, layout::kInk);
  screen.SetActive(false);
}

void BuildRewardedVideo(engine::Scene& scene, GameObject& canvas, HouseAdOverlay& overlay) {
  GameObject& screen = FullScreen(scene, canvas, "RewardedVideo");
  GameObject& video = UiObject(scene, "Video", screen, layout::kVideoSize);
  UiParts::Image(video, "").color = layout::kVideoScreen;
  video.AddComponent<engine::UiButton>().onClick.AddListener([] {
    if (HouseAds* ads = Advertising::Instance->houseAds()) ads->Click();
  });
  GameObject& logo = UiObject(scene, "Logo", video, layout::kLogo, {0, 90});
  UiParts::Image(logo, "logo");
  AddText(scene, video, "Line", "经典 · 特洛尔 · 现代：三种玩法，一个英雄", 34, {900, 50}, {0, -20},
          layout::kLight);
  overlay.RewardedCountdown =
      &AddText(scene, video, "Countdown", "", 30, {900, 44}, {0, -150}, layout::kLight);
  GameObject& bar = UiObject(scene, "Progress", video,
                             {layout::kProgressWidth, layout::kProgressHeight}, {0, -210});
  UiParts::Image(bar, "").color = layout::kProgressBack;
  GameObject& fill = UiObject(scene, "Fill", bar, {0, layout::kProgressHeight});
  auto& fillRect = *fill.GetComponent<engine::UiRect>();
  fillRect.SetAnchor({0, 0.5f});
  fillRect.pivot = {0, 0.5f};
  UiParts::Image(fill, "").color = layout::kProgressFill;
  const Vec2 corner{layout::kVideoSize.x / 2 - 30, layout::kVideoSize.y / 2 - 30};
  engine::UiButton& close = CloseButton(scene, video, corner);
  close.onClick.AddListener([] {
    if (HouseAds* ads = Advertising::Instance->houseAds()) ads->Close();
  });
  overlay.RewardedCloseLabel = &AddText(scene, video, "CloseLabel", "", 24, {120, 30},
                                        {corner.x, corner.y - 62}, layout::kLight);
  overlay.RewardedVideo = &screen;
  overlay.RewardedProgress = &fillRect;
  overlay.RewardedPicture = logo.GetComponent<engine::UiRect>();
  overlay.progressWidth = layout::kProgressWidth;
  overlay.pictureTravel = (layout::kVideoSize.x - layout::kLogo.x) / 2 - 20;
  screen.SetActive(false);
}

void BuildBanner(engine::Scene& scene, GameObject& canvas, HouseAdOverlay& overlay) {
  GameObject& banner = UiObject(scene, "Banner", canvas, layout::kBanner);
  auto& rect = *banner.GetComponent<engine::UiRect>();
  rect.SetAnchor({0.5f, 0});
  rect.pivot = {0.5f, 0};
  UiParts::Image(banner, "panel", layout::kPanelMargin);
  banner.AddComponent<engine::UiButton>().onClick.AddListener([] {
    if (HouseAds* ads = Advertising::Instance->houseAds()) ads->ClickBanner();
  });
  UiParts::Image(UiObject(scene, "Logo", banner, {213, 40}, {-220, 0}), "logo");
  AddText(scene, banner, "Line", "现代模式：八十个新关卡", 30, {440, 50}, {110, 0}, layout::kInk);
  overlay.Banner = &banner;
  banner.SetActive(false);
}

void BuildHouseAdOverlay(engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("HouseAds");
  canvas.SetLayer(GameLayers::kUI);
  canvas.AddComponent<engine::Canvas>().sortingOrder = layout::kCanvasOrder;
  auto& overlay = canvas.AddComponent<HouseAdOverlay>();
  BuildBanner(scene, canvas, overlay);
  BuildInterstitial(scene, canvas, overlay);
  BuildRewardedVideo(scene, canvas, overlay);
}

}  // namespace

void BuildServices(engine::Scene& scene) {
  GameObject& services = scene.CreateObject("Services");
  services.AddComponent<Advertising>();
  services.AddComponent<RewardedVideoOffer>();
  services.AddComponent<ManagerAds>();
  services.AddComponent<ScreenTracker>();
  services.AddComponent<API>();
  services.AddComponent<LocalPush>();
  services.AddComponent<RemoteConfig>();
  BuildHouseAdOverlay(scene);
}
