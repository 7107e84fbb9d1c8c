#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// What `--stats` reports at exit: the time from the process's start (before the loader maps the
/// libraries, not from `main`) to its first frame drawn,
/// the CPU time per frame over the steady part of the run (every thread of the process: the
/// software renderer draws on threads of its own), the frame rate over that part and the peak
/// resident memory.
class RunStats {
 public:
  /// A moment of the run: wall-clock seconds since start and CPU seconds of the process.
  struct Sample {
    double wallSeconds = 0;
    double cpuSeconds = 0;
  };

  /// The first frames load fonts and upload textures; the steady part begins after them.
  static constexpr uint64_t kSteadyFromFrame = 60;

  /// Starts the clock at the process's start as the kernel recorded it, so the time the loader
  /// spends before `main` counts; where that cannot be read, at the call. Call early in main.
  static void MarkProgramStart();
  /// The process's start from a `/proc/<pid>/stat` line: clock ticks after boot, or nothing
  /// when the line is not one.
  static std::optional<uint64_t> StartTicks(std::string_view statLine);

  /// Call after every frame is shown (1-based frame number).
  void FrameDone(uint64_t frame);
  /// The report, from what FrameDone saw and the process's peak memory now.
  std::string Report() const;

  /// The report for these measurements; `steadyFrames` frames ran between `steadyStart` and
  /// `end`.
  static std::string Format(double firstFrameSeconds, Sample steadyStart, Sample end,
                            uint64_t steadyFrames, double peakMegabytes);
  /// Now, measured.
  static Sample Now();
  /// The process's largest resident set so far, in megabytes.
  static double PeakMegabytes();

 private:
  double firstFrameSeconds_ = -1;
  Sample steadyStart_;
  Sample last_;
  uint64_t steadyFrames_ = 0;
};

}  // namespace app
