/*
 * Runs timed sequences as coroutines, each with an entry that records what it is waiting for. A
 * co_await reaches its entry through the promise and stores a wait there; Tick later resumes the
 * entries whose wait is over, measured against the clock that SetClock must have set for the
 * frame. Finish destroys the coroutine and wakes those waiting for it, but the entry itself stays
 * in the list until Compact runs at the end of the outermost tick.
 */
#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {
// A tiny tolerance so that N frames of 1/N s count as one second despite rounding.
constexpr double kTimeEpsilon = 1e-9;
// Ready sequences woken during a tick (a child ended) are resumed in the same tick; the bound
// only guards against a pathological ping-pong.
constexpr int kMaxPassesPerTick = 64;
}  // namespace

void Sequence::promise_type::unhandled_exception() {
  // After this the coroutine goes to its final suspend point, so Resume sees it as done and
  // finishes it normally, waking any waiter.
  Log::Error("A timed sequence threw an exception; it has been ended.");
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  // Starting a sequence releases its handle to the runner, so only one that was never started is
  // destroyed here.
  if (handle_) handle_.destroy();
}

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
  SequenceEntry* entry = parent.promise().entry;
  // A false result makes the parent go on at once instead of suspending.
  return entry->runner->StartChild(child, *entry);
}

bool SequenceHandle::IsRunning() const {
  return runner_ && runner_->IsRunning(id_);
}

void SequenceHandle::Awaiter::await_suspend(Sequence::Handle waiting) const {
  SequenceEntry* entry = waiting.promise().entry;
  entry->runner->WaitOther(*entry, target.id_);
}

void WaitFrame::await_suspend(Sequence::Handle h) const {
  SequenceEntry* entry = h.promise().entry;
  entry->runner->WaitFrame(*entry);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  SequenceEntry* entry = h.promise().entry;
  entry->runner->WaitScaled(*entry, seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
  SequenceEntry* entry = h.promise().entry;
  entry->runner->WaitReal(*entry, seconds);
}

void WaitUntil::await_suspend(Sequence::Handle h) {
  SequenceEntry* entry = h.promise().entry;
  entry->runner->WaitCondition(*entry, std::move(condition));
}

SequenceRunner::~SequenceRunner() {
  for (auto& entry : entries_) {
    // Finished entries have an empty handle, so no coroutine is destroyed twice.
    if (entry->coroutine) entry->coroutine.destroy();
  }
}

SequenceHandle SequenceRunner::Start(Sequence sequence, Component* owner, std::string_view name) {
  if (!sequence.valid()) return {};
  return Launch(sequence.Release(), owner, name);
}

SequenceHandle SequenceRunner::Launch(Sequence::Handle coroutine, Component* owner,
                                      std::string_view name) {
  auto entry = std::make_unique<SequenceEntry>();
  entry->runner = this;
  entry->coroutine = coroutine;
  entry->owner = owner;
  entry->name = std::string(name);
  entry->id = nextId_++;
  // Must be set before the first Resume, since every wait finds its entry through the promise.
  coroutine.promise().entry = entry.get();
  SequenceEntry& started = *entry;
  entries_.push_back(std::move(entry));
  SequenceHandle handle(this, started.id);
  // The sequence runs up to its first wait inside this call, so it may already have ended when the
  // handle is returned. Entries are held by pointer, so the reference survives if that run starts
  // others and the list grows.
  Resume(started);
  return handle;
}

// Runs the child up to its first wait. If it ended there, nothing would wake the parent later, so
// the result is false. The child shares the parent's owner, so StopOwnedBy reaches both.
bool SequenceRunner::StartChild(Sequence::Handle child, SequenceEntry& parent) {
  SequenceHandle handle = Launch(child, parent.owner, {});
  if (!IsRunning(handle.id())) return false;
  WaitOther(parent, handle.id());
  return true;
}

void SequenceRunner::Resume(SequenceEntry& entry) {
  // Reset first, because the wait that the coroutine reaches next overwrites it.
  entry.wait = SequenceEntry::Wait::Ready;
  entry.running = true;
  entry.coroutine.resume();
  entry.running = false;
  // A sequence stopped during its own run is destroyed only here, once control has come back from
  // it.
  if (entry.coroutine.done() || entry.stopRequested) Finish(entry);
}

void SequenceRunner::Finish(SequenceEntry& entry) {
  if (entry.finished) return;
  // Set before the coroutine is destroyed, so a Stop made by the destructor of one of its locals
  // no longer finds this entry.
  entry.finished = true;
  entry.coroutine.destroy();
  entry.coroutine = {};
  entry.condition = nullptr;
  // Whoever waited for this one goes on, whether it ended or was stopped.
  for (auto& other : entries_) {
    if (!other->finished && other->wait == SequenceEntry::Wait::Other &&
        other->waitingOn == entry.id) {
      // The waiter is only marked here; Tick resumes it, in the same tick if one is running.
      other->wait = SequenceEntry::Wait::Ready;
    }
  }
}

SequenceEntry* SequenceRunner::Find(uint64_t id) const {
  for (const auto& entry : entries_) {
    // An ended entry may still be in the list until Compact, but counts as gone.
    if (entry->id == id) return entry->finished ? nullptr : entry.get();
  }
  return nullptr;
}

void SequenceRunner::Stop(uint64_t id) {
  SequenceEntry* entry = Find(id);
  if (!entry) return;
  // A coroutine that is executing must not be destroyed under itself, so Resume is left to finish
  // it.
  if (entry->running) {
    entry->stopRequested = true;
  } else {
    Finish(*entry);
  }
}

void SequenceRunner::StopNamed(const Component* owner, std::string_view name) {
  // Walked by index because stopping a sequence runs destructors of its locals, which may start
  // others and grow the list.
  for (size_t i = 0; i < entries_.size(); ++i) {
    SequenceEntry& entry = *entries_[i];
    if (!entry.finished && entry.owner == owner && entry.name == name) Stop(entry.id);
  }
}

void SequenceRunner::StopOwnedBy(const Component* owner) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    SequenceEntry& entry = *entries_[i];
    if (!entry.finished && entry.owner == owner) Stop(entry.id);
  }
}

bool SequenceRunner::IsRunning(uint64_t id) const {
  return Find(id) != nullptr;
}

bool SequenceRunner::IsRunningNamed(const Component* owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return !entry->finished && entry->owner == owner && entry->name == name;
  });
}

size_t SequenceRunner::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const auto& entry) { return !entry->finished; }));
}

void SequenceRunner::WaitFrame(SequenceEntry& entry) {
  entry.wait = SequenceEntry::Wait::Frame;
  entry.waitSetFrame = frame_;
}

void SequenceRunner::WaitScaled(SequenceEntry& entry, float seconds) {
  entry.wait = SequenceEntry::Wait::ScaledTime;
  entry.waitSetFrame = frame_;
  // Counted from the clock of the current frame: 0.5 s begun at 10.0 is due at the first tick that
  // reaches 10.5.
  entry.waitUntil = scaledTime_ + seconds;
}

void SequenceRunner::WaitReal(SequenceEntry& entry, float seconds) {
  entry.wait = SequenceEntry::Wait::RealTime;
  entry.waitSetFrame = frame_;
  entry.waitUntil = realTime_ + seconds;
}

void SequenceRunner::WaitCondition(SequenceEntry& entry, std::function<bool()> condition) {
  entry.wait = SequenceEntry::Wait::Condition;
  entry.waitSetFrame = frame_;
  entry.condition = std::move(condition);
}

void SequenceRunner::WaitOther(SequenceEntry& entry, uint64_t otherId) {
  // Waiting on a sequence that has already ended would never be woken, so the entry becomes ready
  // instead.
  entry.wait = IsRunning(otherId) ? SequenceEntry::Wait::Other : SequenceEntry::Wait::Ready;
  entry.waitingOn = otherId;
}

bool SequenceRunner::IsDue(const SequenceEntry& entry) const {
  using Wait = SequenceEntry::Wait;
  if (entry.finished || entry.running) return false;
  if (entry.wait == Wait::Ready) return true;
  // A timed, frame or condition wait cannot end in the frame that set it, so even a wait of 0
  // seconds lasts until the next frame. Ready entries skip this test, which lets a waiter continue
  // in the tick that woke it.
  if (entry.wait == Wait::Other || frame_ <= entry.waitSetFrame) return false;
  switch (entry.wait) {
    case Wait::Frame:
      return true;
    case Wait::ScaledTime:
      return scaledTime_ + kTimeEpsilon >= entry.waitUntil;
    case Wait::RealTime:
      return realTime_ + kTimeEpsilon >= entry.waitUntil;
    case Wait::Condition:
      // An empty condition counts as met, since calling an empty std::function throws.
      return !entry.condition || entry.condition();
    default:
      return false;
  }
}

void SequenceRunner::SetClock(uint64_t frame, double scaledTime, double realTime) {
  frame_ = frame;
  scaledTime_ = scaledTime;
  realTime_ = realTime;
}

void SequenceRunner::Tick() {
  ++ticking_;
  // A child may sit after its parent in the list: if entry 3 ends and wakes entry 1, this pass is
  // already beyond entry 1 and the next one resumes it. Passes stop once nothing was due.
  for (int pass = 0; pass < kMaxPassesPerTick; ++pass) {
    bool resumedAny = false;
    // Entries started during this tick are appended; their waits were set this frame, so they
    // are only due when a child of theirs ended (Ready).
    for (size_t i = 0; i < entries_.size(); ++i) {
      SequenceEntry& entry = *entries_[i];
      if (!IsDue(entry)) continue;
      resumedAny = true;
      Resume(entry);
    }
    if (!resumedAny) break;
  }
  --ticking_;
  Compact();
}

void SequenceRunner::Compact() {
  // Erasing during a tick would shift the entries being walked by index, so a nested tick leaves
  // it to the outermost one.
  if (ticking_ > 0) return;
  std::erase_if(entries_, [](const auto& entry) { return entry->finished; });
}

}  // namespace engine
