#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "player/HeroMovement.h"
#include "scene/SceneTuning.h"

// The facts the game tests share: frame and step, the fixture levels' grid, clock and seeds,
// and where the fixtures are.
namespace testing_support {

/// Seconds of one headless frame, as the program steps a headless run.
inline constexpr float kFrame = HeroMovement::kFrameSeconds;
/// Seconds of one physics step.
inline constexpr float kStep = HeroMovement::kPhysicsStep;

/// The classic tile: cell (c, r) has its centre at (kTile·c, −kTile·r).
inline constexpr float kTile = SceneTuning::kClassicTile;
/// The top of the fixture levels' floor (the upper edge of row 12).
inline constexpr float kFloorTop = -11.5f * kTile;

/// The centre of classic cell (column, row), in world units.
inline engine::Vec2 CellCentre(int column, int row) {
  return {kTile * static_cast<float>(column), -kTile * static_cast<float>(row)};
}

/// Seconds on the clock of a classic level; a level played from a file gets none of its own.
inline constexpr int kClassicTimeLimit = 300;
/// The classic time limit in frames: a run that takes longer has lost anyway.
inline constexpr int kTimeLimitFrames = kClassicTimeLimit * 60;

/// The seed of the bot's runs (the shipped levels' recorded replays carry it too).
inline constexpr uint64_t kBotSeed = 7;
/// The seed of the recorded 1-1 run and its replays.
inline constexpr uint64_t kReplaySeed = 11;
/// The seed of the monster scenes.
inline constexpr uint64_t kMonsterSeed = 20240611;

/// A recording of keys that plays classic 1-1 from the start to the pole.
inline const std::string kLevel1_1Recording =
    std::string(PEPPERLOFT_SOURCE_DIR) + "/tests/player/level1_1.input";

/// The fixture level tests/fixtures/FOLDER/NAME.json as --level names it in `mode`'s dialect.
inline std::string FixtureLevel(const std::string& folder, const std::string& name,
                                const std::string& mode = "classic") {
  return mode + ":" + std::string(PEPPERLOFT_FIXTURE_DIR) + "/" + folder + "/" + name + ".json";
}

}  // namespace testing_support
