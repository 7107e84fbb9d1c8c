#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// The scene's delayed and repeating calls by operation name (`Invoke`, `InvokeRepeating`).
/// Calls count scaled game time, fire after Update, survive deactivation and disabling, and
/// are dropped when their component is destroyed.
class DelayedCalls {
 public:
  void Schedule(Component* target, std::string_view name, double due, float interval);
  void Cancel(const Component* target, std::string_view name);
  void CancelAll(const Component* target);
  bool IsPending(const Component* target, std::string_view name) const;
  bool IsPending(const Component* target) const;

  /// Fires every call due at `scaledTime`; a repeating call catches up at most a few times.
  void Fire(double scaledTime);

 private:
  struct Call {
    Component* target;
    std::string name;
    double due;
    float interval;  // <= 0: once
    bool cancelled;
  };
  std::vector<Call> calls_;
  int firing_ = 0;
};

}  // namespace engine
