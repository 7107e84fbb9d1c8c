/*
 * Measures a run for its closing report: time to the first frame, CPU time and frame rate once the
 * run is steady, and peak memory. MarkProgramStart moves the file's shared programStart back to
 * when the process began, and Now counts wall time from there, so it belongs before the first
 * frame. FrameDone takes a sample after each frame, and Report hands the kept samples to Format.
 * The rates come from the difference of two samples, which keeps the loading at the start out of
 * them.
 */
#include "app/RunStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
// Set while statics are initialised, so Now has a usable origin even before MarkProgramStart. The
// steady clock is not moved by changes to the system time.
Clock::time_point programStart = Clock::now();

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

double Seconds(const timespec& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// How long ago the kernel started this process, to its clock tick (1/100 s on Linux); nothing
// where /proc cannot tell.
std::optional<double> SecondsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const std::optional<uint64_t> ticks = RunStats::StartTicks(line);
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  // The kernel counts the start time from boot with suspended time included, so the clock must
  // include it too; CLOCK_MONOTONIC would come out short after a suspend. With 5000.25 s since
  // boot, 500000 ticks and 100 ticks a second, the process is 0.25 s old.
  timespec sinceBoot{};
  if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) {
    return std::nullopt;
  }
  const double elapsed =
      Seconds(sinceBoot) - static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond);
  if (elapsed < 0) return std::nullopt;
  return elapsed;
}
}  // namespace

std::optional<uint64_t> RunStats::StartTicks(std::string_view statLine) {
  // "pid (name) state ppid ...": the name may hold spaces and brackets, so fields are counted
  // after its last ')'; the start time is field 22, the 20th after the name.
  const std::size_t nameEnd = statLine.rfind(')');
  if (nameEnd == std::string_view::npos) return std::nullopt;
  std::string_view rest = statLine.substr(nameEnd + 1);
  constexpr int kStartField = 20;
  // Has no end condition: the loop returns at the wanted field or when the line runs out. Field 1
  // here is the state, the third of the whole line.
  for (int field = 1;; ++field) {
    const std::size_t begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(begin);
    // The last field has no space after it; find then gives npos, and min cuts that to the length
    // left.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (field == kStartField) {
      uint64_t ticks = 0;
      const auto [stop, error] = std::from_chars(rest.data(), rest.data() + end, ticks);
      if (error != std::errc() || stop != rest.data() + end) return std::nullopt;
      return ticks;
    }
    rest.remove_prefix(end);
  }
}

// If the age is unknown, 0 makes this call the start. The cast to the clock's own duration is
// needed to assign the result to programStart.
void RunStats::MarkProgramStart() {
  const std::chrono::duration<double> elapsed(SecondsSinceProcessStart().value_or(0));
  programStart = Clock::now() - std::chrono::duration_cast<Clock::duration>(elapsed);
}

// The CPU part adds user and system time over all threads, so it can grow faster than the wall
// time.
RunStats::Sample RunStats::Now() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {std::chrono::duration<double>(Clock::now() - programStart).count(),
          Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

double RunStats::PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts kilobytes
}

// Expects frame numbers from 1 upwards, each once. The steady frame itself is only the baseline,
// taken at its end, and counting begins with the next: were kSteadyFromFrame 10, a run of 70
// frames would count 60.
void RunStats::FrameDone(uint64_t frame) {
  Sample now = Now();
  if (frame == 1) firstFrameSeconds_ = now.wallSeconds;
  if (frame == kSteadyFromFrame) steadyStart_ = now;
  if (frame > kSteadyFromFrame) ++steadyFrames_;
  last_ = now;
}

std::string RunStats::Report() const {
  return Format(firstFrameSeconds_, steadyStart_, last_, steadyFrames_, PeakMegabytes());
}

std::string RunStats::Format(double firstFrameSeconds, Sample steadyStart, Sample end,
                             uint64_t steadyFrames, double peakMegabytes) {
  char text[512];
  int used = 0;
  auto add = [&](const char* name, const char* value) {
    // snprintf returns the length without the closing zero, so the next line starts on top of that
    // zero.
    used += std::snprintf(text + used, sizeof text - used, "  %-30s %s\n", name, value);
  };
  char value[96];
  used = std::snprintf(text, sizeof text, "stats\n");
  // A negative time stands for a run without a first frame.
  if (firstFrameSeconds >= 0) {
    std::snprintf(value, sizeof value, "%.1f ms", firstFrameSeconds * 1000);
  } else {
    std::snprintf(value, sizeof value, "no frame drawn");
  }
  add("start -> first level frame", value);
  // Both tests keep the divisions below from dividing by zero. With 300 frames, 1.2 s of CPU and 5
  // s of wall time, the lines read 4.00 ms and 60.0.
  if (steadyFrames > 0 && end.wallSeconds > steadyStart.wallSeconds) {
    double frames = static_cast<double>(steadyFrames);
    std::snprintf(value, sizeof value, "%.2f ms over %llu frames",
                  (end.cpuSeconds - steadyStart.cpuSeconds) * 1000 / frames,
                  static_cast<unsigned long long>(steadyFrames));
    add("CPU per frame (all threads)", value);
    std::snprintf(value, sizeof value, "%.1f",
                  frames / (end.wallSeconds - steadyStart.wallSeconds));
    add("frames per second", value);
  } else {
    // Too short a run has no rates: this line says how long it must be, and the frame rate line is
    // left out.
    std::snprintf(value, sizeof value, "run longer than %llu frames",
                  static_cast<unsigned long long>(kSteadyFromFrame));
    add("CPU per frame (all threads)", value);
  }
  std::snprintf(value, sizeof value, "%.1f MB", peakMegabytes);
  add("peak memory", value);
  return text;
}

}  // namespace app
