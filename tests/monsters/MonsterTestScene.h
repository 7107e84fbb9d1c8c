#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "level/GameMap.h"
#include "monsters/Monster9.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameHarness.h"
#include "ui/SoundController.h"

namespace monsters_test {

using testing_support::kFrame;
using testing_support::kTile;
/// The fixture levels' ground top (row 12's upper edge) and the row monsters stand in.
inline constexpr float kGroundTop = testing_support::kFloorTop;
inline constexpr int kStandRow = 11;
inline constexpr uint64_t kSeed = testing_support::kMonsterSeed;

/// The centre of classic cell (column, row), in world units.
inline engine::Vec2 Cell(int column, int row) {
  return testing_support::CellCentre(column, row);
}

/// The game harness with the monster scenes' seed, as a test fixture. Levels come from
/// tests/fixtures/monsters.
class MonsterTestScene : public ::testing::Test, public testing_support::GameHarness {
 protected:
  MonsterTestScene() : GameHarness(testing_support::GameOptions().Seeded(kSeed)) {}

  /// Builds tests/fixtures/monsters/`name`.json.
  void Load(const std::string& name) {
    ASSERT_TRUE(game().StartLevel(testing_support::FixtureLevel("monsters", name)));
    // A level file played directly does not set the clock; without time the hero dies after a
    // second and the game-over rebuild would take the monsters away.
    hub().TimePlay = testing_support::kClassicTimeLimit;
    // Walkers that reach the hero must not end the level under a test either.
    hero().IsProteced = true;
  }

  void Frames(int count) { GameHarness::Run(count); }
  /// Enough frames for at least one physics step (frames are shorter than the step).
  void PhysicsStep() { Frames(2); }
  /// Whole frames for about `seconds`.
  void Step(float seconds) { RunSeconds(seconds); }

  /// Spawns `templateName` under the map root at `position`, as the level builder does.
  engine::GameObject& Spawn(const std::string& templateName, engine::Vec2 position) {
    engine::GameObject* object = GameHarness::Spawn(templateName, position);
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
    engine::GameObject& zone = scene().CreateObject(std::string(tag) + "Zone", nullptr, false);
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
  void PlaceHero(engine::Vec2 position) { PutHero(position); }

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
};

}  // namespace monsters_test
