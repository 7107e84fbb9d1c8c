#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunStats.h"

namespace engine {
class Scene;
class SceneSystem;
class PreferenceStore;
class InputSession;
class Window;
class RenderBackend;
class OffscreenBackend;
class RenderSystem;
class AnimationSystem;
}  // namespace engine

class GameScene;

namespace bot {
class AutoPlayer;
}

namespace app {

/// One run of the game: sets up the data folder, store, randomness, input and resources, the
/// display (a window, or the headless renderer), builds the scene the options ask for (the game
/// or a `--demo`) and runs the frame loop until the frame budget or a quit. A `--screenshot`
/// frame is also drawn by the off-screen renderer and saved as PNG.
class AppLifecycle;

class Program {
 public:
  explicit Program(Options options);
  ~Program();

  /// Returns the process exit code.
  int Run();

 private:
  /// The `--data` folder, or the user's data folder.
  std::filesystem::path DataFolder() const;
  /// The data folder's services.json, with the command line's service options over it.
  void InstallServiceSettings(const std::filesystem::path& dataFolder) const;
  /// `--analytics` (`--analytics-json`), `--notifications`: print the services' records
  /// instead of running.
  bool PrintsReport() const;
  int PrintReport() const;
  /// The resource root: `--assets`, or the build's.
  std::filesystem::path AssetRoot() const;
  /// Why `--level` names no level file ("--level troll:9: no level file ..."), if it does not.
  std::optional<std::string> LevelProblem() const;
  bool Setup();
  /// The window and its renderer, or the headless back end; the screenshot renderer.
  bool SetupDisplay();
  bool BuildScene();
  /// The game: the level `--level` names, or the saved Classic progress.
  bool BuildGame();
  void RunHeadless();
  /// The level played has been completed (flag or story key) or lost: what a headless bot run
  /// waits for.
  bool LevelEnded() const;
  /// No level has been in play (the hero out of the scene) for a while: a bot has nothing
  /// left to finish. Called once a frame.
  bool NothingToFinish();
  void RunWindowed();
  /// Runs frame number `frame` (1-based) of `seconds` real time, capturing it when asked.
  void RunFrame(float seconds, uint64_t frame);
  /// Saves the screenshot of the final state when the asked frame did not come; false when
  /// saving failed.
  bool FinishScreenshot();

  Options options_;
  /// Frames in a row without a level in play.
  uint64_t framesWithoutPlay_ = 0;
  /// Measured for --stats.
  RunStats stats_;
  std::unique_ptr<engine::PreferenceStore> store_;
  /// Devices, bot or replay, and the recording (--record / --replay).
  std::unique_ptr<engine::InputSession> input_;
  /// With --autoplay: the bot, the input's source (unless a replay is).
  std::unique_ptr<bot::AutoPlayer> autoPlayer_;
  std::unique_ptr<engine::Window> window_;
  /// Pauses the game when the window or the app loses the player (windowed runs).
  std::unique_ptr<AppLifecycle> lifecycle_;
  /// The window's back end, or the headless one.
  std::unique_ptr<engine::RenderBackend> backend_;
  /// Only with --screenshot.
  std::unique_ptr<engine::OffscreenBackend> screenshot_;
  /// The frame to capture (1-based); 0: the final state after the loop.
  uint64_t screenshotFrame_ = 0;
  bool screenshotSaved_ = false;
  bool screenshotFailed_ = false;
  std::unique_ptr<engine::RenderSystem> render_;
  std::unique_ptr<engine::AnimationSystem> animation_;
  /// Systems a demo scene brings (physics, user interface); they go before the scene.
  std::vector<std::unique_ptr<engine::SceneSystem>> sceneSystems_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<GameScene> game_;
};

}  // namespace app
