/*
 * Passes argument lists, without a program name, to app::ParseOptions and checks the two ways it
 * can end: options filled in, or an error that names the offending argument. No program is
 * started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using Args = std::vector<std::string>;

// Covers both ways to give a value, as the next argument ("--frames", "600") and after an equals
// sign ("--seed=42"). The text "shot.png@120" has to split into the file shot.png and frame 120.
TEST(Options, ReadsEveryOption) {
  auto parsed = app::ParseOptions({"--headless", "--frames", "600", "--seed=42", "--data", "/tmp/d",
                                   "--level", "classic:1-1", "--screenshot", "shot.png@120",
                                   "--demo", "engine", "--autoplay", "--record", "run.rec"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const app::Options& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600u);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.level, "classic:1-1");
  EXPECT_EQ(o.screenshotFile, "shot.png");
  EXPECT_EQ(o.screenshotFrame, 120u);
  EXPECT_EQ(o.demo, "engine");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.recordFile, "run.rec");
}

// Frame 0 is the mark for no frame given, which fits with "x.png@0" being refused as bad input
// below.
TEST(Options, ScreenshotWithoutFrameMeansTheLastFrame) {
  auto parsed = app::ParseOptions({"--screenshot", "out.png"});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.screenshotFile, "out.png");
  EXPECT_EQ(parsed.options.screenshotFrame, 0u);
}

TEST(Options, BadInputIsOneLineNamingIt) {
  struct Case {
    Args args;
    std::string mentions;
  };
  // Among the cases are an unknown option, a missing value, numbers that are not whole and
  // unsigned to their last character ("1x"), a value given to a plain switch, and two options that
  // exclude each other.
  const Case cases[] = {
      {{"--no-such-option"}, "--no-such-option"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "ten"},
      {{"--frames", "-5"}, "-5"},
      {{"--seed", "1x"}, "1x"},
      {{"--level", "arcade:1"}, "arcade:1"},
      {{"--level", "classic:"}, "classic:"},
      {{"--screenshot", "x.png@0"}, "x.png@0"},
      {{"--screenshot", "x.png@abc"}, "x.png@abc"},
      {{"--headless=yes"}, "--headless=yes"},
      {{"--record", "a", "--replay", "b"}, "--record"},
  };
  for (const Case& c : cases) {
    auto parsed = app::ParseOptions(c.args);
    // Expectations rather than assertions, so one failing case does not hide those after it.
    EXPECT_FALSE(parsed.ok()) << c.mentions;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace

TEST(Options, ReadsTheServiceOptions) {
  auto parsed = app::ParseOptions({"--ads", "no-video", "--analytics", "--analytics-json",
                                   "--notifications", "--remote-config", "http://127.0.0.1:1/c"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.ads, "no-video");
  EXPECT_TRUE(parsed.options.analytics);
  EXPECT_TRUE(parsed.options.analyticsJson);
  EXPECT_TRUE(parsed.options.notifications);
  EXPECT_EQ(parsed.options.remoteConfig, "http://127.0.0.1:1/c");
  // A value outside the accepted ones fails the parse instead of falling back to a default.
  for (const char* fill : {"some", "", "ALL"}) {
    auto bad = app::ParseOptions({"--ads", fill});
    EXPECT_FALSE(bad.ok()) << fill;
  }
}
