/*
 * Runs the built artmaker program through the shell and checks its exit codes, error output and
 * written files. Each test starts with an empty folder, writes small sources into it, runs the
 * tool with the repository's palette and looks at the result; the folder is removed afterwards.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ArtmakerCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart; a leftover folder of the
    // same name is cleared first.
    dir_ = fs::temp_directory_path() / ("artmaker_cmd_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }

  // Runs the tool; returns its exit code and leaves its error output in errors_.
  int Run(const std::string& args) {
    // The arguments reach the shell unquoted, so paths must not contain spaces. Each run
    // overwrites stderr.txt, so errors_ holds the last run's output.
    const std::string command = std::string(ARTMAKER_EXE) + " --palette " + PEPPERLOFT_SOURCE_DIR +
                                "/content/palette.txt " + args + " 2> " +
                                (dir_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "stderr.txt");
    errors_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WEXITSTATUS(status);
  }

  fs::path dir_;
  std::string errors_;
};

TEST_F(ArtmakerCommand, WritesSheetsUnderTheAssetRoot) {
  const auto source = Write("ok.sprites", "sheet Deep/Folder/ok\nsprite a 1 1\nK\n");
  EXPECT_EQ(Run("--out " + (dir_ / "assets").string() + " " + source.string()), 0) << errors_;
  EXPECT_TRUE(fs::exists(dir_ / "assets/Deep/Folder/ok.png"));
  EXPECT_TRUE(fs::exists(dir_ / "assets/Deep/Folder/ok.json"));
}

TEST_F(ArtmakerCommand, BadSourceFailsWithFileLineAndWritesNothing) {
  const auto good = Write("good.sprites", "sheet S/good\nsprite a 1 1\nK\n");
  const auto bad = Write("bad.sprites", "sheet S/bad\nsprite a 2 1\nK\n");
  const int code =
      Run("--out " + (dir_ / "assets").string() + " " + good.string() + " " + bad.string());
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors_.find(bad.string() + ":3: "), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(dir_ / "assets/S/good.png")) << "no half-updated set of sheets";
}

TEST_F(ArtmakerCommand, PreviewWritesAPicture) {
  const auto source = Write("p.sprites", "sheet S/p\nsprite a 1 1\nK\n");
  EXPECT_EQ(Run("--preview " + (dir_ / "p.png").string() + " " + source.string()), 0) << errors_;
  EXPECT_GT(fs::file_size(dir_ / "p.png"), 0u);
}

TEST_F(ArtmakerCommand, MissingArgumentsAreAUsageError) {
  // Run still passes the palette; the sources and the output are what is missing.
  EXPECT_EQ(Run(""), 2);
  EXPECT_NE(errors_.find("usage"), std::string::npos);
}

}  // namespace
