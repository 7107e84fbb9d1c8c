#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
class AnimationSystem;
class Camera;
class ObjectPool;
class PhysicsWorld;
class RenderSystem;
class Scene;
class UiSystem;
class TweenEngine;
}  // namespace engine

class GameMap;
class ManagerController;
class PlayerController;

/// The game scene, built by code the way a scene file would hold it: the engine systems the game
/// needs (physics, tweens, animation), the templates and their pools, the camera, background,
/// sound controller, pages, the hero, the scene singletons, the hub and the map root.
/// Rendering and input are the program's: it adds their systems to the scene itself.
class GameScene {
 public:
  /// `render` draws the on-screen interface over the world; none in headless tests.
  explicit GameScene(engine::Scene& scene, engine::RenderSystem* render = nullptr);
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;
  ~GameScene();

  /// Starts the level a `--level` value names (see `LevelSpec`). False (with one log line)
  /// when the value has no level's shape; a missing file is the caller's to refuse first.
  bool StartLevel(std::string_view spec);

  GameMap& map() const { return *map_; }
  ManagerController& hub() const { return *hub_; }
  PlayerController& hero() const { return *hero_; }
  engine::Camera& camera() const { return *camera_; }

 private:
  void DefineHeroOnlyLayers();
  void BuildCamera();
  void BuildHero();
  void BuildFinishPole();
  void BuildSingletons();
  void BuildHub();
  void BuildMapRoot();
  void HideUntilPlaced();
  /// Puts the game page in front at once, for a level started without the menus.
  void ShowGamePage();

  engine::Scene& scene_;
  std::unique_ptr<engine::PhysicsWorld> physics_;
  std::unique_ptr<engine::TweenEngine> tweens_;
  std::unique_ptr<engine::AnimationSystem> animation_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::unique_ptr<engine::ObjectPool> pool_;
  engine::Camera* camera_ = nullptr;
  PlayerController* hero_ = nullptr;
  ManagerController* hub_ = nullptr;
  GameMap* map_ = nullptr;
};
