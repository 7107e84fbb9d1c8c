#pragma once

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Scene;
class UiSystem;
}  // namespace engine

/// The pages and popups of the game on one canvas: home, mode, the Troll and Modern level
/// lists, settings and the game page with its top bar and popups; the page manager, the key
/// focus on its root. The first page is the home page.
void BuildPages(engine::Scene& scene, engine::UiSystem* ui);

/// A sound on/off button (with the unlock gesture) on `page`, pinned at `anchor`.
void AddSoundButton(engine::Scene& scene, engine::GameObject& page, engine::Vec2 anchor,
                    engine::Vec2 position);
