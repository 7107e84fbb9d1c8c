#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiRect;
class UiText;
struct Sprite;
}  // namespace engine

/// Small builders of interface pieces, the parts a scene file would list for the pages: a
/// rectangle, a picture, a text, and buttons (round icon buttons and wide text buttons) from
/// the interface sheet. Sizes and positions are canvas units of the 1280x720 layout.
namespace UiParts {

/// Where a node pins to its parent (fractions of the parent, (0, 0) its bottom-left corner).
namespace Anchor {
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0},
    kBottomRight{1, 0};
}  // namespace Anchor

/// Whether a text catches pointers (and hides what lies under it from them) or lets them
/// through to the node below.
enum class Pointers { PassThrough, Caught };

/// The interface sheet's sprite `name` (nullptr when missing).
const engine::Sprite* Sprite(std::string_view name);

/// A child of `parent` on the UI layer with a rectangle pinned at `anchor` (fractions of the
/// parent), `position` from there and `size`.
engine::GameObject& Node(engine::Scene& scene, engine::GameObject& parent, const char* name,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                         bool active = true);
/// A node filling its parent.
engine::GameObject& Fill(engine::Scene& scene, engine::GameObject& parent, const char* name,
                         bool active = true);
/// A picture (9-sliced with `border` sprite pixels when non-zero); `sprite` empty: a plain
/// colour.
engine::UiImage& Image(engine::GameObject& object, std::string_view sprite, float border = 0);
/// A text in its node; a menu's texts let pointers through to their buttons.
engine::UiText& Text(engine::GameObject& object, std::string_view text, float size,
                     bool centred = true, Pointers pointers = Pointers::PassThrough);
/// A text node.
engine::UiText& Label(engine::Scene& scene, engine::GameObject& parent, const char* name,
                      engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                      std::string_view text, float fontSize, bool centred = true,
                      Pointers pointers = Pointers::PassThrough);

/// A round button showing `sprite` (and `sprite`_pressed while held) calling `onClick`.
engine::UiButton& IconButton(engine::Scene& scene, engine::GameObject& parent, const char* name,
                             engine::Vec2 anchor, engine::Vec2 position, float size,
                             std::string_view sprite, std::function<void()> onClick);
/// A wide button of `colour` ("green", "blue", "red") with a label.
engine::UiButton& TextButton(engine::Scene& scene, engine::GameObject& parent, const char* name,
                             engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                             std::string_view colour, std::string_view label,
                             std::function<void()> onClick);

}  // namespace UiParts
