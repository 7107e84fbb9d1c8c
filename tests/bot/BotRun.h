#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSource.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameHarness.h"

namespace bot_testing {

using testing_support::kFrame;
using testing_support::kTimeLimitFrames;

/// How a run ended.
struct Outcome {
  bool completed = false;
  int deaths = 0;
  /// Frames played.
  int frames = 0;
  /// Where the hero was when the run ended, world units.
  engine::Vec2 end{};
  /// The hero's position after every frame.
  std::vector<engine::Vec2> path;
};

/// One headless run of `level` as the program runs `--level L --headless`, with `source` (the
/// bot, or a replay) feeding the input and `recorder` (optional) recording it from the scene's
/// first frame on, as `--record` does; it keeps the run's outcome frame by frame.
class BotRun : public testing_support::GameHarness {
 public:
  BotRun(engine::InputSource& source, const std::string& level, uint64_t seed,
         engine::InputRecordingWriter* recorder = nullptr)
      : GameHarness(
            testing_support::GameOptions().FedBy(&source).RecordedTo(recorder).Seeded(seed).Playing(
                level)) {}

  /// Runs one frame of `seconds` real time; false once the run is over (the level complete or
  /// the hero dead).
  bool Frame(float seconds = kFrame) {
    GameHarness::Frame(seconds);
    ++outcome_.frames;
    outcome_.end = hero().transform().position().xy();
    outcome_.path.push_back(outcome_.end);
    outcome_.deaths = hero().deathCount();
    outcome_.completed = LevelCompleted();
    return !outcome_.completed && outcome_.deaths == 0;
  }
  const Outcome& outcome() const { return outcome_; }

  /// Plays until the run is over or `frameLimit` frames have passed, each frame with the real
  /// frame time `frameTime()` gives (as the program asks the input session), or until it gives
  /// none (a replay that ran out).
  template <class FrameTime>
  const Outcome& Play(int frameLimit, FrameTime frameTime) {
    while (outcome_.frames < frameLimit) {
      std::optional<float> seconds = frameTime();
      if (!seconds || !Frame(*seconds)) break;
    }
    return outcome_;
  }
  /// Plays with the fixed headless frame time.
  const Outcome& Play(int frameLimit) {
    return Play(frameLimit, [] { return std::optional<float>(kFrame); });
  }

 private:
  Outcome outcome_;
};

}  // namespace bot_testing
