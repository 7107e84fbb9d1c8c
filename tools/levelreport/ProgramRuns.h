#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace levelreport {

/// Runs the game program headless on one level at a time, in a scratch folder of its own (its
/// store and logs never touch a player's).
class ProgramRuns {
 public:
  ProgramRuns(std::filesystem::path program, std::filesystem::path scratch);

  /// Lets the bot play `level` (what --level takes) to its end; the seconds of game time it
  /// took when it finished the level (flag or story key), nothing when it did not.
  std::optional<double> BotSeconds(const std::string& level);

  /// Renders `level` as it starts to a PNG at `picture`; false when the program failed.
  bool Screenshot(const std::string& level, const std::filesystem::path& picture);

 private:
  /// Runs the program with `options` after the level and the data folder; its output goes to
  /// `log`. True when it exited with 0.
  bool Run(const std::string& level, const std::string& options, const std::filesystem::path& log);

  std::filesystem::path program_;
  std::filesystem::path scratch_;
  int runs_ = 0;
};

}  // namespace levelreport
