/*
 * Runs the whole program headless and judges it by its exit code, its log and the PNG files it
 * saves. Each test gets a temporary folder that holds both the program's data and its images, and
 * TearDown deletes it. Run fills in the options for a screenshot run with a fixed seed, while the
 * replay test builds its own options around a recorded input file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/Program.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"

namespace {

namespace fs = std::filesystem;

// Runs the program as `pepperloft --headless --demo engine ...` would, in a folder of its own.
class ProgramScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Process id and test name keep test processes running at the same time out of each other's
    // folders.
    folder = fs::temp_directory_path() /
             ("pepperloft_program_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    // The log is shared by all tests in the process, so lines from an earlier one could satisfy a
    // Contains check.
    engine::Log::Clear();
  }
  void TearDown() override { fs::remove_all(folder); }

  int Run(const std::string& screenshot, uint64_t frames, uint64_t at,
          const std::string& demo = "engine") {
    app::Options options;
    options.headless = true;
    options.frames = frames;
    options.demo = demo;
    options.dataDir = (folder / "data").string();
    options.seed = 1;
    options.screenshotFile = (folder / screenshot).string();
    options.screenshotFrame = at;
    return app::Program(options).Run();
  }
  // A file that can't be opened yields an empty string, so callers check for that before comparing
  // two results.
  std::string Bytes(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder;
};

TEST_F(ProgramScreenshot, TheDemoFrameIsSavedAtReferenceSizeWithContent) {
  ASSERT_EQ(Run("demo.png", 40, 30), 0);
  std::string error;
  SDL_Surface* loaded = engine::PngFile::Read((folder / "demo.png").string(), error);
  ASSERT_NE(loaded, nullptr) << error;
  // After conversion each pixel is one 32-bit value, whatever format the PNG loaded as.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(image->w, 1280);
  EXPECT_EQ(image->h, 720);
  std::set<uint32_t> colours;
  for (int y = 0; y < image->h; y += 4) {
    // Pitch counts bytes, so dividing by 4 gives an offset in pixels.
    const auto* row = static_cast<const uint32_t*>(image->pixels) + y * image->pitch / 4;
    for (int x = 0; x < image->w; x += 4) colours.insert(row[x]);
  }
  // Sky, hills, ground, text, hero, bodies, particles: far more than a cleared frame.
  EXPECT_GT(colours.size(), 40u);
  SDL_FreeSurface(image);
  SDL_FreeSurface(loaded);
}

TEST_F(ProgramScreenshot, TheSameRunGivesTheSameImage) {
  ASSERT_EQ(Run("a.png", 90, 90), 0);
  ASSERT_EQ(Run("b.png", 90, 90), 0);
  std::string a = Bytes("a.png");
  ASSERT_FALSE(a.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing the PNG bytes.
  EXPECT_TRUE(a == Bytes("b.png"));
  // A different frame of the moving scene differs.
  ASSERT_EQ(Run("c.png", 90, 60), 0);
  EXPECT_FALSE(a == Bytes("c.png"));
}

TEST_F(ProgramScreenshot, WithoutAFrameTheLastOneIsTaken) {
  // Frame 0 means no frame was chosen, so the image must match the one taken at frame 45 of 45.
  ASSERT_EQ(Run("last.png", 45, 0), 0);
  ASSERT_EQ(Run("at45.png", 45, 45), 0);
  EXPECT_TRUE(Bytes("last.png") == Bytes("at45.png"));
}

TEST_F(ProgramScreenshot, AFrameBeyondTheRunIsReportedAndTheLastStateSaved) {
  // A late frame number is only logged; the exit code stays 0.
  ASSERT_EQ(Run("late.png", 10, 500), 0);
  EXPECT_TRUE(engine::Log::Contains("500"));
  EXPECT_TRUE(fs::exists(folder / "late.png"));
}

// At 1280x720 the button spans x 956 to 1256 and y 620 to 696, so the first tap at 1106, 658 hits
// its centre.
TEST_F(ProgramScreenshot, AReplayedClickReachesTheDemoButton) {
  // The button sits in the bottom-right corner: 300x76 reference pixels, 24 from the edges.
  std::ofstream(folder / "click.rec") << "pepperloft-input 1\nseed 1\n1 dt=0.016666668\n"
                                         "10 ptr=down:1:1106:658\n12 ptr=up:1:1106:658\n"
                                         "20 ptr=down:1:100:100\n21 ptr=up:1:100:100\n"
                                         "end 30\n";
  app::Options options;
  options.headless = true;
  options.demo = "engine";
  options.dataDir = (folder / "data").string();
  options.replayFile = (folder / "click.rec").string();
  ASSERT_EQ(app::Program(options).Run(), 0);
  EXPECT_TRUE(engine::Log::Contains("Button clicked (1)"));
  // The second tap missed the button.
  EXPECT_FALSE(engine::Log::Contains("Button clicked (2)"));
}

TEST_F(ProgramScreenshot, AnUnknownDemoFails) {
  EXPECT_EQ(Run("none.png", 5, 0, "nosuchdemo"), 1);
  EXPECT_TRUE(engine::Log::Contains("nosuchdemo"));
}

}  // namespace
