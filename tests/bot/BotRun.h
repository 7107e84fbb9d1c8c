#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "tests/support/TempFolder.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"

namespace bot_testing {

inline constexpr float kFrame = 1.0f / 60.0f;
/// The classic time limit, 300 s, in frames: a run that takes longer has lost anyway.
inline constexpr int kTimeLimitFrames = 300 * 60;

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

/// One headless run of the real game scene set up as the program sets it up for `--level L
/// --headless`: a fresh preference store, the seed, the input system ahead of the game's own
/// systems, with `source` (the bot, or a replay) feeding the input and `recorder` (optional)
/// recording it from the scene's first frame on, as `--record` does.
class BotRun {
 public:
  BotRun(engine::InputSource& source, const std::string& level, uint64_t seed,
         engine::InputRecordingWriter* recorder = nullptr) {
    engine::Log::SetEchoToStderr(false);
    engine::Input::Reset();
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    store_ = std::make_unique<engine::PreferenceStore>(folder_ / "prefs.sqlite");
    engine::Prefs::Install(store_.get());
    engine::Random::Seed(seed);
    input_.SetSource(&source);
    input_.SetRecorder(recorder);
    scene_.AddSystem(input_);
    game_ = std::make_unique<GameScene>(scene_);
    started_ = game_->StartLevel(level);
  }
  ~BotRun() {
    input_.SetRecorder(nullptr);
    game_.reset();
    scene_.RemoveSystem(input_);
    engine::Prefs::Install(nullptr);
    engine::Input::Reset();
  }
  BotRun(const BotRun&) = delete;
  BotRun& operator=(const BotRun&) = delete;

  bool started() const { return started_; }
  PlayerController& hero() { return game_->hero(); }
  engine::Scene& scene() { return scene_; }

  /// The level-complete states: the screen the finish sequence opens, or the story key.
  static bool Completed() {
    return (GamePage::Instance && GamePage::Instance->gameCompleteShown > 0) ||
           (GameKey::Instance && GameKey::Instance->shown > 0);
  }

  /// Runs one frame of `seconds` real time; false once the run is over (the level complete or
  /// the hero dead).
  bool Frame(float seconds = kFrame) {
    scene_.Frame(seconds);
    ++outcome_.frames;
    outcome_.end = hero().transform().position().xy();
    outcome_.path.push_back(outcome_.end);
    outcome_.deaths = hero().deathCount();
    outcome_.completed = Completed();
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
  engine::testing::TempFolder folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
  engine::Scene scene_;
  engine::InputSystem input_;
  std::unique_ptr<GameScene> game_;
  bool started_ = false;
  Outcome outcome_;
};

}  // namespace bot_testing
