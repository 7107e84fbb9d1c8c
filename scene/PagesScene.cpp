/*
 * Builds the menu pages under one canvas root and wires their buttons, key focus and back steps.
 * BuildPages puts the PageManager on the root first and then adds the pages in a fixed order,
 * since each page made by NewPage enters itself in the manager's list and both level lists need
 * the SelectMode behaviour of the mode page. Button handlers call page methods through captured
 * references, so those behaviours must live as long as the buttons. Each such page also carries a
 * MenuScreen, which receives the button to focus first and, where a page needs them, its back step
 * and key navigation.
 */
#include "scene/PagesScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/GameLayers.h"
#include "scene/GamePageScene.h"
#include "scene/SettingsScene.h"
#include "scene/UiParts.h"
#include "services/OpenOtherApp.h"
#include "ui/ActiveMode.h"
#include "ui/ButtonBase.h"
#include "ui/HomePage.h"
#include "ui/MenuFocus.h"
#include "ui/MenuScreen.h"
#include "ui/OtherLevelItem.h"
#include "ui/PageManager.h"
#include "ui/ScrollGrid.h"
#include "ui/SelectMode.h"
#include "ui/SelectOtherLevel.h"
#include "ui/SelectTrollLevel.h"
#include "ui/SoundController.h"
#include "ui/TrollLevelItem.h"

using engine::GameObject;
using engine::Vec2;

namespace {

/// Where things sit, in canvas units of the 1280x720 layout. The canvas keeps its height on
/// every screen (a wider phone gets more width), so the menus keep to the middle 960 units,
/// which fit a 4:3 window too, and the corner buttons pin to the corners.
namespace layout {
using namespace UiParts::Anchor;
/// Corner buttons: big enough for a thumb, a margin from the edges.
constexpr float kCornerButton = 96;
constexpr Vec2 kBackButton{24, -24};
constexpr Vec2 kTopRightButton{-24, -24};
// One place left of the corner button: 24 margin + 96 button + 16 gap = 136. It has to follow any
// change of kCornerButton, or the two buttons drift apart or overlap.
constexpr Vec2 kTopRightSecond{-136, -24};
constexpr Vec2 kBottomRightButton{-24, 24};
constexpr float kPlayButton = 200;
constexpr Vec2 kModeButton{380, 104};
// Measured from centre to centre, so 104-unit buttons stand 24 units apart.
constexpr float kModeGap = 128;
constexpr float kTitleFont = 48;
constexpr float kTrollLevelButton = 150;
// Also centre to centre: 20 units stay free between buttons, and five of them take 850 of the
// middle 960 units.
constexpr float kTrollLevelGap = 170;
/// The Modern grid: eight columns of 96-unit buttons, four rows in view at a time.
constexpr int kModernColumns = 8;
constexpr int kModernVisibleRows = 4;
// The pitch of the grid, not the button size: eight columns make 896 units, with 16 units between
// neighbouring buttons.
constexpr float kModernCell = 112;
constexpr float kModernButton = 96;
constexpr float kNumberFont = 40;
/// The scroll bar right of the Modern grid: narrow, a little apart from the last column.
constexpr float kScrollBarWidth = 10;
// With the bar, the grid reaches 448 + 14 + 10 = 472 units right of the middle, just inside the
// 480 that a 4:3 window offers.
constexpr float kScrollBarGap = 14;
}  // namespace layout

/// The sky colour of the menu backgrounds (the overworld's).
const engine::Color kMenuSky = engine::Color::FromBytes(107, 156, 247);

/// A page filling the canvas: a canvas group for its fade, the page behaviour, its key
/// screen, and (for menus) an opaque background.
template <class Page>
Page& NewPage(engine::Scene& scene, GameObject& root, const char* name, bool background) {
  GameObject& object = UiParts::Fill(scene, root, name);
  object.AddComponent<engine::CanvasGroup>();
  auto& page = object.AddComponent<Page>();
  // Added to non-menu pages too, because ScreenOf counts on finding one.
  object.AddComponent<MenuScreen>();
  if (background) {
    UiParts::Image(object, "").color = kMenuSky;
  }
  // The manager must exist by now, as Instance is not checked. The list keeps the build order, and
  // BuildPages takes the opening page from its front.
  PageManager::Instance->Pages.push_back(&page);
  return page;
}

// Accepts a component of an object made by NewPage, and goes through its game object to the
// MenuScreen beside it. On an object without a MenuScreen it would dereference null.
MenuScreen& ScreenOf(engine::Component& page) {
  return *page.gameObject().GetComponent<MenuScreen>();
}

}  // namespace

void AddSoundButton(engine::Scene& scene, GameObject& page, Vec2 anchor, Vec2 position) {
  // A plain button: the unlock gesture counts quick presses, which a press effect would eat.
  GameObject& object = UiParts::Node(scene, page, "SoundButton", anchor, position,
                                     {layout::kCornerButton, layout::kCornerButton});
  UiParts::Image(object, "btn_sound_on");
  auto& button = object.AddComponent<engine::UiButton>();
  // The controller is looked up at each press instead of being captured, so a press while there is
  // none does nothing.
  object.AddComponent<ButtonBase>().OnClick.AddListener([] {
    if (SoundController::Instance) SoundController::Instance->ButtonSoundClick();
  });
  // Both pictures are set before the button is handed over, so the controller already has them
  // when it receives it. If no controller exists at build time, the button keeps its "on" picture
  // and is not registered.
  if (SoundController* sound = SoundController::Instance) {
    sound->OnSoundSprite = UiParts::Sprite("btn_sound_on");
    sound->OffSoundSprite = UiParts::Sprite("btn_sound_off");
    sound->AddSoundButton(button);
  }
}

namespace {

/// The button to our other app, in the bottom-right corner of a menu page; left out when no
/// app is promoted.
void AddOtherAppButton(engine::Scene& scene, GameObject& page) {
  // Decided once, while the page is built: a promotion that starts or ends later does not change a
  // page that already stands.
  if (!OpenOtherApp::Promoted()) return;
  auto& promotion = page.AddComponent<OpenOtherApp>();
  UiParts::IconButton(scene, page, "ButtonOtherApp", layout::kBottomRight,
                      layout::kBottomRightButton, layout::kCornerButton, "btn_apps",
                      [&promotion] { promotion.Open(); });
}

void BuildHomePage(engine::Scene& scene, GameObject& root) {
  auto& page = NewPage<HomePage>(scene, root, "HomePage", true);
  GameObject& object = page.gameObject();
  GameObject& logo = UiParts::Node(scene, object, "Logo", layout::kTop, {0, -110}, {680, 128});
  UiParts::Image(logo, "logo");
  engine::UiButton& play =
      UiParts::IconButton(scene, object, "ButtonPlay", layout::kCentre, {0, -40},
                          layout::kPlayButton, "btn_play", [&page] { page.ButtonPlayClicked(); });
  UiParts::IconButton(scene, object, "ButtonQuit", layout::kBottomLeft, {24, 24},
                      layout::kCornerButton, "btn_close", [&page] { page.ButtonQuit(); });
  AddSoundButton(scene, object, layout::kTopRight, layout::kTopRightButton);
  // BuildPages makes the settings page after this one, so there is nothing to capture yet; the
  // press asks the manager for it by name, and the name must match.
  UiParts::IconButton(scene, object, "ButtonSettings", layout::kTopRight, layout::kTopRightSecond,
                      layout::kCornerButton, "btn_settings", [] {
                        if (PageManager::Instance)
                          PageManager::Instance->ShowPage("SettingsPage", true);
                      });
  AddOtherAppButton(scene, object);
  // The title page has no back step: it quits only by its button.
  ScreenOf(page).firstFocus = &play;
}

void BuildModePage(engine::Scene& scene, GameObject& root) {
  auto& page = NewPage<SelectMode>(scene, root, "ModePage", true);
  GameObject& object = page.gameObject();
  struct Mode {
    const char* name;
    const char* label;
    const char* colour;
    void (SelectMode::*click)();
  };
  // The order matters beyond the layout from top to bottom: the first entry gets the key focus,
  // and the last must stay Modern, because the badge goes on whichever button the loop made last.
  static constexpr Mode kModes[] = {
      {"ButtonClassic", "Classic", "green", &SelectMode::ButtonClassicModeClick},
      {"ButtonTroll", "Troll", "red", &SelectMode::ButtonTrollModeClick},
      {"ButtonModern", "Modern", "blue", &SelectMode::ButtonOtherModeClick},
  };
  // Three buttons land at 128, 0 and -128, centred on the page. A fourth would land at -256 and
  // leave the stack off centre, so the start must change with the count.
  float y = layout::kModeGap;
  engine::UiButton* first = nullptr;
  GameObject* modern = nullptr;
  for (const Mode& mode : kModes) {
    // Captured by value below, so the handler keeps its own member pointer and no reference to the
    // loop variable.
    auto click = mode.click;
    engine::UiButton& button =
        UiParts::TextButton(scene, object, mode.name, layout::kCentre, {0, y}, layout::kModeButton,
                            mode.colour, mode.label, [&page, click] { (page.*click)(); });
    if (!first) first = &button;
    modern = &button.gameObject();
    y -= layout::kModeGap;
  }
  // A badge on the Modern button, shown only when the store switches it on.
  GameObject& badge =
      UiParts::Node(scene, *modern, "NewBadge", layout::kTopRight, {20, 20}, {90, 44});
  UiParts::Image(badge, "wide_red", 4);
  UiParts::Text(UiParts::Fill(scene, badge, "Text"), "NEW", 26);
  badge.AddComponent<ActiveMode>();
  UiParts::IconButton(scene, object, "ButtonBack", layout::kTopLeft, layout::kBackButton,
                      layout::kCornerButton, "btn_home", [&page] { page.ButtonBackHome(); });
  AddSoundButton(scene, object, layout::kTopRight, layout::kTopRightButton);
  AddOtherAppButton(scene, object);
  MenuScreen& screen = ScreenOf(page);
  screen.firstFocus = first;
  // The same step as the corner button, so the back key and the button lead to the same place.
  screen.onBack = [&page] { page.ButtonBackHome(); };
}

// One square button of a level list, with Item as its behaviour. It starts with the locked picture
// and an empty number; Item receives both pictures, but no level number is passed here.
template <class Item>
void AddLevelButton(engine::Scene& scene, GameObject& container, Vec2 anchor, Vec2 position,
                    float size) {
  GameObject& object = UiParts::Node(scene, container, "Level", anchor, position, {size, size});
  UiParts::Image(object, "level_locked");
  auto& button = object.AddComponent<engine::UiButton>();
  button.pressedColor = engine::Color::FromBytes(220, 220, 220);
  GameObject& number = UiParts::Fill(scene, object, "Number");
  // Dark numbers read on the light open picture.
  UiParts::Text(number, "", layout::kNumberFont).color = engine::Color::FromBytes(59, 54, 70);
  auto& item = object.AddComponent<Item>();
  item.UnLockLevelImg = UiParts::Sprite("level_open");
  item.LockLevelImg = UiParts::Sprite("level_locked");
}

// Gives a level list its way back, on the corner button and the back key alike. The step itself
// belongs to SelectMode on the mode page, so the caller passes which of its methods to run. The
// page must come from NewPage, since its BasePage and MenuScreen are looked up here.
void AddListBack(engine::Scene& scene, GameObject& page, SelectMode& modes,
                 void (SelectMode::*back)()) {
  auto goBack = [&modes, back] { (modes.*back)(); };
  UiParts::IconButton(scene, page, "ButtonBack", layout::kTopLeft, layout::kBackButton,
                      layout::kCornerButton, "btn_home", goBack);
  ScreenOf(*page.GetComponent<BasePage>()).onBack = goBack;
}

void BuildTrollLevelPage(engine::Scene& scene, GameObject& root, SelectMode& modes) {
  auto& page = NewPage<SelectTrollLevel>(scene, root, "TrollLevelPage", true);
  GameObject& object = page.gameObject();
  UiParts::Label(scene, object, "Title", layout::kTop, {0, -60}, {600, 80}, "Troll",
                 layout::kTitleFont);
  GameObject& container = UiParts::Node(scene, object, "PannelContain", layout::kCentre, {0, 0},
                                        {5 * layout::kTrollLevelGap, layout::kTrollLevelButton});
  page.PannelContain = &container.transform();
  for (int i = 0; i < SoundController::kTrollLevels; ++i) {
    // The 2 is the middle index of a row of five: x runs -340, -170, 0, 170, 340. Another level
    // count would need another middle to stay centred.
    float x = (static_cast<float>(i) - 2) * layout::kTrollLevelGap;
    AddLevelButton<TrollLevelItem>(scene, container, layout::kCentre, {x, 0},
                                   layout::kTrollLevelButton);
  }
  AddListBack(scene, object, modes, &SelectMode::ButtonTrollMapBackSelectMode);
  // Read after the loop, and it needs at least one level: child 0 is the first button added.
  ScreenOf(page).firstFocus =
      container.transform().GetChild(0)->gameObject().GetComponent<engine::UiButton>();
}

void BuildModernLevelPage(engine::Scene& scene, GameObject& root, SelectMode& modes,
                          engine::UiSystem* ui) {
  auto& page = NewPage<SelectOtherLevel>(scene, root, "ModernLevelPage", true);
  GameObject& object = page.gameObject();
  UiParts::Label(scene, object, "Title", layout::kTop, {0, -60}, {600, 80}, "Modern",
                 layout::kTitleFont);
  Vec2 window{layout::kModernColumns * layout::kModernCell,
              layout::kModernVisibleRows * layout::kModernCell};
  // Set 40 units low to clear the title: the 448-unit window spans from 184 above the canvas
  // centre to 264 below it, while the title ends 220 above.
  GameObject& view = UiParts::Node(scene, object, "Grid", layout::kCentre, {0, -40}, window);
  // The window catches presses between the buttons, for dragging.
  UiParts::Image(view, "").color = engine::Color::FromBytes(0, 0, 0, 0);
  // The height of 0 does not disturb the buttons, as they are placed from the top edge.
  GameObject& content =
      UiParts::Node(scene, view, "PannelContain", layout::kTop, {0, 0}, {window.x, 0});
  page.PannelContain = &content.transform();
  for (int i = 0; i < SoundController::kModernLevels; ++i) {
    // Column centres, measured from the middle of the window. Level index 13 is in column 5: 5.5 *
    // 112 - 448 = 168.
    float x = (static_cast<float>(i % layout::kModernColumns) + 0.5f) * layout::kModernCell -
              window.x / 2;
    // The integer division gives the row and must happen before the cast, or buttons would slide
    // down within a row. Index 13 is in row 1, centred at -168; adding half a button below gives
    // its top edge, -120.
    float y = -(static_cast<float>(i / layout::kModernColumns) + 0.5f) * layout::kModernCell;
    AddLevelButton<OtherLevelItem>(scene, content, layout::kTop, {x, y + layout::kModernButton / 2},
                                   layout::kModernButton);
  }
  // A child of the window and not of the content, so moving the content leaves the bar in place.
  // The offset of 24 puts it wholly outside the last column.
  GameObject& track = UiParts::Node(scene, view, "ScrollBar", layout::kTopRight,
                                    {layout::kScrollBarGap + layout::kScrollBarWidth, 0},
                                    {layout::kScrollBarWidth, window.y});
  GameObject& thumb = UiParts::Node(scene, track, "Thumb", layout::kTop, {0, 0},
                                    {layout::kScrollBarWidth, window.y});
  // A darker track and a light thumb over the sky; presses go through them to the page.
  const std::pair<GameObject*, engine::Color> bar[] = {
      {&track, engine::Color::FromBytes(30, 40, 90, 90)},
      {&thumb, engine::Color::FromBytes(255, 250, 235, 230)}};
  for (const auto& [part, color] : bar) {
    engine::UiImage& image = UiParts::Image(*part, "");
    image.color = color;
    image.raycastTarget = false;
  }
  auto& grid = view.AddComponent<ScrollGrid>();
  grid.Content = content.GetComponent<engine::UiRect>();
  grid.Thumb = thumb.GetComponent<engine::UiRect>();
  grid.Ui = ui;
  // These three must agree with the values that placed the buttons above, or scrolling and key
  // steps would not match what is drawn.
  grid.columns = layout::kModernColumns;
  grid.rowHeight = layout::kModernCell;
  grid.visibleRows = layout::kModernVisibleRows;
  AddListBack(scene, object, modes, &SelectMode::ButtonOtherMapBackSelectMode);
  MenuScreen& screen = ScreenOf(page);
  screen.firstFocus =
      content.transform().GetChild(0)->gameObject().GetComponent<engine::UiButton>();
  // Key moves on this page go through the grid, which knows the rows outside the window; the other
  // pages built here set no navigation of their own.
  screen.navigate = [&grid](engine::UiButton* from, MenuScreen::Direction direction) {
    return grid.Navigate(from, direction);
  };
}

void BuildFocusRing(engine::Scene& scene, GameObject& root, MenuFocus& focus) {
  GameObject& ring = UiParts::Fill(scene, root, "FocusRing", false);
  engine::UiImage& image = UiParts::Image(ring, "focus_ring", 4);
  // The ring lies over the focused button, so it must let presses through to it.
  image.raycastTarget = false;
  focus.Ring = &image;
}

}  // namespace

// Call it once the SoundController exists if the sound buttons are to be registered with it. `ui`
// is only passed on to the Modern list's scroll grid.
void BuildPages(engine::Scene& scene, engine::UiSystem* ui) {
  GameObject& root = scene.CreateObject("Pages");
  root.SetLayer(GameLayers::kUI);
  auto& canvas = root.AddComponent<engine::Canvas>();
  // Every screen shows the layout's full height; wider screens get more width.
  canvas.matchWidthOrHeight = 1;
  auto& pages = root.AddComponent<PageManager>();
  auto& focus = root.AddComponent<MenuFocus>();

  BuildHomePage(scene, root);
  pages.CurPage = pages.Pages.front();
  BuildModePage(scene, root);
  // Child 1 is the mode page only because exactly the home page was built before it. Anything
  // added under the root earlier, the focus ring included, would shift the index and make this
  // lookup fail.
  auto& modes = *root.transform().GetChild(1)->gameObject().GetComponent<SelectMode>();
  BuildTrollLevelPage(scene, root, modes);
  BuildModernLevelPage(scene, root, modes, ui);
  BuildSettingsPage(scene, root);
  BuildGamePage(scene, root);
  BuildFocusRing(scene, root, focus);
}
