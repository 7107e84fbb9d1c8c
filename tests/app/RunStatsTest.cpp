#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Options.h"
#include "app/RunStats.h"

namespace {

using Sample = app::RunStats::Sample;

TEST(RunStats, ReportsPerFrameCpuRateStartAndMemory) {
  struct Case {
    double firstFrame;
    Sample steadyStart, end;
    uint64_t frames;
    double peak;
    std::string expected[4];
  };
  const Case cases[] = {
      // 0.25 s of CPU over 100 frames in 2 s of wall time.
      {0.1234,
       {1.0, 0.5},
       {3.0, 0.75},
       100,
       85.25,
       {"123.4 ms", "2.50 ms over 100 frames", "50.0", "85.2 MB"}},
      // More CPU than wall time: the renderer's threads count too.
      {0.05,
       {1.0, 1.0},
       {2.0, 3.0},
       60,
       140.0,
       {"50.0 ms", "33.33 ms over 60 frames", "60.0", "140.0 MB"}},
      // A run too short for a steady part, or one that never drew.
      {0.2, {}, {}, 0, 30.0, {"200.0 ms", "run longer than 60 frames", "", "30.0 MB"}},
      {-1, {}, {}, 0, 30.0, {"no frame drawn", "run longer than", "", "30.0 MB"}},
  };
  for (const Case& c : cases) {
    std::string report =
        app::RunStats::Format(c.firstFrame, c.steadyStart, c.end, c.frames, c.peak);
    for (const std::string& part : c.expected) {
      EXPECT_NE(report.find(part), std::string::npos) << part << " in\n" << report;
    }
    EXPECT_EQ(report.find("frames per second") != std::string::npos, c.frames > 0) << report;
  }
}

TEST(RunStats, TheSteadyPartStartsAfterTheWarmUpFrames) {
  app::RunStats stats;
  const uint64_t total = app::RunStats::kSteadyFromFrame + 5;
  for (uint64_t frame = 1; frame <= total; ++frame) stats.FrameDone(frame);
  EXPECT_NE(stats.Report().find("over 5 frames"), std::string::npos) << stats.Report();
}

TEST(RunStats, ReadsTheProcessStartFromItsStatLine) {
  // Fields after the name: state, ppid, pgrp, session, tty, tpgid, flags, minflt, cminflt,
  // majflt, cmajflt, utime, stime, cutime, cstime, priority, nice, threads, itrealvalue, start.
  const std::string tail = " S 1 7 7 0 -1 4194560 120 0 0 0 3 1 0 0 20 0 1 0 ";
  struct Case {
    std::string line;
    std::optional<uint64_t> ticks;
  };
  const Case cases[] = {
      {"4242 (pepperloft)" + tail + "2093385 24559616 1500 18446744073709551615", 2093385},
      // A name with spaces and brackets of its own.
      {"17 (my (odd) game) x)" + tail + "55 0", 55},
      {"4242 (pepperloft)" + tail + "2093385", 2093385},
      {"4242 (pepperloft)" + tail, std::nullopt},
      {"4242 (pepperloft)" + tail + "12ab 0", std::nullopt},
      {"4242 (pepperloft)" + tail + "-5 0", std::nullopt},
      {"4242 pepperloft S 1 7", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(app::RunStats::StartTicks(c.line), c.ticks) << c.line;
}

TEST(RunStats, TheStartCountsTheTimeBeforeMain) {
  // CPU spent before the clock is started: a clock started at the call would show less time
  // than this process has already run.
  const Sample before = app::RunStats::Now();
  volatile double sink = 0;
  while (app::RunStats::Now().cpuSeconds - before.cpuSeconds < 0.05) sink = sink + 1;
  app::RunStats::MarkProgramStart();
  const Sample now = app::RunStats::Now();
  EXPECT_GE(now.wallSeconds, 0.05);
  EXPECT_GE(now.wallSeconds, now.cpuSeconds - 0.011);  // one thread; the start is to 1/100 s
}

TEST(RunStats, IsAskedForOnTheCommandLine) {
  EXPECT_TRUE(app::ParseOptions({"--stats"}).options.stats);
  EXPECT_FALSE(app::ParseOptions({}).options.stats);
  EXPECT_NE(app::UsageText().find("--stats"), std::string::npos);
}

}  // namespace
