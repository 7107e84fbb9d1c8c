#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the running scene, read by game code the way an engine's static time is.
/// Gameplay reads these and never the wall clock, so pausing and replays work.
class Time {
 public:
  /// Seconds of scaled game time this frame; inside FixedUpdate, the fixed step.
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real seconds this frame (clamped like the scaled one), unaffected by the time scale.
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  /// The physics step in seconds of game time.
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  /// Scaled game time since the scene started, in seconds.
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  /// Real time since the scene started, in seconds.
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  /// 1 is normal speed, 0 stops physics, scaled waits and scaled tweens.
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Frames begun since the scene started (the first frame is 1).
  static uint64_t frameCount() { return frameCount_; }
  static bool inFixedStep() { return inFixedStep_; }
  /// How far this frame has come from the last physics step towards the next, 0 to 1.
  static float fixedStepFraction() { return fixedStepFraction_; }

  /// The physics step a scene starts with, in seconds.
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  /// The longest real frame time that counts; longer stalls are clamped to it.
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

 private:
  friend class Scene;
  static void Reset();

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline uint64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
  static inline float fixedStepFraction_ = 0;
};

}  // namespace engine
