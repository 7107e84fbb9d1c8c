#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

/// The folder of object templates: named builder functions that make one instance of a
/// template. Each folder of the game registers its own templates.
class Templates {
 public:
  /// Builds one instance in `scene`; it must return the object inactive.
  using Builder = std::function<GameObject&(Scene&)>;

  /// Registers (or replaces) the template `name`.
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  /// A new inactive instance named after the template, or nullptr for an unknown name.
  static GameObject* Instantiate(Scene& scene, std::string_view name);
  /// Every template name, in registration order.
  static std::vector<std::string> Names();
  static void Clear();
};

}  // namespace engine
