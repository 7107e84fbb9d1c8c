#include "scene/SettingsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scene/PagesScene.h"
#include "scene/UiParts.h"
#include "ui/MenuScreen.h"
#include "ui/PageManager.h"
#include "ui/SettingsPage.h"

using engine::GameObject;
using engine::Vec2;

namespace {
using UiParts::Anchor::kCentre;
using UiParts::Anchor::kTop;
constexpr Vec2 kRowButton{420, 88};
constexpr float kRowGap = 110;
constexpr float kTitleFont = 48;
/// The caption left of the two on-screen control rows, saying what they size and lift.
constexpr Vec2 kCaption{250, 200};
constexpr float kCaptionX = -345;
constexpr float kCaptionFont = 28;
}  // namespace

void BuildSettingsPage(engine::Scene& scene, GameObject& root) {
  GameObject& object = UiParts::Fill(scene, root, "SettingsPage");
  object.AddComponent<engine::CanvasGroup>();
  auto& page = object.AddComponent<SettingsPage>();
  auto& screen = object.AddComponent<MenuScreen>();
  UiParts::Image(object, "").color = engine::Color::FromBytes(107, 156, 247);
  PageManager::Instance->Pages.push_back(&page);

  UiParts::IconButton(scene, object, "ButtonBack", {0, 1}, {24, -24}, 96, "btn_home",
                      [&page] { page.ButtonBack(); });
  UiParts::Label(scene, object, "Title", kTop, {0, -60}, {600, 80}, "SETTINGS", kTitleFont);
  AddSoundButton(scene, object, kCentre, {0, 1.5f * kRowGap});
  UiParts::Label(scene, object, "ControlsCaption", kCentre, {kCaptionX, -kRowGap}, kCaption,
                 "TOUCH\nCONTROLS", kCaptionFont);
  struct Row {
    const char* name;
    void (SettingsPage::*click)();
    engine::UiText* SettingsPage::*label;
  };
  static constexpr Row kRows[] = {
      {"ButtonMusic", &SettingsPage::ButtonMusicClick, &SettingsPage::MusicLabel},
      {"ButtonSize", &SettingsPage::ButtonSizeClick, &SettingsPage::SizeLabel},
      {"ButtonLift", &SettingsPage::ButtonLiftClick, &SettingsPage::LiftLabel},
  };
  float y = 0.5f * kRowGap;
  engine::UiButton* first = nullptr;
  for (const Row& row : kRows) {
    auto click = row.click;
    engine::UiButton& button =
        UiParts::TextButton(scene, object, row.name, kCentre, {0, y}, kRowButton, "blue", "",
                            [&page, click] { (page.*click)(); });
    page.*row.label = button.gameObject().GetComponentInChildren<engine::UiText>(true);
    if (!first) first = &button;
    y -= kRowGap;
  }
  screen.firstFocus = first;
  screen.onBack = [&page] { page.ButtonBack(); };
}
