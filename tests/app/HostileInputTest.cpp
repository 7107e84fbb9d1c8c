// The program itself, run as a child process on inputs that must not hang it, fill its memory
// or pass for success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// A run that has not ended by then is taken for hung (a normal run here takes well under 1 s).
constexpr auto kHangBound = std::chrono::seconds(30);

struct Child {
  pid_t pid = -1;
  int output = -1;  // the read end of the program's stdout and stderr
};

struct Outcome {
  bool ended = false;
  int exitCode = -1;  // -1: ended by a signal
  std::string log;
};

/// Starts the program with `args` and its output on a pipe; with `fileSizeLimit`, files it
/// writes may not grow beyond that many bytes.
Child Start(const TempFolder& folder, std::vector<std::string> args,
            std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  Child run;
  args.insert(args.begin(), PEPPERLOFT_PROGRAM);
  args.push_back("--data");
  args.push_back((folder / "data").string());
  int output[2];
  if (pipe(output) != 0) return run;
  run.pid = fork();
  if (run.pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    if (fileSizeLimit) {
      // Over the limit a write fails (and SIGXFSZ, ignored, would otherwise kill the program).
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(output[1]);
  fcntl(output[0], F_SETFL, O_NONBLOCK);
  run.output = output[0];
  return run;
}

void Drain(int fd, std::string& into) {
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) into.append(buffer, static_cast<size_t>(got));
}

Outcome Finish(const Child& run) {
  Outcome outcome;
  const auto deadline = std::chrono::steady_clock::now() + kHangBound;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    Drain(run.output, outcome.log);
    if (waitpid(run.pid, &status, WNOHANG) == run.pid) {
      outcome.ended = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!outcome.ended) {
    kill(run.pid, SIGKILL);
    waitpid(run.pid, &status, 0);
  }
  if (outcome.ended && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  Drain(run.output, outcome.log);
  close(run.output);
  return outcome;
}

Outcome RunToEnd(const TempFolder& folder, std::vector<std::string> args,
                 std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  return Finish(Start(folder, std::move(args), fileSizeLimit));
}

// Whether the process `pid` has a handler of its own for `signal` (its caught-signals mask).
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
    return (caught >> (signal - 1)) & 1;
  }
  return false;
}

// Until the program handles `signal` it dies of it like any process, before its main even
// runs; on a loaded machine starting it can take longer than any fixed pause.
bool AwaitHandler(const Child& run, int signal) {
  const auto deadline = std::chrono::steady_clock::now() + kHangBound;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Catches(run.pid, signal)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

fs::path MakeFifo(const TempFolder& folder, const std::string& name) {
  fs::path path = folder / name;
  EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
  return path;
}

TEST(HostileInput, ALevelPathThatIsNoFileIsRefusedAndTheRunGoesOn) {
  TempFolder folder;
  struct Case {
    const char* what;
    fs::path path;
  };
  // Level files are named *.json on the command line.
  const fs::path device = folder / "device.json";
  fs::create_symlink("/dev/zero", device);
  const fs::path subfolder = folder / "folder.json";
  fs::create_directory(subfolder);
  const Case cases[] = {
      {"a FIFO", MakeFifo(folder, "fifo.json")},
      {"a device", device},
      {"a folder", subfolder},
  };
  for (const Case& c : cases) {
    Outcome outcome =
        RunToEnd(folder, {"--headless", "--frames", "5", "--level", "classic:" + c.path.string()});
    ASSERT_TRUE(outcome.ended) << c.what << " hangs the program";
    EXPECT_EQ(outcome.exitCode, 0) << c.what << ": the game keeps running\n" << outcome.log;
    EXPECT_NE(outcome.log.find(c.path.string() + ": is "), std::string::npos)
        << c.what << " is named with its fault\n"
        << outcome.log;
  }
}

TEST(HostileInput, AReplayThatIsNoFileIsRefusedAtOnce) {
  TempFolder folder;
  for (const fs::path& path : {MakeFifo(folder, "run.txt"), fs::path("/dev/zero")}) {
    Outcome outcome = RunToEnd(folder, {"--headless", "--replay", path.string()});
    ASSERT_TRUE(outcome.ended) << path << " hangs the program or fills its memory";
    EXPECT_EQ(outcome.exitCode, 1) << outcome.log;
    EXPECT_NE(outcome.log.find("Cannot replay: " + path.string()), std::string::npos)
        << outcome.log;
  }
}

TEST(HostileInput, ARecordingThatCannotBeWrittenIsAFailure) {
  TempFolder folder;
  const fs::path recording = folder / "run.txt";
  // Room for the header, not for a run of 120 frames of held keys and an end line.
  Outcome outcome = RunToEnd(folder,
                             {"--headless", "--frames", "120", "--autoplay", "--level",
                              "classic:1-1", "--record", recording.string()},
                             rlim_t{40});
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.exitCode, 1) << outcome.log;
  EXPECT_NE(outcome.log.find("Recording to '" + recording.string() + "' failed"), std::string::npos)
      << outcome.log;
}

TEST(HostileInput, AStopRequestEndsTheRunInEveryPhase) {
  struct Case {
    const char* phase;
    int signal;
    std::vector<std::string> args;
  };
  TempFolder folder;
  const fs::path fifo = MakeFifo(folder, "blocked.txt");
  const Case cases[] = {
      // Opening a FIFO to write waits for a reader that never comes.
      {"a blocking open", SIGTERM, {"--headless", "--record", fifo.string()}},
      {"the frame loop", SIGINT, {"--headless", "--level", "classic:1-1"}},
      {"the frame loop", SIGTERM, {"--headless", "--level", "classic:1-1"}},
  };
  for (const Case& c : cases) {
    Child run = Start(folder, c.args);
    const bool handles = AwaitHandler(run, c.signal);
    if (handles) {
      // Time to reach the phase; a signal that comes earlier must end the run all the same.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      kill(run.pid, c.signal);
    } else {
      kill(run.pid, SIGKILL);
    }
    Outcome outcome = Finish(run);
    ASSERT_TRUE(handles) << c.phase << ": the program never handles signal " << c.signal << "\n"
                         << outcome.log;
    ASSERT_TRUE(outcome.ended) << c.phase << " ignores the stop request";
    EXPECT_EQ(outcome.exitCode, 128 + c.signal) << c.phase << "\n" << outcome.log;
  }
}

}  // namespace
