#include "tools/levelreport/ProgramRuns.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace levelreport {

namespace {

// The seed of every run: the report's figures are the same from one run of the tool to the next.
constexpr int kSeed = 7;
// Frames per second of a headless run.
constexpr double kFramesPerSecond = 60;
// The screenshot is taken once the camera has settled on the start.
constexpr int kScreenshotFrame = 30;

/// The path in single quotes for the shell, every quote inside escaped.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The frame count of a recording's closing "end N" line.
std::optional<int> RecordedFrames(const std::filesystem::path& recording) {
  std::istringstream lines(ReadAll(recording));
  std::string line;
  std::optional<int> frames;
  while (std::getline(lines, line)) {
    if (line.rfind("end ", 0) == 0) frames = std::atoi(line.c_str() + 4);
  }
  return frames;
}

}  // namespace

ProgramRuns::ProgramRuns(std::filesystem::path program, std::filesystem::path scratch)
    : program_(std::move(program)), scratch_(std::move(scratch)) {}

bool ProgramRuns::Run(const std::string& level, const std::string& options,
                      const std::filesystem::path& log) {
  std::filesystem::path data = scratch_ / ("data" + std::to_string(++runs_));
  std::filesystem::create_directories(data);
  std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + Quoted(program_.string()) +
                        " --headless --level " + Quoted(level) + " --seed " +
                        std::to_string(kSeed) + " --data " + Quoted(data.string()) + " " + options +
                        " > " + Quoted(log.string()) + " 2>&1";
  return std::system(command.c_str()) == 0;
}

std::optional<double> ProgramRuns::BotSeconds(const std::string& level) {
  std::filesystem::path recording = scratch_ / "run.input";
  std::filesystem::path log = scratch_ / "run.log";
  std::filesystem::remove(recording);
  if (!Run(level, "--autoplay --record " + Quoted(recording.string()), log)) return std::nullopt;
  std::string output = ReadAll(log);
  // The flag's walk ends at the level-complete screen; the castle's key logs its win.
  bool finished = output.find("ShowGameComplete") != std::string::npos ||
                  output.find("[info] Win") != std::string::npos;
  std::optional<int> frames = RecordedFrames(recording);
  if (!finished || !frames) return std::nullopt;
  return *frames / kFramesPerSecond;
}

bool ProgramRuns::Screenshot(const std::string& level, const std::filesystem::path& picture) {
  std::string shot = picture.string() + "@" + std::to_string(kScreenshotFrame);
  return Run(level, "--screenshot " + Quoted(shot), scratch_ / "shot.log") &&
         std::filesystem::exists(picture);
}

}  // namespace levelreport
