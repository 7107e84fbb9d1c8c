#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Built before the log's first line, so it is destroyed after anything made on that first use:
// a line written while the program exits (as a worker thread still running then, or another
// static's destructor, may write) must find the log alive. Under the address sanitizer a log
// that went first makes this binary fail at exit.
struct LogsWhileTheProgramExits {
  ~LogsWhileTheProgramExits() {
    Log::SetEchoToStderr(false);
    Log::Info("a line written after main returned");
  }
} logsWhileTheProgramExits;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
  void TearDown() override { Log::SetEchoToStderr(true); }
};

TEST_F(LogTest, KeepsLevelAndTextInOrder) {
  Log::Debug("d");
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  const std::vector<Log::Entry> lines = Log::Lines();
  ASSERT_EQ(lines.size(), 4u);
  const LogLevel levels[] = {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error};
  const char* texts[] = {"d", "i", "w", "e"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].level, levels[i]);
    EXPECT_EQ(lines[i].text, texts[i]);
  }
}

TEST_F(LogTest, ContainsFindsFragmentsAndClearForgets) {
  Log::Warning("store moved aside: /tmp/a -> /tmp/b");
  EXPECT_TRUE(Log::Contains("moved aside"));
  EXPECT_FALSE(Log::Contains("moved away"));
  Log::Clear();
  EXPECT_FALSE(Log::Contains("moved aside"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(LogTest, ProblemCountCountsWarningsAndErrorsOnlyAndSurvivesClear) {
  const std::size_t before = Log::ProblemCount();
  Log::Debug("d");
  Log::Info("i");
  EXPECT_EQ(Log::ProblemCount(), before);
  Log::Warning("w");
  Log::Error("e");
  EXPECT_EQ(Log::ProblemCount(), before + 2);
  Log::Clear();
  EXPECT_EQ(Log::ProblemCount(), before + 2);
}

TEST_F(LogTest, BufferKeepsOnlyTheMostRecentLines) {
  const std::size_t extra = 25;
  for (std::size_t i = 0; i < Log::kCapacity + extra; ++i) Log::Info("line " + std::to_string(i));
  const std::vector<Log::Entry> lines = Log::Lines();
  ASSERT_EQ(lines.size(), Log::kCapacity);
  EXPECT_EQ(lines.front().text, "line " + std::to_string(extra));
  EXPECT_EQ(lines.back().text, "line " + std::to_string(Log::kCapacity + extra - 1));
}

TEST_F(LogTest, LinesFromManyThreadsAreAllKeptWhole) {
  constexpr int kThreads = 8;
  constexpr int kLinesEach = 100;
  static_assert(kThreads * kLinesEach <= static_cast<int>(Log::kCapacity));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLinesEach; ++i) Log::Info("worker " + std::to_string(t) + " line");
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::vector<Log::Entry> lines = Log::Lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
  std::vector<int> perThread(kThreads, 0);
  for (const Log::Entry& entry : lines) {
    ASSERT_EQ(entry.text.size(), std::string("worker 0 line").size()) << entry.text;
    ++perThread[entry.text[7] - '0'];
  }
  for (int count : perThread) EXPECT_EQ(count, kLinesEach);
}

}  // namespace
}  // namespace engine
