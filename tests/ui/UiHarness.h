#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/ScreenDraw.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayoutPass.h"
#include "engine/ui/UiText.h"
#include "scene/ServiceTuning.h"
#include "services/Advertising.h"
#include "services/HouseAds.h"
#include "services/ServiceSettings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"
#include "ui/GamePage.h"
#include "ui/MenuFocus.h"
#include "ui/PageManager.h"

namespace ui_testing {

using testing_support::kFrame;

/// One run of the game as the program starts it without arguments: the store in `folder`
/// (so a second instance on the same folder is the next start of the program), the home page
/// in front. Presses go to the real buttons, by key or by a pointer on the button's place in
/// the 1280x720 layout. The house ads fill as `ads` says (none by default, so that no
/// advertisement covers the pages).
class UiHarness : public testing_support::GameHarness {
 public:
  explicit UiHarness(const std::filesystem::path& folder, AdFill ads = AdFill::None)
      : GameHarness(testing_support::GameOptions().StoredIn(folder).WithServices(WithAds(ads))) {}
  /// The same with these services' settings.
  UiHarness(const std::filesystem::path& folder, const ServiceSettings& services)
      : GameHarness(testing_support::GameOptions().StoredIn(folder).WithServices(services)) {}

  /// The object at `path` under the pages ("ModePage/ButtonClassic"), or nullptr.
  engine::GameObject* Find(std::string_view path) const {
    engine::GameObject* at = scene().Find("Pages");
    while (at && !path.empty()) {
      size_t slash = path.find('/');
      std::string_view name = path.substr(0, slash);
      engine::GameObject* next = nullptr;
      for (engine::Transform* child : at->transform().children()) {
        if (child->gameObject().name() == name) next = &child->gameObject();
      }
      at = next;
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
  }
  engine::GameObject& Get(std::string_view path) const {
    engine::GameObject* object = Find(path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    return *object;
  }
  bool Shown(std::string_view path) const {
    engine::GameObject* object = Find(path);
    return object && object->activeInHierarchy();
  }
  std::string Text(std::string_view path) const {
    auto* text = Get(path).GetComponentInChildren<engine::UiText>(true);
    return text ? text->text : "";
  }

  /// Where `object` is on the 1280x720 screen, or (-1, -1) when it is not shown.
  engine::Vec2 ScreenCentre(engine::GameObject& object) {
    layout_.Build(scene(), engine::ScreenDraw::referenceSize());
    const engine::UiElement* element = layout_.Find(object);
    if (!element) return {-1, -1};
    return {element->rect.x + element->rect.w / 2, element->rect.y + element->rect.h / 2};
  }
  /// A mouse click on the button at `path`, then time for its press effect to end.
  void Click(std::string_view path) {
    engine::Vec2 at = ScreenCentre(Get(path));
    keys.PointerDown(0, at);
    Run(1);
    keys.PointerUp(0, at);
    Run(kEffectFrames);
  }
  /// A key press (down and up in one frame), then time for a press effect to end.
  void Press(engine::Key key) {
    keys.Tap(key);
    Run(kEffectFrames);
  }
  /// Frames a page switch takes to end (its fade), with a little to spare.
  void FinishSwitch() { Run(40); }

  /// Closes a full-screen advertisement by its close button, as soon as it may be closed.
  void DismissAds() {
    HouseAds* house = Advertising::Instance ? Advertising::Instance->houseAds() : nullptr;
    if (!house || house->showing() != HouseAds::Showing::Interstitial) return;
    RunSeconds(ServiceTuning::kInterstitialCloseDelay + 0.1f);
    house->Close();
    Run(1);
  }

  /// From the home page to a Classic level being played, by mouse.
  void StartClassic() {
    Run(1);
    Click("HomePage/ButtonPlay");
    DismissAds();
    FinishSwitch();
    Click("ModePage/ButtonClassic");
    FinishSwitch();
    Click("GamePage/GameoverPopop/Pannel/ButtonNext");
    Run(30);
  }
  /// From the home page to Troll level `level` being played, by mouse.
  void StartTroll(int level) {
    Run(1);
    Click("HomePage/ButtonPlay");
    DismissAds();
    FinishSwitch();
    Click("ModePage/ButtonTroll");
    FinishSwitch();
    Click("TrollLevelPage/PannelContain/Level " + std::to_string(level));
    FinishSwitch();
  }

  std::string_view currentPage() const { return PageManager::Instance->currentPageName(); }
  GamePage& page() const { return *GamePage::Instance; }
  std::string FocusedName() const {
    auto* focused = MenuFocus::Instance ? MenuFocus::Instance->focused() : nullptr;
    return focused ? focused->gameObject().name() : "";
  }

  /// A press effect lasts 0.2 s; a little more.
  static constexpr int kEffectFrames = 15;

 private:
  static ServiceSettings WithAds(AdFill ads) {
    ServiceSettings settings;
    settings.ads = ads;
    return settings;
  }

  engine::UiLayoutPass layout_;
};

/// Counts the log lines holding `fragment`.
inline int LogCount(std::string_view fragment) {
  int count = 0;
  for (const auto& line : engine::Log::Lines())
    count += line.text.find(fragment) != std::string::npos;
  return count;
}

}  // namespace ui_testing
