#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
// A repeating call whose interval is shorter than a frame catches up this many times at most,
// so that a long frame does not stall the game with a burst of calls.
constexpr int kMaxCatchUpPerFrame = 8;
}  // namespace

void DelayedCalls::Schedule(Component* target, std::string_view name, double due, float interval) {
  calls_.push_back(Call{target, std::string(name), due, interval, false});
}

void DelayedCalls::Cancel(const Component* target, std::string_view name) {
  for (Call& call : calls_) {
    if (call.target == target && call.name == name) call.cancelled = true;
  }
}

void DelayedCalls::CancelAll(const Component* target) {
  for (Call& call : calls_) {
    if (call.target == target) call.cancelled = true;
  }
}

bool DelayedCalls::IsPending(const Component* target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.cancelled && call.target == target && call.name == name;
  });
}

bool DelayedCalls::IsPending(const Component* target) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return !call.cancelled && call.target == target; });
}

void DelayedCalls::Fire(double scaledTime) {
  ++firing_;
  // Calls scheduled while firing are appended and wait for their own due time.
  for (size_t i = 0; i < calls_.size(); ++i) {
    for (int round = 0; round < kMaxCatchUpPerFrame; ++round) {
      Call& call = calls_[i];
      if (call.cancelled || scaledTime + kTimeEpsilon < call.due) break;
      Component* target = call.target;
      std::string name = call.name;
      if (call.interval > 0) {
        call.due += call.interval;
      } else {
        call.cancelled = true;
      }
      target->CallInvokable(name);  // may schedule more calls: `call` is stale after this
    }
  }
  --firing_;
  if (firing_ == 0) std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine
