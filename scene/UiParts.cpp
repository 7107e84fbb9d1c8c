/*
 * Assembles interface pieces in layers: Node and Fill make the rectangles, Image and Text add one
 * graphic to a node, and the button builders combine these and finish in MakeButton. Pictures are
 * looked up by name in a single interface sheet. A click handler travels from the button builder
 * into the ButtonScaleIn effect, which runs it, while the pressed picture hangs on the button's
 * own press and release events.
 */
#include "scene/UiParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/GameLayers.h"
#include "ui/ButtonScaleIn.h"

using engine::GameObject;
using engine::Vec2;

namespace UiParts {

namespace {
/// Labels sit on the wide buttons at this share of the button's height.
constexpr float kLabelShare = 0.4f;
/// The 9-slice margins of the wide buttons and panels, sprite pixels.
constexpr float kButtonBorder = 4;

/// Swaps the button's picture for its pressed one while it is held.
void ShowPressedPicture(engine::UiButton& button, engine::UiImage& image, std::string_view sprite) {
  const engine::Sprite* normal = Sprite(sprite);
  const engine::Sprite* pressed = Sprite(std::string(sprite) + "_pressed");
  // Sprites without a "_pressed" partner keep the button's default pressed tint.
  if (!pressed) return;
  // The picture change replaces the tint, so holding must not darken it as well. This copies the
  // colour once; a later change of normalColor has to be repeated here.
  button.pressedColor = button.normalColor;
  button.onPress.AddListener([&image, pressed] { image.sprite = pressed; });
  // Release restores the sprite found at build time, so a picture assigned to the image later is
  // lost after the next press.
  button.onRelease.AddListener([&image, normal] { image.sprite = normal; });
}

// Shared end of both button builders. `sprite` must be the name `image` was built with, since the
// pressed name is derived from it: "btn_home" gives "btn_home_pressed".
engine::UiButton& MakeButton(GameObject& object, engine::UiImage& image, std::string_view sprite,
                             std::function<void()> onClick) {
  auto& button = object.AddComponent<engine::UiButton>();
  button.targetGraphic = &image;
  ShowPressedPicture(button, image, sprite);
  // Every menu button gives under the finger before it acts.
  auto& effect = object.AddComponent<ButtonScaleIn>();
  // The handler goes to the effect, not to the button's onClick, so that the effect decides when
  // it runs.
  effect.OnClick.AddListener(std::move(onClick));
  return button;
}
}  // namespace

const engine::Sprite* Sprite(std::string_view name) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("UI/ui");
  return sheet ? sheet->FindSprite(std::string(name)) : nullptr;
}

GameObject& Node(engine::Scene& scene, GameObject& parent, const char* name, Vec2 anchor,
                 Vec2 position, Vec2 size, bool active) {
  GameObject& object = scene.CreateObject(name, &parent.transform(), active);
  object.SetLayer(GameLayers::kUI);
  auto& rect = object.AddComponent<engine::UiRect>();
  rect.SetAnchor(anchor);
  // With the pivot equal to the anchor, `position` is the offset between matching points. Anchor
  // (0, 1) with position (24, -24) puts the node's top-left corner 24 units right of and below its
  // parent's. Code that moves the anchor afterwards must move the pivot too.
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

GameObject& Fill(engine::Scene& scene, GameObject& parent, const char* name, bool active) {
  GameObject& object = scene.CreateObject(name, &parent.transform(), active);
  object.SetLayer(GameLayers::kUI);
  object.AddComponent<engine::UiRect>().Stretch();
  return object;
}

engine::UiImage& Image(GameObject& object, std::string_view sprite, float border) {
  auto& image = object.AddComponent<engine::UiImage>();
  // An empty name skips the lookup, and the caller then sets the colour on the returned image.
  if (!sprite.empty()) image.sprite = Sprite(sprite);
  if (border > 0) {
    image.sliced = true;
    image.borders = {border, border, border, border};
  }
  return image;
}

engine::UiText& Text(GameObject& object, std::string_view text, float size, bool centred,
                     Pointers pointers) {
  auto& label = object.AddComponent<engine::UiText>();
  label.text = text;
  label.fontSize = size;
  label.alignment = centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
  // Under PassThrough a tap on a button's label reaches the button beneath; Caught makes the text
  // itself stop the tap.
  label.raycastTarget = pointers == Pointers::Caught;
  return label;
}

engine::UiText& Label(engine::Scene& scene, GameObject& parent, const char* name, Vec2 anchor,
                      Vec2 position, Vec2 size, std::string_view text, float fontSize, bool centred,
                      Pointers pointers) {
  return Text(Node(scene, parent, name, anchor, position, size), text, fontSize, centred, pointers);
}

engine::UiButton& IconButton(engine::Scene& scene, GameObject& parent, const char* name,
                             Vec2 anchor, Vec2 position, float size, std::string_view sprite,
                             std::function<void()> onClick) {
  GameObject& object = Node(scene, parent, name, anchor, position, {size, size});
  engine::UiImage& image = Image(object, sprite);
  return MakeButton(object, image, sprite, std::move(onClick));
}

engine::UiButton& TextButton(engine::Scene& scene, GameObject& parent, const char* name,
                             Vec2 anchor, Vec2 position, Vec2 size, std::string_view colour,
                             std::string_view label, std::function<void()> onClick) {
  GameObject& object = Node(scene, parent, name, anchor, position, size);
  // The colour is part of the sprite name: "blue" uses "wide_blue", and "wide_blue_pressed" while
  // held.
  std::string sprite = "wide_" + std::string(colour);
  engine::UiImage& image = Image(object, sprite, kButtonBorder);
  GameObject& text = Fill(scene, object, "Text");
  // The font follows the height: a button 88 units high gets a 35.2 unit label. An empty label
  // still creates the text component, so callers can find it and fill it in later.
  Text(text, label, size.y * kLabelShare);
  return MakeButton(object, image, sprite, std::move(onClick));
}

}  // namespace UiParts
