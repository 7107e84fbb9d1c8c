#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "level/GameMap.h"
#include "level/ScoreText.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameHarness.h"
#include "world/BasicBox.h"

namespace world_testing {

using testing_support::CellCentre;
using testing_support::kClassicTimeLimit;
using testing_support::kFloorTop;
using testing_support::kFrame;
using testing_support::kStep;
using testing_support::kTile;

/// The game harness on the fixture levels in tests/fixtures/world, driven by its scripted
/// `keys`, with the questions the world's tests ask of the built map.
class WorldHarness : public testing_support::GameHarness {
 public:
  /// Starts fixture level `name` and lets `frames` frames pass (one lets the hero find the
  /// floor; none leaves every trigger still to meet the activation zone).
  void StartFixture(const std::string& name, int frames = 1) {
    game().StartLevel(testing_support::FixtureLevel("world", name));
    // A level played from a file gets no time limit of its own: give it the classic one, so
    // the countdown does not end the hero's run a second in.
    hub().TimePlay = kClassicTimeLimit;
    Run(frames);
  }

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
    return *GameHarness::Spawn(templateName, position);
  }
};

}  // namespace world_testing
