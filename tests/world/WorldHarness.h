#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/TextMesh.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "level/ScoreText.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"
#include "world/BasicBox.h"

namespace world_testing {

/// Seconds of one headless frame, and of one physics step.
inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kStep = 0.02f;
/// The classic tile: cell (c, r) has its centre at (kTile·c, −kTile·r).
inline constexpr float kTile = 0.56f;
/// Seconds on the clock of a classic level.
inline constexpr int kClassicTimeLimit = 300;
/// The top of the fixtures' floor (row 12).
inline constexpr float kFloorTop = -11.5f * kTile;

inline engine::Vec2 CellCentre(int column, int row) {
  return {kTile * static_cast<float>(column), -kTile * static_cast<float>(row)};
}

/// The real game scene with scripted keys, on the fixture levels in tests/fixtures/world.
class WorldHarness {
 public:
  WorldHarness() {
    engine::Input::Reset();
    input_.SetSource(&keys);
    harness_.scene().AddSystem(input_);
  }
  ~WorldHarness() {
    harness_.scene().RemoveSystem(input_);
    engine::Input::Reset();
  }

  /// Starts fixture level `name` and lets `frames` frames pass (one lets the hero find the
  /// floor; none leaves every trigger still to meet the activation zone).
  void StartFixture(const std::string& name, int frames = 1) {
    harness_.game().StartLevel("classic:" + std::string(PEPPERLOFT_FIXTURE_DIR) + "/world/" + name +
                               ".json");
    // A level played from a file gets no time limit of its own: give it the classic one, so
    // the countdown does not end the hero's run a second in.
    hub().TimePlay = kClassicTimeLimit;
    Run(frames);
  }

  void Run(int frames) { harness_.Run(frames); }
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

  engine::Scene& scene() { return harness_.scene(); }
  GameMap& map() { return harness_.map(); }
  ManagerController& hub() { return harness_.game().hub(); }
  PlayerController& hero() { return harness_.game().hero(); }
  engine::ObjectPool& pool() { return *engine::ObjectPool::Current(); }

  /// The objects under the map root named `name` (spawned objects carry their template's name).
  std::vector<engine::GameObject*> Built(const std::string& name) { return harness_.Built(name); }
  size_t CountBuilt(const std::string& name) { return Built(name).size(); }

  /// A floating score shown under the map root, and where it stands.
  struct ShownScore {
    std::string text;
    engine::Vec2 position;
  };
  std::vector<ShownScore> Scores() {
    std::vector<ShownScore> shown;
    for (engine::GameObject* object : Built("ScoreText")) {
      if (auto* score = object->GetComponent<ScoreText>(); score && score->Score) {
        shown.push_back({score->Score->text, object->transform().position().xy()});
      }
    }
    return shown;
  }
  /// Whether a floating score `text` is shown.
  bool ShowsScore(const std::string& text) {
    for (const ShownScore& score : Scores()) {
      if (score.text == text) return true;
    }
    return false;
  }

  /// The object under the map root whose centre is the cell (column, row).
  engine::GameObject* AtCell(int column, int row) {
    engine::Vec2 centre = CellCentre(column, row);
    for (engine::Transform* child : map().GameMapTransform->children()) {
      engine::Vec3 p = child->position();
      if (std::abs(p.x - centre.x) < 1e-3f && std::abs(p.y - centre.y) < 1e-3f) {
        return &child->gameObject();
      }
    }
    return nullptr;
  }
  /// The block placed at the cell (column, row).
  BasicBox* BlockAt(int column, int row) {
    engine::GameObject* object = AtCell(column, row);
    return object ? object->GetComponent<BasicBox>() : nullptr;
  }

  /// Spawns `templateName` under the map root at a world position, as the spawning services do.
  engine::GameObject& Spawn(const std::string& templateName, engine::Vec2 position) {
    return *pool().Spawn(templateName, map().GameMapTransform, engine::Vec3{position, 0});
  }

  /// The hero at a world position (his feet), at rest.
  void PutHero(engine::Vec2 feet) {
    hero().transform().SetPosition({feet, 0});
    if (hero().PlayerRigid) hero().PlayerRigid->SetVelocity({0, 0});
  }

  engine::VirtualInput keys;

 private:
  testing_support::GameHarness harness_;
  engine::InputSystem input_;
};

}  // namespace world_testing
