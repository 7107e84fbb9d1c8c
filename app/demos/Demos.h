#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
class SceneSystem;
class RenderSystem;
}  // namespace engine

namespace app {

/// What a demo scene is built into.
struct DemoContext {
  engine::Scene& scene;
  engine::RenderSystem& render;
  /// Systems the demo brings (physics, user interface); the program keeps them and destroys
  /// them before the scene.
  std::vector<std::unique_ptr<engine::SceneSystem>>& systems;
};

/// Builds the demo called `name` (`--demo NAME`) into the context's scene; false when there is
/// no demo by that name.
bool BuildDemo(std::string_view name, DemoContext& context);
/// The demo names, comma separated.
std::string DemoNames();

}  // namespace app
