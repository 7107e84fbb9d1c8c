#include "app/RunStats.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point programStart = Clock::now();

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}
}  // namespace

void RunStats::MarkProgramStart() {
  programStart = Clock::now();
}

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
    used += std::snprintf(text + used, sizeof text - used, "  %-30s %s\n", name, value);
  };
  char value[96];
  used = std::snprintf(text, sizeof text, "stats\n");
  if (firstFrameSeconds >= 0) {
    std::snprintf(value, sizeof value, "%.1f ms", firstFrameSeconds * 1000);
  } else {
    std::snprintf(value, sizeof value, "no frame drawn");
  }
  add("start -> first level frame", value);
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
    std::snprintf(value, sizeof value, "run longer than %llu frames",
                  static_cast<unsigned long long>(kSteadyFromFrame));
    add("CPU per frame (all threads)", value);
  }
  std::snprintf(value, sizeof value, "%.1f MB", peakMegabytes);
  add("peak memory", value);
  return text;
}

}  // namespace app
