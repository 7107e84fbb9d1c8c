#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "monsters/Monster9.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "tests/support/TempFolder.h"
#include "ui/SoundController.h"

namespace monsters_test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kTile = 0.56f;
/// The fixture levels' ground top (row 12's upper edge) and the row monsters stand in.
inline constexpr float kGroundTop = -kTile * 12 + kTile / 2;
inline constexpr int kStandRow = 11;
inline constexpr uint64_t kSeed = 20240611;
/// Seconds on the clock of a fixture level, as a classic level has.
inline constexpr int kTimeLimit = 300;

/// The centre of classic cell (column, row), in world units.
inline engine::Vec2 Cell(int column, int row) {
  return {kTile * static_cast<float>(column), -kTile * static_cast<float>(row)};
}

/// The real game scene, headless, on the built resources, with a fresh preference store in a
/// temporary folder and a seeded random generator. Levels come from tests/fixtures/monsters.
class MonsterTestScene : public ::testing::Test {
 protected:
  MonsterTestScene() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    store_ = std::make_unique<engine::PreferenceStore>(folder_ / "prefs.sqlite");
    engine::Prefs::Install(store_.get());
    engine::Random::Seed(kSeed);
    scene_ = std::make_unique<engine::Scene>();
    game_ = std::make_unique<GameScene>(*scene_);
  }
  ~MonsterTestScene() override {
    game_.reset();
    scene_.reset();
    engine::Prefs::Install(nullptr);
  }

  engine::Scene& scene() { return *scene_; }
  GameMap& map() { return game_->map(); }
  ManagerController& hub() { return game_->hub(); }
  PlayerController& hero() { return game_->hero(); }
  engine::ObjectPool& pool() { return *engine::ObjectPool::Current(); }

  /// Builds tests/fixtures/monsters/`name`.json.
  void Load(const std::string& name) {
    std::string path = std::string(PEPPERLOFT_FIXTURE_DIR) + "/monsters/" + name + ".json";
    ASSERT_TRUE(game_->StartLevel("classic:" + path));
    // A level file played directly does not set the clock; without time the hero dies after a
    // second and the game-over rebuild would take the monsters away.
    hub().TimePlay = kTimeLimit;
    // Walkers that reach the hero must not end the level under a test either.
    hero().IsProteced = true;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene_->Frame(kFrame);
  }
  /// Enough frames for at least one physics step (frames are shorter than the step).
  void PhysicsStep() { Frames(2); }
  /// Whole frames for about `seconds`.
  void Step(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  /// Spawns `templateName` under the map root at `position`, as the level builder does.
  engine::GameObject& Spawn(const std::string& templateName, engine::Vec2 position) {
    engine::GameObject* object =
        pool().Spawn(templateName, map().GameMapTransform, engine::Vec3{position, 0});
    EXPECT_NE(object, nullptr) << templateName;
    return *object;
  }
  template <class Kind>
  Kind& SpawnMonster(const std::string& templateName, engine::Vec2 position) {
    Kind* kind = Spawn(templateName, position).GetComponent<Kind>();
    EXPECT_NE(kind, nullptr) << templateName;
    return *kind;
  }

  /// A trigger that stays where it is put, tagged `tag`, on `layer`: the activation zone, a
  /// stand-in for the hero's body, a death zone.
  engine::GameObject& Zone(const char* tag, engine::Vec2 centre, engine::Vec2 size,
                           int layer = engine::Layers::kDefault) {
    engine::GameObject& zone = scene_->CreateObject(std::string(tag) + "Zone", nullptr, false);
    zone.SetTag(tag);
    zone.SetLayer(layer);
    zone.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    zone.transform().SetPosition({centre, 0});
    zone.SetActive(true);
    return zone;
  }
  /// Wakes whatever stands around `centre` with an activation zone there.
  void Wake(engine::Vec2 centre, engine::Vec2 size = {2, 2}) {
    Zone("Active", centre, size);
    PhysicsStep();
  }

  /// Puts the hero at `position` at rest.
  void PlaceHero(engine::Vec2 position) {
    hero().transform().SetPosition({position, 0});
    if (auto* body = hero().GetComponent<engine::Rigidbody>()) body->SetVelocity({});
  }

  /// The texts of the floating scores under the map root, in spawn order.
  std::vector<std::string> ScoreTexts() {
    std::vector<std::string> texts;
    for (engine::Transform* child : map().GameMapTransform->children()) {
      engine::GameObject& object = child->gameObject();
      if (object.name() != map().ScoreText || !object.activeInHierarchy()) continue;
      if (auto* text = object.GetComponentInChildren<engine::TextMesh>()) {
        texts.push_back(text->text);
      }
    }
    return texts;
  }

  /// Whether an effect source is playing `clip`.
  static bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    SoundController* sound = SoundController::Instance;
    if (!sound || !clip) return false;
    for (engine::AudioSource* source : sound->Sources) {
      if (source->clip() == clip && source->isPlaying()) return true;
    }
    return false;
  }

 private:
  engine::testing::TempFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<GameScene> game_;
};

}  // namespace monsters_test
