#include "engine/log/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<Log::Entry> lines;
  std::size_t problems = 0;
  bool echoToStderr = true;
};

// Made on first use, so that logging from other static initialisers is safe, and never
// destroyed, so that a worker thread still running while the program exits (a font search, a
// sound device opening) and the destructors of other statics can still log.
LogState& State() {
  static LogState* const state = new LogState;
  return *state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.echoToStderr) {
    const std::string_view name = ToString(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
  }
  if (level >= LogLevel::Warning) ++state.problems;
  if (state.lines.size() == kCapacity) state.lines.pop_front();
  state.lines.push_back(Entry{level, std::string(text)});
}

void Log::SetEchoToStderr(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echoToStderr = echo;
}

std::vector<Log::Entry> Log::Lines() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return {state.lines.begin(), state.lines.end()};
}

bool Log::Contains(std::string_view fragment) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  for (const Entry& entry : state.lines) {
    if (entry.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::size_t Log::ProblemCount() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.problems;
}

void Log::Clear() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.lines.clear();
}

}  // namespace engine
