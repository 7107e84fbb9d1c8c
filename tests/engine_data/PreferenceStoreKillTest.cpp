/*
 * Checks that a preference write survives the sudden death of its process once the call has
 * returned. A forked child writes numbered values without end and reports each index through a
 * pipe, while the parent kills it after a random delay. The parent then checks the database file,
 * reopens the store and compares each reported write with the value recomputed from its index.
 * Both processes use the same generator functions, so only the index has to cross the pipe.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The i-th write of the stream: ints, floats and texts in turn, all distinct.
std::string KeyOf(std::uint32_t i) {
  return "key" + std::to_string(i);
}
// Spreads the values over both signs: write 0 stores -1000, write 3 stores -979.
int IntOf(std::uint32_t i) {
  return static_cast<int>(i) * 7 - 1000;
}
// Steps of a quarter plus an eighth have an exact binary form, as 0.375 for write 1, so the test
// can compare with plain equality.
float FloatOf(std::uint32_t i) {
  return static_cast<float>(i) * 0.25f + 0.125f;
}
std::string TextOf(std::uint32_t i) {
  return "text \xe6\x96\x87 " + std::to_string(i);
}

// Runs in the forked child: writes until killed, acknowledging each write after it returned.
[[noreturn]] void WriteForever(const fs::path& file, int ackPipe) {
  Log::SetEchoToStderr(false);
  PreferenceStore store(file);
  for (std::uint32_t i = 0;; ++i) {
    const std::string key = KeyOf(i);
    switch (i % 3) {
      case 0:
        store.SetInt(key, IntOf(i));
        break;
      case 1:
        store.SetFloat(key, FloatOf(i));
        break;
      default:
        store.SetString(key, TextOf(i));
        break;
    }
    // Sent only after the setter returned, which is what makes the write count as acknowledged. An
    // index is far smaller than the size up to which pipe writes are atomic, so the parent does
    // not see half of one.
    if (write(ackPipe, &i, sizeof i) != sizeof i) _exit(1);
  }
}

// Reads acknowledgements from the first one until `delay` later, then kills the child and
// drains what it had sent. Returns how many writes were acknowledged.
std::uint32_t AcknowledgedAfterKill(pid_t child, int ackPipe, std::chrono::milliseconds delay,
                                    int* status) {
  std::uint32_t acknowledged = 0;
  std::uint32_t index = 0;
  // Blocks until the first write is done, so slow startup does not use up the delay. Indexes start
  // at 0, so the count is the index plus one.
  if (read(ackPipe, &index, sizeof index) == sizeof index) acknowledged = index + 1;
  const auto deadline = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd readable{ackPipe, POLLIN, 0};
    // The one millisecond limit on poll lets the loop look at the deadline even when nothing
    // arrives.
    if (poll(&readable, 1, 1) > 0 && read(ackPipe, &index, sizeof index) == sizeof index) {
      acknowledged = index + 1;
    }
  }
  kill(child, SIGKILL);
  // Once the child is gone no write end of the pipe is open, so the draining below ends at end of
  // file instead of blocking.
  waitpid(child, status, 0);
  while (read(ackPipe, &index, sizeof index) == sizeof index) acknowledged = index + 1;
  return acknowledged;
}

std::string IntegrityOf(const fs::path& file) {
  sqlite3* database = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open(file.c_str(), &database) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
    // The text belongs to the statement, so it is copied into the string before the statement is
    // finalized.
    verdict = sqlite3_step(statement) == SQLITE_ROW
                  ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                  : sqlite3_errmsg(database);
    sqlite3_finalize(statement);
  }
  sqlite3_close(database);
  return verdict;
}

TEST(PreferenceStoreKillTest, KilledWriterLosesNoAcknowledgedWriteAndLeavesASoundFile) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(5, 120);
  for (int run = 0; run < 5; ++run) {
    const int delay = delayMs(random);
    // The seed differs in each run of the test, so the trace records it along with the delay.
    SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run) + ", kill " +
                 std::to_string(delay) + " ms after the first write");
    engine::testing::TempFolder folder;
    const fs::path file = PreferenceStore::FileIn(folder.Path());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteForever(file, fds[1]);
    }
    // While the parent held its own copy of the write end, its reads would not see end of file
    // after the child died.
    close(fds[1]);
    int status = 0;
    const std::uint32_t acknowledged =
        AcknowledgedAfterKill(child, fds[0], std::chrono::milliseconds(delay), &status);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself";
    ASSERT_GT(acknowledged, 0u);

    EXPECT_EQ(IntegrityOf(file), "ok");
    Log::SetEchoToStderr(false);
    Log::Clear();
    const PreferenceStore store(file);
    EXPECT_FALSE(Log::Contains("damaged"));
    // The child may have finished one more write without reporting it, so nothing is claimed about
    // later indexes.
    for (std::uint32_t i = 0; i < acknowledged; ++i) {
      const std::string key = KeyOf(i);
      switch (i % 3) {
        case 0:
          // The defaults here and below are values the generators do not produce, so a lost write
          // cannot pass as a stored one.
          ASSERT_EQ(store.GetInt(key, INT32_MIN), IntOf(i)) << key << " of " << acknowledged;
          break;
        case 1:
          ASSERT_EQ(store.GetFloat(key, -1.0f), FloatOf(i)) << key << " of " << acknowledged;
          break;
        default:
          ASSERT_EQ(store.GetString(key), TextOf(i)) << key << " of " << acknowledged;
          break;
      }
    }
    Log::SetEchoToStderr(true);
  }
}

}  // namespace
}  // namespace engine
