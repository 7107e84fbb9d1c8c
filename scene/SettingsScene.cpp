/*
 * Builds the settings page as a full-size node under the given root: background, back button,
 * title, sound button, and four text buttons made from one table. Each table row ties a node name
 * to the SettingsPage method its click runs and to the page field that receives its text, so the
 * page can rewrite that text later. The page also joins PageManager's list, so
 * PageManager::Instance must be set before the build.
 */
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
/// Five rows (sound, music and the three of the on-screen controls) between the title and the
/// bottom edge: the sound button clear of the title, the last row 90 units above the edge.
constexpr float kRowGap = 100;
// Centre of the music row, measured up from the page's centre. With a gap of 100 the sound button
// lands at 175 and the rows at 75, -25, -125 and -225.
constexpr float kMusicRowY = 75;
constexpr float kTitleFont = 48;
/// The caption left of the three on-screen control rows, saying what they size, lift and show.
constexpr Vec2 kCaption{250, 300};
// The caption is 250 wide, so it spans -470 to -220 and stays 10 units clear of the buttons, whose
// left edge is at -210.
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
  AddSoundButton(scene, object, kCentre, {0, kMusicRowY + kRowGap});
  // Two gaps below the music row is -125, the middle one of the three rows it describes.
  UiParts::Label(scene, object, "ControlsCaption", kCentre, {kCaptionX, kMusicRowY - 2 * kRowGap},
                 kCaption, "TOUCH\nCONTROLS", kCaptionFont);
  struct Row {
    const char* name;
    void (SettingsPage::*click)();
    engine::UiText* SettingsPage::*label;
  };
  static constexpr Row kRows[] = {
      {"ButtonMusic", &SettingsPage::ButtonMusicClick, &SettingsPage::MusicLabel},
      {"ButtonSize", &SettingsPage::ButtonSizeClick, &SettingsPage::SizeLabel},
      {"ButtonLift", &SettingsPage::ButtonLiftClick, &SettingsPage::LiftLabel},
      {"ButtonShow", &SettingsPage::ButtonShowClick, &SettingsPage::ShowLabel},
  };
  float y = kMusicRowY;
  engine::UiButton* first = nullptr;
  for (const Row& row : kRows) {
    // The handler outlives the loop's `row` reference, so it captures its own copy of the member
    // pointer.
    auto click = row.click;
    engine::UiButton& button =
        UiParts::TextButton(scene, object, row.name, kCentre, {0, y}, kRowButton, "blue", "",
                            [&page, click] { (page.*click)(); });
    // TextButton puts its text on a child node, hence the search through the children. `.` binds
    // tighter than `.*`, so this assigns the page field that `row.label` selects.
    page.*row.label = button.gameObject().GetComponentInChildren<engine::UiText>(true);
    if (!first) first = &button;
    y -= kRowGap;
  }
  screen.firstFocus = first;
  screen.onBack = [&page] { page.ButtonBack(); };
}
