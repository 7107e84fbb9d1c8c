#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

/// A callback many listeners can subscribe to and leave again (the SDK-style events of the ad
/// layer). Raising calls the listeners subscribed when it starts, in subscription order; one
/// may unsubscribe itself while it runs.
template <typename... Args>
class Multicast {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  Id Subscribe(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Unsubscribe(Id id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  std::size_t count() const { return listeners_.size(); }
  void Raise(Args... args) const {
    auto current = listeners_;
    for (const auto& entry : current) entry.second(args...);
  }

 private:
  std::vector<std::pair<Id, Listener>> listeners_;
  Id lastId_ = 0;
};
