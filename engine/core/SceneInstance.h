#pragma once

namespace engine {

/// The one live component of its kind, reachable from anywhere as `T::Instance` (null while
/// none is awake). The component claims the slot in `Awake` and releases it in `OnDestroy`; a
/// release only clears the slot it still holds, so a newer component that claimed it since (the
/// next level's, the next test's) keeps it.
template <class T>
class SceneInstance {
 public:
  static inline T* Instance = nullptr;

 protected:
  void ClaimInstance() { Instance = static_cast<T*>(this); }
  void ReleaseInstance() {
    if (Instance == static_cast<T*>(this)) Instance = nullptr;
  }
};

}  // namespace engine
