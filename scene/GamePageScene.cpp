/*
 * Builds the in-game page and its popups as a tree of interface objects. BuildGamePage makes the
 * page object and its GamePage component, then hands both to one builder per part; each builder
 * creates its widgets, stores pointers to them in the page's fields and wires button and back-key
 * callbacks to the page's methods. The callbacks hold the page by reference, which works because
 * the widgets live in the page's own subtree. The continue popup answers to its own ContinuePage,
 * and the story panel to GameKey, which has to exist before the page is built. The order of the
 * builders is also the drawing order.
 */
#include "scene/GamePageScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scene/PagesScene.h"
#include "scene/UiParts.h"
#include "ui/ButtonScalePingPong.h"
#include "ui/ContinuePage.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"
#include "ui/MenuScreen.h"
#include "ui/PageManager.h"

using engine::GameObject;
using engine::UiText;
using engine::Vec2;

namespace {

namespace layout {
using namespace UiParts::Anchor;
/// The top bar: a strip across the screen's top, its figures spread over it.
constexpr float kBarHeight = 72;
constexpr float kBarFont = 30;
constexpr float kIcon = 44;
constexpr float kCornerButton = 88;
/// The popups' panels.
constexpr Vec2 kResultPanel{960, 520};
/// The result popup's three buttons: room for "NEW GAME>>" with a margin while Next pulses.
constexpr Vec2 kResultButton{272, 84};
// Step from one button to the next: 296 less the button's width of 272 leaves 24 units between
// neighbours. Widen the button and this has to grow with it.
constexpr float kResultButtonGap = 296;
constexpr Vec2 kPausePanel{560, 360};
constexpr Vec2 kRatePanel{640, 320};
/// Wide enough that the focus ring around either offer stays off the frame.
constexpr Vec2 kContinuePanel{600, 420};
// The two offers stand at x -130 and 130, a step of 260, so this width leaves 10 units between
// them. The story panel's skip button shares the size.
constexpr Vec2 kWideButton{250, 84};
constexpr float kTitleFont = 46;
constexpr float kInfoFont = 32;
}  // namespace layout

/// Popups dim the game behind them.
const engine::Color kDim = engine::Color::FromBytes(0, 0, 0, 150);
// Text over the dark surfaces: the hint, the banner, the story and the rating stars.
const engine::Color kWarmWhite = engine::Color::FromBytes(255, 243, 168);
// Text on the framed popup panels.
const engine::Color kInk = engine::Color::FromBytes(59, 54, 70);

/// A popup filling the page: dimmed backdrop, a key screen logging under `name`, and a framed
/// panel of `size` in the middle (returned).
GameObject& NewPopup(engine::Scene& scene, GameObject& page, const char* name, Vec2 size,
                     MenuScreen** screen = nullptr) {
  GameObject& popup = UiParts::Fill(scene, page, name, false);
  UiParts::Image(popup, "").color = kDim;
  auto& keys = popup.AddComponent<MenuScreen>();
  keys.isPopup = true;
  // Handed out because the first focus and the back action depend on buttons the caller has yet to
  // create.
  if (screen) *screen = &keys;
  GameObject& panel = UiParts::Node(scene, popup, "Pannel", layout::kCentre, {0, 0}, size);
  UiParts::Image(panel, "popup", 8);
  // Callers find the popup itself as this panel's parent, so the panel has to stay its direct
  // child.
  return panel;
}

// Adds a number to a bar, with an icon before it if `icon` is not null. `x` is where the whole
// figure begins and `width` covers the number alone; an icon pushes the number 44 + 8 = 52 units
// to the right. The coins, at 660 with a width of 100, therefore run from 660 to 812, just short
// of the lives at 830. Without an icon the number starts at `x` itself.
UiText& Figure(engine::Scene& scene, GameObject& bar, const char* name, const char* icon, float x,
               float width) {
  if (icon) {
    GameObject& picture =
        UiParts::Node(scene, bar, icon, layout::kLeft, {x, 0}, {layout::kIcon, layout::kIcon});
    UiParts::Image(picture, icon);
    x += layout::kIcon + 8;
  }
  return UiParts::Label(scene, bar, name, layout::kLeft, {x, 0}, {width, layout::kBarHeight}, "0",
                        layout::kBarFont, false);
}

// Fills the page's top bar from left to right, then adds the hint strip and the pause button,
// which hang below the bar as children of the page. The offsets in the bar are fixed distances
// from its left edge, so widening one figure means moving those after it.
void BuildTopBar(engine::Scene& scene, GameObject& object, GamePage& page) {
  GameObject& bar =
      UiParts::Node(scene, object, "TopBar", layout::kTop, {0, 0}, {1280, layout::kBarHeight});
  // Replaces the fixed width of 1280: with the anchors on the left and right edges, the size delta
  // is added to the parent's width, so 0 spans any screen. Both anchors share the top edge, so the
  // height stays the plain 72.
  bar.GetComponent<engine::UiRect>()->anchorMin = {0, 1};
  bar.GetComponent<engine::UiRect>()->anchorMax = {1, 1};
  bar.GetComponent<engine::UiRect>()->sizeDelta = {0, layout::kBarHeight};
  UiParts::Image(bar, "").color = engine::Color::FromBytes(26, 26, 58, 190);
  // Mode and map share one column, 14 units above and below the bar's middle line.
  page.TextMode = &UiParts::Label(scene, bar, "TextMode", layout::kLeft, {24, 14}, {160, 36},
                                  "Classic", 22, false);
  page.TextMap = &UiParts::Label(scene, bar, "TextMap", layout::kLeft, {24, -14}, {160, 36},
                                 "1 - 1", 28, false);
  page.TextTime = &Figure(scene, bar, "TextTime", "icon_time", 200, 110);
  page.TextScore = &UiParts::Label(scene, bar, "TextScore", layout::kLeft, {390, 0}, {260, 72},
                                   "分数: 0", layout::kBarFont, false);
  page.TextCoin = &Figure(scene, bar, "TextCoin", "icon_coin", 660, 100);
  // The icon and number of the lives get a parent of their own, so the page can treat them as one
  // object through LiveBg.
  GameObject& lives = UiParts::Node(scene, bar, "LiveBg", layout::kLeft, {830, 0}, {170, 72});
  page.LiveBg = &lives;
  // The 0 is measured from LiveBg, not from the bar, so the icon still lands at 830.
  page.TextLive = &Figure(scene, lives, "TextLive", "icon_life", 0, 100);
  // Both labels have to exist by now, as their transforms are read through the fields set above.
  page.ScoreTextTransform = &page.TextScore->transform();
  page.CoinTextTransform = &page.TextCoin->transform();
  GameObject& hint = UiParts::Node(scene, object, "HintPanel", layout::kTop,
                                   {0, -layout::kBarHeight - 10}, {720, 64}, false);
  // The hint lies over the play area and must not catch touches meant for what is beneath it.
  UiParts::Image(hint, "panel_dark", 4).raycastTarget = false;
  page.HintPanel = &hint;
  page.HintText = &UiParts::Text(UiParts::Fill(scene, hint, "Text"), "", 30);
  page.HintText->color = kWarmWhite;
  // The pause button sits in the corner of the play area, under the bar.
  UiParts::IconButton(scene, object, "ButtonPause", layout::kTopRight,
                      {-16, -layout::kBarHeight - 12}, layout::kCornerButton, "btn_pause",
                      [&page] { page.ButtonPauseClick(); });
}

// Builds the pause popup with a resume button, a way home and the sound switch.
void BuildPausePopup(engine::Scene& scene, GameObject& object, GamePage& page) {
  MenuScreen* screen = nullptr;
  GameObject& panel = NewPopup(scene, object, "PausePopup", layout::kPausePanel, &screen);
  // The page keeps the whole popup rather than the panel, so the dimmed backdrop appears and goes
  // with it.
  page.PausePopup = &panel.transform().parent()->gameObject();
  engine::UiButton& resume =
      UiParts::IconButton(scene, panel, "ButtonContinue", layout::kCentre, {0, 60}, 140,
                          "btn_resume", [&page] { page.ButtonContinueClick(); });
  engine::UiButton& home =
      UiParts::TextButton(scene, panel, "ButtonHome", layout::kCentre, {0, -90}, {360, 84}, "blue",
                          "返回选择模式", [&page] { page.ButtonHomeInPauseClick(); });
  // The page keeps the text inside the button, which lets it change the wording without touching
  // the button.
  page.TextButtonHomeInPause = home.gameObject().GetComponentInChildren<UiText>(true);
  AddSoundButton(scene, panel, layout::kTopRight, {-20, -20});
  screen->firstFocus = &resume;
  // Back closes the pause just as the resume button does; it does not leave the level.
  screen->onBack = [&page] { page.ButtonContinueClick(); };
}

// Builds the result popup: a title, a table of level figures in two columns and a row of three
// buttons. The texts start empty, and the page reaches them through the fields set here.
void BuildResultPopup(engine::Scene& scene, GameObject& object, GamePage& page) {
  MenuScreen* screen = nullptr;
  GameObject& panel = NewPopup(scene, object, "GameoverPopop", layout::kResultPanel, &screen);
  page.GameoverPopop = &panel.transform().parent()->gameObject();
  page.TxtBigWorld = &UiParts::Label(scene, panel, "TxtBigWorld", layout::kTop, {0, -40}, {700, 70},
                                     "", layout::kTitleFont);
  page.TxtBigWorld->color = kInk;
  // One figure of the table. A new one needs only a further row here and a matching UiText pointer
  // in GamePage.
  struct Row {
    const char* name;
    const char* icon;
    // Names the GamePage pointer that receives the label, so one loop can fill a different field
    // on each pass.
    UiText* GamePage::*field;
    Vec2 at;
  };
  const Row rows[] = {
      {"TxtWorld", nullptr, &GamePage::TxtWorld, {-170, 120}},
      {"TxtTime", "icon_time", &GamePage::TxtTime, {-170, 50}},
      {"TxtCoin", "icon_coin", &GamePage::TxtCoin, {150, 120}},
      {"TxtLive", "icon_life", &GamePage::TxtLive, {150, 50}},
      {"TxtMinion", nullptr, &GamePage::TxtMinion, {-170, -30}},
  };
  for (const Row& row : rows) {
    // `at` is a reference point between icon and text: the icon goes 120 to its left, the text 30
    // to its right. TxtTime at x -170 gets its icon at -290 and its label at -140. Rows without an
    // icon keep the same text offset, so the column stays aligned.
    Vec2 at = row.at;
    if (row.icon) {
      GameObject& icon =
          UiParts::Node(scene, panel, row.icon, layout::kCentre, {at.x - 120, at.y}, {48, 48});
      UiParts::Image(icon, row.icon);
    }
    UiText& text = UiParts::Label(scene, panel, row.name, layout::kCentre, {at.x + 30, at.y},
                                  {260, 90}, "", layout::kInfoFont);
    text.color = kInk;
    page.*row.field = &text;
  }
  engine::UiButton& home = UiParts::TextButton(
      scene, panel, "ButtonHome", layout::kBottom, {-layout::kResultButtonGap, 44},
      layout::kResultButton, "blue", "<<选择模式", [&page] { page.ButtonHome(); });
  engine::UiButton& newGame = UiParts::TextButton(scene, panel, "ButtonNewGame", layout::kBottom,
                                                  {0, 44}, layout::kResultButton, "red",
                                                  "<<新游戏>>", [&page] { page.ButtonNewGame(); });
  engine::UiButton& next = UiParts::TextButton(
      scene, panel, "ButtonNext", layout::kBottom, {layout::kResultButtonGap, 44},
      layout::kResultButton, "green", "继续>>", [&page] { page.ButtonNext(); });
  next.gameObject().AddComponent<ButtonScalePingPong>();
  page.ButtonHomeObj = &home.gameObject();
  page.NewGameObj = &newGame.gameObject();
  // Despite the field's name this is the Next button of the result popup; the pause popup's object
  // called ButtonContinue is a different one.
  page.ButtonContinue = &next.gameObject();
  screen->firstFocus = &next;
  // Back takes the same way out as the Home button, while the focus starts on Next.
  screen->onBack = [&page] { page.ButtonHome(); };
}

// Builds the banner as a plain strip with no MenuScreen, so unlike the popups it brings no focus
// or back action of its own.
void BuildGameoverBanner(engine::Scene& scene, GameObject& object, GamePage& page) {
  GameObject& banner =
      UiParts::Node(scene, object, "ClassicGameover", layout::kCentre, {0, 0}, {1280, 200}, false);
  UiParts::Image(banner, "panel_dark", 4);
  UiParts::Text(UiParts::Fill(scene, banner, "Text"), "GAME OVER", 96).color = kWarmWhite;
  page.ClassicGameover = &banner;
}

// Builds the rating popup with a row of five star buttons, of which the first four share one
// handler and the fifth has its own.
void BuildRateUsPanel(engine::Scene& scene, GameObject& object, GamePage& page) {
  MenuScreen* screen = nullptr;
  GameObject& panel = NewPopup(scene, object, "RateUsPanel", layout::kRatePanel, &screen);
  page.RateUsPanel = &panel.transform().parent()->gameObject();
  UiParts::Label(scene, panel, "Title", layout::kTop, {0, -50}, {560, 60}, "RATE US",
                 layout::kTitleFont)
      .color = kInk;
  engine::UiButton* five = nullptr;
  for (int star = 1; star <= 5; ++star) {
    // `star` is captured by value because the callback runs long after the loop has ended; a
    // reference would dangle.
    auto rate = [&page, star] { star < 5 ? page.Rate14() : page.Rate5(); };
    // Centres the row on the third star: x runs -200, -100, 0, 100, 200, and a width of 88 leaves
    // 12 units between buttons.
    engine::UiButton& button = UiParts::TextButton(
        scene, panel, "Star", layout::kCentre, {(static_cast<float>(star) - 3) * 100, -30},
        {88, 88}, star < 5 ? "blue" : "green", "★", rate);
    button.gameObject().GetComponentInChildren<UiText>(true)->color = kWarmWhite;
    // Overwritten on each pass, so after the loop it points at the fifth star, which takes the
    // first focus.
    five = &button;
  }
  UiParts::IconButton(scene, panel, "ButtonClose", layout::kTopRight, {-12, -12}, 72, "btn_close",
                      [&page] { page.CloseRateUsPopup(); });
  screen->firstFocus = five;
  screen->onBack = [&page] { page.CloseRateUsPopup(); };
}

// Builds the continue popup. Its buttons call the ContinuePage component placed on the popup, not
// the GamePage, which only keeps a pointer to that component.
void BuildContinuePopup(engine::Scene& scene, GameObject& object, GamePage& page) {
  MenuScreen* screen = nullptr;
  GameObject& panel = NewPopup(scene, object, "ContinuePopup", layout::kContinuePanel, &screen);
  GameObject& popup = panel.transform().parent()->gameObject();
  auto& offer = popup.AddComponent<ContinuePage>();
  page.ContinuePopup = &offer;
  offer.Pannel = panel.GetComponent<engine::UiRect>();
  UiParts::Label(scene, panel, "Title", layout::kTop, {0, -50}, {500, 60}, "CONTINUE?",
                 layout::kTitleFont)
      .color = kInk;
  offer.TextCountDown = &UiParts::Label(scene, panel, "TextCountDown", layout::kCentre, {0, 40},
                                        {160, 130}, "5", 110);
  offer.TextCountDown->color = engine::Color::FromBytes(217, 64, 43);
  engine::UiButton& video = UiParts::TextButton(scene, panel, "ButtonVideo", layout::kBottom,
                                                {-130, 50}, layout::kWideButton, "green", "▶ VIDEO",
                                                [&offer] { offer.ButtonVideoClick(); });
  engine::UiButton& coin = UiParts::TextButton(scene, panel, "ButtonCoin", layout::kBottom,
                                               {130, 50}, layout::kWideButton, "blue", "100",
                                               [&offer] { offer.ButtonCoinClick(); });
  GameObject& icon =
      UiParts::Node(scene, coin.gameObject(), "icon_coin", {0, 0.5f}, {22, 0}, {44, 44});
  // The coin lies on top of its button; as a touch target it would take the taps meant for the
  // button.
  UiParts::Image(icon, "icon_coin").raycastTarget = false;
  offer.ButtonVideo = &video.gameObject();
  offer.ButtonCoin = &coin.gameObject();
  UiParts::IconButton(scene, panel, "ButtonClose", layout::kTopRight, {-12, -12}, 72, "btn_close",
                      [&offer] { offer.ButtonCloseClick(); });
  screen->firstFocus = &video;
  // Back counts as declining, the same as the close button; it never picks an offer.
  screen->onBack = [&offer] { offer.ButtonCloseClick(); };
}

// Builds the story panel, which belongs to GameKey and not to the page. GameKey's singleton has to
// be built first: without it the panel is still created, but nothing receives its pointers.
void BuildStoryPanel(engine::Scene& scene, GameObject& object) {
  GameObject& panel = UiParts::Fill(scene, object, "PannelInfor", false);
  UiParts::Image(panel, "").color = engine::Color::FromBytes(20, 16, 28, 235);
  auto& screen = panel.AddComponent<MenuScreen>();
  screen.isPopup = true;
  UiText& text =
      UiParts::Label(scene, panel, "TextView", layout::kCentre, {0, 60}, {900, 320}, "", 44, false);
  // Starts the story at the box's top left corner, so the first line stays in place however long
  // the text is.
  text.alignment = engine::TextAnchor::UpperLeft;
  text.color = kWarmWhite;
  if (GameKey* key = GameKey::Instance) {
    key->TextView = &text;
    key->PannelInfor = &panel;
  }
  engine::UiButton& skip = UiParts::TextButton(scene, panel, "ButtonSkip", layout::kBottom, {0, 70},
                                               layout::kWideButton, "green", "SKIP >>", [] {
                                                 // The key is looked up at the moment of the click
                                                 // rather than captured, so without a key the button
                                                 // does nothing.
                                                 if (GameKey::Instance)
                                                   GameKey::Instance->ButtonSkipClick();
                                               });
  screen.firstFocus = &skip;
  screen.onBack = [] {
    if (GameKey::Instance) GameKey::Instance->ButtonSkipClick();
  };
}

}  // namespace

// Builds the page and adds it to the page manager's list. PageManager must already exist, and
// GameKey too if the story panel is to be connected.
void BuildGamePage(engine::Scene& scene, GameObject& root) {
  GameObject& object = UiParts::Fill(scene, root, "GamePage");
  object.AddComponent<engine::CanvasGroup>();
  auto& page = object.AddComponent<GamePage>();
  auto& keys = object.AddComponent<MenuScreen>();
  keys.keysToGame = true;
  // During play back opens the pause; in the popups it is set to close or leave them.
  keys.onBack = [&page] { page.ButtonPauseClick(); };
  PageManager::Instance->Pages.push_back(&page);

  BuildTopBar(scene, object, page);
  // Created without content: the page gets an object to refer to, and nothing is placed under it
  // here.
  page.CompletePopop = &UiParts::Fill(scene, object, "CompletePopop", false);
  BuildContinuePopup(scene, object, page);
  BuildResultPopup(scene, object, page);
  // Drawn over the result popup, which it announces.
  BuildGameoverBanner(scene, object, page);
  // The last three follow the same rule of layers, so the story panel, built last, lies over all
  // the others.
  BuildRateUsPanel(scene, object, page);
  BuildPausePopup(scene, object, page);
  BuildStoryPanel(scene, object);
}
