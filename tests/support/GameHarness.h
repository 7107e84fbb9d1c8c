#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "level/GameMap.h"
#include "scene/GameScene.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

/// The real game scene on the built resources, with a fresh preference store in a temporary
/// folder, for tests that play levels headless.
class GameHarness {
 public:
  GameHarness() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    store_ = std::make_unique<engine::PreferenceStore>(folder_ / "prefs.sqlite");
    engine::Prefs::Install(store_.get());
    scene_ = std::make_unique<engine::Scene>();
    game_ = std::make_unique<GameScene>(*scene_);
  }
  ~GameHarness() {
    game_.reset();
    scene_.reset();
    engine::Prefs::Install(nullptr);
  }

  engine::Scene& scene() { return *scene_; }
  GameScene& game() { return *game_; }
  GameMap& map() { return game_->map(); }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Frame(1.0f / 60.0f);
  }

  /// Writes `json` into the temporary folder and returns its path.
  std::filesystem::path WriteLevel(const std::string& name, const std::string& json) {
    std::filesystem::path path = folder_ / name;
    std::ofstream(path) << json;
    return path;
  }

  /// The built objects under the map root whose name is `name`.
  std::vector<engine::GameObject*> Built(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : map().GameMapTransform->children()) {
      if (child->gameObject().name() == name) found.push_back(&child->gameObject());
    }
    return found;
  }

 private:
  engine::testing::TempFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<GameScene> game_;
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
