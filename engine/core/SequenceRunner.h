#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;

/// One started sequence and what it waits for.
struct SequenceEntry {
  enum class Wait : uint8_t { Ready, Frame, ScaledTime, RealTime, Condition, Other };

  SequenceRunner* runner = nullptr;
  Sequence::Handle coroutine{};
  Component* owner = nullptr;
  std::string name;
  uint64_t id = 0;
  Wait wait = Wait::Ready;
  uint64_t waitSetFrame = 0;
  double waitUntil = 0;
  std::function<bool()> condition;
  uint64_t waitingOn = 0;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

/// Runs the scene's timed sequences: starts them (running at once to the first wait), resumes
/// them once per frame after Update, and stops them by handle, name or owner. A sequence that
/// stops itself (directly or by deactivating its owner) ends at its next wait.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  SequenceHandle Start(Sequence sequence, Component* owner, std::string_view name);
  void Stop(uint64_t id);
  void StopNamed(const Component* owner, std::string_view name);
  void StopOwnedBy(const Component* owner);
  bool IsRunning(uint64_t id) const;
  bool IsRunningNamed(const Component* owner, std::string_view name) const;
  size_t runningCount() const;

  /// Sets the clocks that new waits count from; the scene calls it when a frame begins.
  void SetClock(uint64_t frame, double scaledTime, double realTime);
  /// Resumes every sequence whose wait is over.
  void Tick();

  // Used by the awaiters.
  void WaitFrame(SequenceEntry& entry);
  void WaitScaled(SequenceEntry& entry, float seconds);
  void WaitReal(SequenceEntry& entry, float seconds);
  void WaitCondition(SequenceEntry& entry, std::function<bool()> condition);
  void WaitOther(SequenceEntry& entry, uint64_t otherId);
  /// Starts `child` for the same owner as `parent`; true when the parent must wait for it.
  bool StartChild(Sequence::Handle child, SequenceEntry& parent);

 private:
  SequenceEntry* Find(uint64_t id) const;
  SequenceHandle Launch(Sequence::Handle coroutine, Component* owner, std::string_view name);
  void Resume(SequenceEntry& entry);
  void Finish(SequenceEntry& entry);
  bool IsDue(const SequenceEntry& entry) const;
  void Compact();

  std::vector<std::unique_ptr<SequenceEntry>> entries_;
  uint64_t nextId_ = 1;
  uint64_t frame_ = 0;
  double scaledTime_ = 0;
  double realTime_ = 0;
  int ticking_ = 0;
};

}  // namespace engine
