#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners a UI element calls when something happens to it (a click, a press).
class UiEvent {
 public:
  using Listener = std::function<void()>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  /// Calls every listener in the order they were added. A listener may add or remove
  /// listeners; the change applies from the next Invoke.
  void Invoke() const {
    std::vector<Listener> current = listeners_;
    for (const Listener& listener : current) listener();
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
