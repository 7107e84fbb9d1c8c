#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class SequenceRunner;
struct SequenceEntry;

/// A timed sequence: a coroutine that waits and resumes. Write a routine as a function returning
/// `Sequence` that uses `co_await` on the waits below, and start it on a component with
/// `StartSequence(Routine(), "Routine")`. Until started it does nothing.
class Sequence {
 public:
  struct promise_type {
    SequenceEntry* entry = nullptr;
    Sequence get_return_object() {
      return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  /// Gives the coroutine to the runner.
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  /// `co_await Other()` inside a sequence starts Other for the same owner and resumes when it
  /// has finished (or was stopped).
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle handle_{};
};

/// Identifies a started sequence; stays safe to use after the sequence has ended.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(SequenceRunner* runner, uint64_t id) : runner_(runner), id_(id) {}
  bool IsRunning() const;
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

  /// `co_await handle` waits until that sequence has ended.
  struct Awaiter {
    const SequenceHandle& target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(Sequence::Handle waiting) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& { return Awaiter{*this}; }

 private:
  friend class SequenceRunner;
  SequenceRunner* runner_ = nullptr;
  uint64_t id_ = 0;
};

/// Wait until the next frame.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

/// Wait `seconds` of scaled game time (frozen while the time scale is 0).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

/// Wait `seconds` of real (unscaled) time.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

/// Wait until `condition` holds; it is tested once per frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
