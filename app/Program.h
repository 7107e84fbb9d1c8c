#pragma once

#include <memory>

#include "app/Options.h"

namespace engine {
class Scene;
class PreferenceStore;
class InputSession;
}  // namespace engine

namespace app {

/// One run of the game: sets up the data folder, store, randomness and resources, builds the
/// scene the options ask for and runs the frame loop until the frame budget or a quit.
class Program {
 public:
  explicit Program(Options options);
  ~Program();

  /// Returns the process exit code.
  int Run();

 private:
  bool Setup();
  void BuildScene();
  void RunHeadless();

  Options options_;
  std::unique_ptr<engine::PreferenceStore> store_;
  /// Devices, bot or replay, and the recording (--record / --replay).
  std::unique_ptr<engine::InputSession> input_;
  std::unique_ptr<engine::Scene> scene_;
};

}  // namespace app
