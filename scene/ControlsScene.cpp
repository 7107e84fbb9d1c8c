#include "scene/ControlsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/GameLayers.h"
#include "scene/UiParts.h"
#include "ui/TouchControls.h"

using engine::GameObject;
using engine::Vec2;

namespace {

/// Where the controls sit, in canvas units of the 1280x720 reference layout.
namespace layout {
/// Drawn over the pages' canvases, which sit at the default order 0.
constexpr int kCanvasOrder = 10;
/// About a thumb wide on a phone held sideways; the 32-pixel pictures scale up by 3.75.
constexpr Vec2 kButtonSize{120, 120};
/// The part of each button that answers a touch reaches this far beyond its picture: a thumb
/// that lands a little off still presses it (150 units are about 100 dp on a phone, well over
/// the 48 dp a finger needs), and neighbours' hit areas meet without overlapping.
constexpr float kHitMargin = 15;
/// The controls sit on a deck along the screen's bottom, under the world: the view moves up
/// to keep the hero, the ground ahead and the hints above it.
constexpr float kDeckHeight = 180;
/// Button centres, in one row on the deck. Left, right, then down (only for pipes) under the
/// left thumb; jump under the right thumb, fire beside it.
constexpr float kRow = 90;
constexpr Vec2 kLeft{90, kRow};
constexpr Vec2 kRight{240, kRow};
constexpr Vec2 kDown{390, kRow};
constexpr Vec2 kJump{-95, kRow};
constexpr Vec2 kFire{-245, kRow};
}  // namespace layout

TouchControls::Control AddControl(engine::Scene& scene, GameObject& canvas, const char* name,
                                  Vec2 corner, Vec2 position) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("UI/ui");
  GameObject& object = scene.CreateObject(name, &canvas.transform());
  object.SetLayer(GameLayers::kUI);
  auto& rect = object.AddComponent<engine::UiRect>();
  rect.SetAnchor(corner);
  rect.anchoredPosition = position;
  rect.sizeDelta = layout::kButtonSize + Vec2{2 * layout::kHitMargin, 2 * layout::kHitMargin};
  // The hit area: invisible, catching touches.
  object.AddComponent<engine::UiImage>().color = engine::Color::FromBytes(0, 0, 0, 0);
  GameObject& picture = scene.CreateObject("Picture", &object.transform());
  picture.SetLayer(GameLayers::kUI);
  picture.AddComponent<engine::UiRect>().Stretch(layout::kHitMargin);
  TouchControls::Control control;
  control.image = &picture.AddComponent<engine::UiImage>();
  control.image->raycastTarget = false;
  control.button = &object.AddComponent<engine::UiButton>();
  control.button->targetGraphic = control.image;
  // The pictures show the pressed state themselves.
  control.button->pressedColor = control.button->normalColor;
  if (sheet) {
    control.normal = sheet->FindSprite(name);
    control.pressed = sheet->FindSprite(std::string(name) + "_pressed");
    control.image->sprite = control.normal;
  }
  return control;
}

}  // namespace

void BuildTouchControls(engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("TouchControls");
  canvas.SetLayer(GameLayers::kUI);
  auto& screen = canvas.AddComponent<engine::Canvas>();
  screen.sortingOrder = layout::kCanvasOrder;
  // The deck keeps its height on every screen, as the view's room under it does.
  screen.matchWidthOrHeight = 1;
  auto& controls = canvas.AddComponent<TouchControls>();
  GameObject& buttons = UiParts::Fill(scene, canvas, "Buttons");
  controls.Buttons = &buttons;
  GameObject& deck = scene.CreateObject("Deck", &buttons.transform());
  deck.SetLayer(GameLayers::kUI);
  auto& deckRect = deck.AddComponent<engine::UiRect>();
  deckRect.anchorMin = {0, 0};
  deckRect.anchorMax = {1, 0};
  deckRect.pivot = {0.5f, 0};
  deckRect.sizeDelta = {0, layout::kDeckHeight};
  deck.AddComponent<engine::UiImage>().color = engine::Color::FromBytes(26, 26, 58, 235);
  controls.Deck = &deckRect;
  controls.deckHeight = layout::kDeckHeight;
  using UiParts::Anchor::kBottomLeft;
  using UiParts::Anchor::kBottomRight;
  controls.Left = AddControl(scene, buttons, "touch_left", kBottomLeft, layout::kLeft);
  controls.Right = AddControl(scene, buttons, "touch_right", kBottomLeft, layout::kRight);
  controls.Down = AddControl(scene, buttons, "touch_down", kBottomLeft, layout::kDown);
  controls.Jump = AddControl(scene, buttons, "touch_jump", kBottomRight, layout::kJump);
  controls.Fire = AddControl(scene, buttons, "touch_fire", kBottomRight, layout::kFire);
}
