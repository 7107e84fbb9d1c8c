#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LiveInput.h"
#include "engine/input/ReplayInput.h"
#include "engine/input/VirtualInput.h"

namespace engine {

/// The input of one program run as the command line sets it up: the live devices in a window,
/// code-driven input in headless runs (the bot, scripted tests), or a replay; and, when asked,
/// a recording of every frame. The program creates it after seeding the random generator, adds
/// `system()` to every scene it builds (first, before the user interface), hands the window's
/// SDL events to `HandleEvent` and asks `NextFrameTime` for each frame's time.
class InputSession {
 public:
  struct Settings {
    /// Record every frame's input and the random seed here (empty: no recording).
    std::string recordFile;
    /// Play this recording back instead of any device (empty: no replay).
    std::string replayFile;
    /// No window: code drives the input unless a replay does.
    bool headless = false;
  };

  /// Opens the replay (and re-seeds the random generator with its seed) or the recording.
  /// Returns null after logging an error (a replay fault names its file and line) when the
  /// replay cannot be read or the recording cannot be written.
  static std::unique_ptr<InputSession> Open(const Settings& settings);
  ~InputSession();

  InputSystem& system() { return system_; }
  /// The player's devices; made on first use, so headless runs never start SDL's controllers.
  LiveInput& live();
  VirtualInput& virtualInput() { return virtual_; }
  /// Makes code (the bot) the source of input from the next frame on; a replay stays in charge.
  VirtualInput& DriveByCode();
  bool replaying() const { return replay_ != nullptr; }

  /// Hands one SDL event of the window's pump to the live devices.
  void HandleEvent(const SDL_Event& event) { live().HandleEvent(event); }
  /// The real frame time in seconds to run the next frame with: `measured`, or in a replay the
  /// recorded one; nothing once a replay has fed all its frames (the run is over).
  std::optional<float> NextFrameTime(float measured) const;
  /// Writes the recording's closing line; false (with an error naming the file) when any part
  /// of the recording could not be written. True when nothing is recorded.
  bool FinishRecording();

 private:
  InputSession() = default;
  bool OpenReplay(const std::string& path);
  bool OpenRecording(const std::string& path);

  std::unique_ptr<LiveInput> live_;
  VirtualInput virtual_;
  std::unique_ptr<ReplayInput> replay_;
  std::string recordPath_;
  std::ofstream recordFile_;
  std::unique_ptr<InputRecordingWriter> recorder_;
  InputSystem system_;
};

}  // namespace engine
