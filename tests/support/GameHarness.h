#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "services/ServiceSettings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempFolder.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"

namespace testing_support {

/// How a `GameHarness` sets the game up; every field may be left out:
/// `GameOptions().FedBy(&bot).Seeded(7).Playing("classic:1-1")`.
struct GameOptions {
  /// Feeds the input system (the bot, a replay); none: the harness's own scripted `keys`.
  engine::InputSource* input = nullptr;
  /// Records every latched input frame from the scene's first frame on, as --record does.
  engine::InputRecordingWriter* recorder = nullptr;
  /// Seeds the random generator before the scene is built; none leaves it as it is.
  std::optional<uint64_t> seed;
  /// The data folder of the preference store; none: a fresh temporary folder of the run's
  /// own. Several runs on one folder are a player's restarts.
  std::optional<std::filesystem::path> dataFolder;
  /// Installed before the scene is built and put back to the defaults at the end; none leaves
  /// the installed settings as they are.
  std::optional<ServiceSettings> services;
  /// A level to start at once, as --level names it (`started()` tells whether it did).
  std::string level;

  GameOptions& FedBy(engine::InputSource* source) { return Set(input, source); }
  GameOptions& RecordedTo(engine::InputRecordingWriter* writer) { return Set(recorder, writer); }
  GameOptions& Seeded(uint64_t value) { return Set(seed, value); }
  GameOptions& StoredIn(const std::filesystem::path& folder) { return Set(dataFolder, folder); }
  GameOptions& WithServices(const ServiceSettings& settings) { return Set(services, settings); }
  GameOptions& Playing(const std::string& spec) { return Set(level, spec); }

 private:
  template <class Field, class Value>
  GameOptions& Set(Field& field, const Value& value) {
    field = value;
    return *this;
  }
};

/// The real game scene, headless, on the built resources, set up as the program sets it up:
/// a fresh log and input state, the preference store, the seed, the input system ahead of the
/// game's own systems. Tests drive it by `keys` (or the source they give) frame by frame.
class GameHarness {
 public:
  explicit GameHarness(const GameOptions& options = {}) : resetServices_(options.services) {
    if (options.services) ServiceSettings::Install(*options.services);
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    store_ = std::make_unique<engine::PreferenceStore>(
        engine::PreferenceStore::FileIn(options.dataFolder.value_or(folder_.Path())));
    engine::Prefs::Install(store_.get());
    if (options.seed) engine::Random::Seed(*options.seed);
    input_.SetSource(options.input ? options.input : &keys);
    input_.SetRecorder(options.recorder);
    scene_.AddSystem(input_);
    game_ = std::make_unique<GameScene>(scene_);
    if (!options.level.empty()) started_ = game_->StartLevel(options.level);
  }
  ~GameHarness() {
    input_.SetRecorder(nullptr);
    game_.reset();
    scene_.RemoveSystem(input_);
    engine::Prefs::Install(nullptr);
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
    if (resetServices_) ServiceSettings::Install(ServiceSettings());
  }
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  /// Whether the level of the options started.
  bool started() const { return started_; }

  engine::Scene& scene() { return scene_; }
  const engine::Scene& scene() const { return scene_; }
  GameScene& game() { return *game_; }
  GameMap& map() const { return game_->map(); }
  ManagerController& hub() const { return game_->hub(); }
  PlayerController& hero() const { return game_->hero(); }
  engine::ObjectPool& pool() { return *engine::ObjectPool::Current(); }
  engine::InputSystem& input() { return input_; }

  /// One frame of `seconds` real time.
  void Frame(float seconds) { scene_.Frame(seconds); }
  /// `frames` headless frames.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene_.Frame(kFrame);
  }
  /// Whole headless frames for about `seconds`.
  void RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds / kFrame))); }
  /// Runs frames until `done` holds; the frames it took, or -1 after `limit` frames.
  template <class Done>
  int RunUntil(Done done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Run(1);
      if (done()) return frame;
    }
    return -1;
  }

  /// The level-complete states: the screen the finish sequence opens, or the story key.
  static bool LevelCompleted() {
    return (GamePage::Instance && GamePage::Instance->gameCompleteShown > 0) ||
           (GameKey::Instance && GameKey::Instance->shown > 0);
  }

  /// The hero at a world position (his feet), at rest.
  void PutHero(engine::Vec2 feet) {
    hero().transform().SetPosition({feet, 0});
    if (hero().PlayerRigid) hero().PlayerRigid->SetVelocity({0, 0});
  }
  void PutHero(float x, float y) { PutHero(engine::Vec2{x, y}); }
  engine::Vec3 heroPosition() const { return hero().transform().position(); }

  /// Writes `json` into the run's temporary folder and returns its path.
  std::filesystem::path WriteLevel(const std::string& name, const std::string& json) {
    return folder_.Write(name, json);
  }

  /// The built objects under the map root whose name is `name` (spawned objects carry their
  /// template's name).
  std::vector<engine::GameObject*> Built(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : map().GameMapTransform->children()) {
      if (child->gameObject().name() == name) found.push_back(&child->gameObject());
    }
    return found;
  }

  /// Spawns `templateName` under the map root at a world position, as the spawning services
  /// and the level builder do.
  engine::GameObject* Spawn(const std::string& templateName, engine::Vec2 position) {
    return pool().Spawn(templateName, map().GameMapTransform, engine::Vec3{position, 0});
  }

  /// Scripted keys and pointers; the input unless the options name another source.
  engine::VirtualInput keys;

 private:
  bool resetServices_ = false;
  engine::testing::TempFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
  engine::InputSystem input_;
  engine::Scene scene_;
  std::unique_ptr<GameScene> game_;
  bool started_ = false;
};

/// A classic-dialect level of `width` × `height` with the given layers (JSON texts).
inline std::string ClassicLevel(int width, int height, const std::vector<std::string>& layers) {
  std::string json = "{\"width\":" + std::to_string(width) +
                     ",\"height\":" + std::to_string(height) + ",\"layers\":[";
  for (size_t i = 0; i < layers.size(); ++i) json += (i ? "," : "") + layers[i];
  return json + "]}";
}

/// A modern-dialect level of `width` × `height` drawn with the tile sheet `image`.
inline std::string ModernLevel(int width, int height, const std::vector<std::string>& layers,
                               const std::string& image = "tiles_modern.png") {
  std::string json = ClassicLevel(width, height, layers);
  json.pop_back();
  return json + ",\"tilesets\":[{\"firstgid\":1,\"image\":\"" + image + "\"}]}";
}

/// A point object at pixel (x, y) with the custom properties given as (name, value).
inline std::string PointObject(
    float x, float y, const std::vector<std::pair<std::string, std::string>>& properties = {}) {
  std::string json = "{\"x\":";
  json += std::to_string(x);
  json += ",\"y\":";
  json += std::to_string(y);
  if (!properties.empty()) {
    json += ",\"properties\":{";
    for (size_t i = 0; i < properties.size(); ++i) {
      if (i) json += ',';
      json += '"';
      json += properties[i].first;
      json += "\":\"";
      json += properties[i].second;
      json += '"';
    }
    json += "}";
  }
  return json + "}";
}

/// A rectangle object at pixel (x, y) of `width` × `height` pixels.
inline std::string RectObject(float x, float y, float width, float height) {
  return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
         ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) + "}";
}

/// A tile layer named `name` whose cells are all 0 except those given as (index, id).
inline std::string TileLayer(const std::string& name, int width, int height,
                             const std::vector<std::pair<int, int>>& cells) {
  std::vector<int> data(static_cast<size_t>(width * height), 0);
  for (auto [index, id] : cells) data[static_cast<size_t>(index)] = id;
  std::string json = "{\"name\":\"" + name + "\",\"type\":\"tilelayer\",\"data\":[";
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) json += ',';
    json += std::to_string(data[i]);
  }
  return json + "]}";
}

/// An object layer named `name` holding the given object texts.
inline std::string ObjectLayer(const std::string& name, const std::vector<std::string>& objects) {
  std::string json = "{\"name\":\"" + name + "\",\"type\":\"objectgroup\",\"objects\":[";
  for (size_t i = 0; i < objects.size(); ++i) json += (i ? "," : "") + objects[i];
  return json + "]}";
}

}  // namespace testing_support
