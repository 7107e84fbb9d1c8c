#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// The user a root test process becomes so that file modes bind it.
constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child and returns its exit code (or -1 when it did not exit).
template <class Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PreferenceStoreSharing, CopiesStartedTogetherOnAFreshFolderAllGetTheFile) {
  // The race is lost now and then, not every time: many rounds of four copies each.
  constexpr int kRounds = 40;
  constexpr int kCopies = 4;
  int failures = 0;
  for (int round = 0; round < kRounds; ++round) {
    TempFolder folder;
    const fs::path file = PreferenceStore::FileIn(folder.Path());
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
      const pid_t child = fork();
      if (child == 0) {
        close(start[1]);
        char go = 0;
        // Every copy waits here until the parent lets them all go at once.
        if (read(start[0], &go, 1) < 0) _exit(3);
        Log::SetEchoToStderr(false);
        PreferenceStore store(file);
        store.SetInt("copy" + std::to_string(copy), copy + 1);
        _exit(store.IsPersistent() ? 0 : 1);
      }
      copies.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t child : copies) {
      int status = 0;
      waitpid(child, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    Log::SetEchoToStderr(false);
    PreferenceStore after(file);
    Log::SetEchoToStderr(true);
    ASSERT_TRUE(after.IsPersistent());
    for (int copy = 0; copy < kCopies; ++copy) {
      EXPECT_EQ(after.GetInt("copy" + std::to_string(copy)), copy + 1)
          << "round " << round << ": copy " << copy << "'s write is in the file";
    }
  }
  EXPECT_EQ(failures, 0) << "copies that kept their values in memory only";
}

TEST(PreferenceStoreSharing, AReadOnlyFolderServesTheSavedProgressAndSaysNothingIsSaved) {
  TempFolder folder;
  const fs::path file = PreferenceStore::FileIn(folder.Path());
  {
    PreferenceStore saved(file);
    saved.SetInt("CLife", 7);
    saved.SetString("name", "saved");
  }
  const auto filesBefore = std::distance(fs::directory_iterator(folder.Path()), {});
  ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
  const int outcome = InChild([&] {
    // Root writes anywhere; as another user the folder's mode holds.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 10;
    Log::SetEchoToStderr(false);
    Log::Clear();
    PreferenceStore store(file);
    if (!store.IsReadOnly() || store.IsPersistent()) return 11;
    if (store.GetInt("CLife") != 7 || store.GetString("name") != "saved") return 12;
    if (!Log::Contains("is read-only") || Log::Contains("damaged")) return 13;
    // This run's writes are seen by its reads, though they reach no file.
    store.SetInt("CLife", 9);
    if (store.GetInt("CLife") != 9) return 14;
    return 0;
  });
  chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(outcome, 0) << "10 no other user, 11 not read-only, 12 values lost, 13 wrong "
                           "message, 14 writes not seen";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), filesBefore)
      << "nothing set aside or added";
  PreferenceStore again(file);
  EXPECT_EQ(again.GetInt("CLife"), 7) << "the file is left as it was";
}

}  // namespace
}  // namespace engine
