/*
 * Starts the sound tool as a child process and judges it by its exit code, its messages and the
 * files it leaves. A test names a recipe, written by Write or taken from the source tree, and
 * hands it to Run with a target path. Run fills output_ with what the tool printed, replacing the
 * text of the run before, so output_ must be checked before the next call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "tests/support/TempFolder.h"
#include "tests/tools_sound/WavFileReader.h"

namespace {

namespace fs = std::filesystem;

// The command-line tool as the build runs it: a separate process per clip.
class SfxsynthToolTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) const {
    const fs::path path = dir_ / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // tool opens it.
    std::ofstream(path) << text;
    return path.string();
  }

  // Runs the tool; returns its exit code and keeps what it printed in `output_`.
  int Run(const std::string& recipe, const std::string& wav) {
    const fs::path log = dir_ / "stderr.txt";
    // The single quotes keep a path with spaces together as one argument. Only stderr goes to the
    // log, so output_ holds no stdout text.
    const std::string command =
        std::string(SFXSYNTH_TOOL) + " '" + recipe + "' '" + wav + "' 2> '" + log.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    output_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // std::system gives a wait status, not an exit code. A tool ended by a signal yields -1, which
    // matches neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A folder of this run's own: several runs of the suite may share the machine.
  const engine::testing::TempFolder folder_;
  // Must stay below folder_, because members are initialised in declaration order and this one
  // reads it.
  const fs::path dir_ = folder_.Path();
  std::string output_;
};

TEST_F(SfxsynthToolTest, TwoRunsWriteTheSameBytes) {
  const std::string recipe = std::string(PEPPERLOFT_SOURCE_DIR) + "/content/sounds/BrickBreak.sfx";
  const std::string first = (dir_ / "first.wav").string();
  const std::string second = (dir_ / "second.wav").string();
  ASSERT_EQ(Run(recipe, first), 0) << output_;
  ASSERT_EQ(Run(recipe, second), 0) << output_;
  const auto bytes = ReadBytes(first);
  // Two missing files would also compare equal, so the size must first exceed a bare 44-byte
  // header.
  EXPECT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes, ReadBytes(second));
}

TEST_F(SfxsynthToolTest, FaultyRecipeIsReportedWithItsLineAndWritesNothing) {
  const std::string recipe = Write("bad.sfx", "voice\n  wave square\n  freq loud\n");
  const std::string wav = (dir_ / "bad.wav").string();
  EXPECT_EQ(Run(recipe, wav), 1);
  EXPECT_NE(output_.find(recipe + ":3: 'freq' expects a number"), std::string::npos) << output_;
  EXPECT_FALSE(fs::exists(wav));
}

TEST_F(SfxsynthToolTest, RefusesASoundThatWouldClip) {
  // Two full-level voices in phase reach twice full scale.
  const std::string recipe =
      Write("loud.sfx",
            "volume 1\nvoice\n wave sine\n freq 441\n hold 0.1\nvoice\n wave sine\n freq 441\n"
            " hold 0.1\n");
  const std::string wav = (dir_ / "loud.wav").string();
  EXPECT_EQ(Run(recipe, wav), 1);
  EXPECT_NE(output_.find("lower the volume"), std::string::npos) << output_;
  EXPECT_FALSE(fs::exists(wav));
  EXPECT_FALSE(fs::exists(wav + ".partial"));
}

TEST_F(SfxsynthToolTest, UnknownRecipeKindIsRefused) {
  const std::string recipe = Write("notes.txt", "voice\n");
  EXPECT_EQ(Run(recipe, (dir_ / "notes.wav").string()), 1);
  EXPECT_NE(output_.find("not a .sfx or .music recipe"), std::string::npos) << output_;
}

}  // namespace
