#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for.
struct Options {
  bool help = false;
  /// No window, null audio, fixed frame time.
  bool headless = false;
  /// Frames to run before exiting; 0 runs until the player quits.
  uint64_t frames = 0;
  std::optional<uint64_t> seed;
  /// Folder of the preference store and logs; empty means the user's data folder.
  std::string dataDir;
  /// Resource root; empty means the one the build made.
  std::string assetsDir;
  /// "classic:1-1", "troll:3", "modern:12", "classic:FILE.json", "modern:FILE.json".
  std::string level;
  bool autoplay = false;
  /// With --autoplay: the bot goes down the Modern bonus pipes.
  bool bonusPipes = false;
  std::string recordFile;
  std::string replayFile;
  /// Off-screen render of one frame to this PNG.
  std::string screenshotFile;
  /// The frame to capture (1-based); 0 means the last frame of the run.
  uint64_t screenshotFrame = 0;
  /// A named engine demo scene instead of the game.
  std::string demo;
  bool fullscreen = false;
  /// Where remote configuration comes from (an http(s) address or a JSON file); empty: the
  /// data folder's services.json decides.
  std::string remoteConfig;
  /// "all", "none" or "no-video"; empty: the data folder's services.json decides.
  std::string ads;
  /// At exit, print start time, CPU per frame, frame rate and peak memory.
  bool stats = false;
  /// Print what the services recorded in the data folder, then exit.
  bool analytics = false;
  bool analyticsJson = false;
  bool notifications = false;
};

/// The outcome of parsing: options, or one line naming what was wrong.
struct ParsedOptions {
  Options options;
  std::string error;
  bool ok() const { return error.empty(); }
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
/// The text `--help` prints.
std::string UsageText();

}  // namespace app
