#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class SpriteRenderer;
struct SpriteSheet;

/// Plays named frame animations on the SpriteRenderer of its object (adding one when there is
/// none): the hero's figures and the state players of monsters, coins and springs. Frame k of a
/// clip shows from k/fps to (k+1)/fps seconds of clip time; clip time runs at `speed` times the
/// scaled game time (or real time with `useUnscaledTime`). Advanced by the AnimationSystem after
/// sequences and delayed calls, before LateUpdate. A disabled animator stops advancing and
/// leaves its current frame showing.
class SpriteAnimator : public Component {
 public:
  /// Called with the clip's name when a clip that does not loop has shown its last frame for
  /// its full time; once per play.
  using ClipEndHandler = std::function<void(std::string_view clip)>;

  SpriteAnimator();
  ~SpriteAnimator() override;

  /// Adds a clip; one with the same name is replaced.
  void AddClip(AnimationClip clip);
  /// Adds every clip of a sheet (frames are the sheet's sprites).
  void AddClips(const SpriteSheet& sheet);
  const AnimationClip* FindClip(std::string_view name) const;

  /// Plays clip `name` from its first frame, looping as the clip says unless `loop` is given.
  /// When that clip is already playing (and has not ended) it carries on where it is, with the
  /// new loop flag, unless `restart` is set. False (nothing changes) when there is no such clip.
  bool Play(std::string_view name, std::optional<bool> loop = std::nullopt, bool restart = false);
  /// Stops advancing; the current frame stays.
  void Stop() { playing_ = false; }

  /// Clip time per second of game time; 0 freezes, negative counts as 0.
  float speed = 1;
  /// Advance with real time, so the animation runs while the game is paused.
  bool useUnscaledTime = false;
  /// Fires at the end of non-looping clips.
  ClipEndHandler onClipEnd;

  /// Passed through to the sprite renderer.
  void SetFlipX(bool flip);
  bool flipX() const;
  void SetColor(const Color& color);
  Color color() const;
  void SetSortingOrder(int order);
  int sortingOrder() const;

  /// The clip playing or last played ("" before any).
  std::string_view currentClip() const;
  /// True while a clip advances (false after a non-looping clip ended, or Stop).
  bool isPlaying() const { return playing_; }
  /// How far through the current pass of the clip, 0..1 (1 once a non-looping clip ended).
  float normalizedTime() const;
  /// The frame showing, an index into the clip's frames (-1 before any clip).
  int frameIndex() const { return frame_; }
  SpriteRenderer* target() const { return renderer_; }

  /// Advances the clip by `dt` seconds of game time (times `speed`).
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Enabled animators on active objects, for the animation system.
  static const std::vector<SpriteAnimator*>& Enabled();

 private:
  void ShowFrame(int frame);
  SpriteRenderer& EnsureRenderer();
  void Unlist();

  std::vector<AnimationClip> clips_;
  int clip_ = -1;
  bool loop_ = true;
  bool playing_ = false;
  double time_ = 0;
  int frame_ = -1;
  SpriteRenderer* renderer_ = nullptr;
  size_t enabledIndex_ = kNotListed;
  static constexpr size_t kNotListed = static_cast<size_t>(-1);
};

}  // namespace engine
