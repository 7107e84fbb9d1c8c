/*
 * Keeps a set of frame clips, tracks clip time for the current one and writes the matching sprite
 * to the object's SpriteRenderer. Play picks the clip and shows its first frame; after that each
 * Advance call adds to the time and turns it into a frame index. Both go through ShowFrame, which
 * finds or adds the renderer on demand. Enabled animators also register in one static list, which
 * the animation system copies before it advances them.
 */
#include "engine/anim/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

namespace {
std::vector<SpriteAnimator*>& EnabledList() {
  static std::vector<SpriteAnimator*> list;
  return list;
}
}  // namespace

SpriteAnimator::SpriteAnimator() {
  SetCallbacks(0);
}

SpriteAnimator::~SpriteAnimator() {
  // The list holds raw pointers, so the animator must leave it before its memory goes; Unlist does
  // nothing if OnDisable already ran.
  Unlist();
}

void SpriteAnimator::AddClip(AnimationClip clip) {
  for (AnimationClip& existing : clips_) {
    if (existing.name == clip.name) {
      // Overwriting in place keeps every clip's index, so clip_ still points at the same name.
      existing = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

void SpriteAnimator::AddClips(const SpriteSheet& sheet) {
  for (const ClipData& data : sheet.clips) {
    AnimationClip clip{data.name, {}, data.fps, data.loop};
    for (int index : data.frames) {
      // An index without a sprite is skipped, so later frames move up and the clip gets shorter.
      if (const Sprite* sprite = sheet.sprite(index)) clip.frames.push_back(sprite);
    }
    AddClip(std::move(clip));
  }
}

const AnimationClip* SpriteAnimator::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

bool SpriteAnimator::Play(std::string_view name, std::optional<bool> loop, bool restart) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) return false;
  int index = static_cast<int>(clip - clips_.data());
  // Set before the early return below, so a clip that carries on still takes the new loop flag.
  loop_ = loop.value_or(clip->loop);
  if (index == clip_ && playing_ && !restart) return true;
  clip_ = index;
  time_ = 0;
  playing_ = true;
  ShowFrame(0);
  return true;
}

void SpriteAnimator::Advance(float dt) {
  if (!playing_ || clip_ < 0) return;
  const AnimationClip& clip = clips_[static_cast<size_t>(clip_)];
  double duration = clip.duration();
  // A clip without frames or with fps of 0 stays here: it never advances and never calls the end
  // handler.
  if (duration <= 0) return;
  time_ += static_cast<double>(dt) * std::max(speed, 0.0f);
  if (time_ < duration) {
    ShowFrame(static_cast<int>(time_ * clip.fps));
    return;
  }
  if (loop_) {
    // Keeps the overshoot so the rhythm holds: 4 frames at 8 fps last 0.5 s, so a time of 0.625
    // wraps to 0.125 and shows frame 1.
    time_ = std::fmod(time_, duration);
    ShowFrame(static_cast<int>(time_ * clip.fps));
    return;
  }
  time_ = duration;
  // Cleared before the handler runs, otherwise a handler replaying this same clip would hit the
  // early return in Play.
  playing_ = false;
  ShowFrame(static_cast<int>(clip.frames.size()) - 1);
  // Last: the handler may start another clip.
  if (onClipEnd) onClipEnd(clip.name);
}

void SpriteAnimator::ShowFrame(int frame) {
  const AnimationClip& clip = clips_[static_cast<size_t>(clip_)];
  if (clip.frames.empty()) return;
  frame_ = std::clamp(frame, 0, static_cast<int>(clip.frames.size()) - 1);
  EnsureRenderer().sprite = clip.frames[static_cast<size_t>(frame_)];
}

std::string_view SpriteAnimator::currentClip() const {
  return clip_ < 0 ? std::string_view() : std::string_view(clips_[static_cast<size_t>(clip_)].name);
}

float SpriteAnimator::normalizedTime() const {
  if (clip_ < 0) return 0;
  double duration = clips_[static_cast<size_t>(clip_)].duration();
  return duration > 0 ? static_cast<float>(time_ / duration) : 0;
}

SpriteRenderer& SpriteAnimator::EnsureRenderer() {
  if (!renderer_) renderer_ = GetComponent<SpriteRenderer>();
  if (!renderer_) renderer_ = &gameObject().AddComponent<SpriteRenderer>();
  return *renderer_;
}

void SpriteAnimator::SetFlipX(bool flip) {
  EnsureRenderer().flipX = flip;
}

bool SpriteAnimator::flipX() const {
  return renderer_ && renderer_->flipX;
}

void SpriteAnimator::SetColor(const Color& color) {
  EnsureRenderer().color = color;
}

Color SpriteAnimator::color() const {
  return renderer_ ? renderer_->color : Color::White();
}

void SpriteAnimator::SetSortingOrder(int order) {
  EnsureRenderer().sortingOrder = order;
}

int SpriteAnimator::sortingOrder() const {
  return renderer_ ? renderer_->sortingOrder : 0;
}

void SpriteAnimator::Awake() {
  EnsureRenderer();
}

const std::vector<SpriteAnimator*>& SpriteAnimator::Enabled() {
  return EnabledList();
}

void SpriteAnimator::OnEnable() {
  if (enabledIndex_ != kNotListed) return;
  auto& list = EnabledList();
  enabledIndex_ = list.size();
  list.push_back(this);
}

void SpriteAnimator::OnDisable() {
  Unlist();
}

// Removes in constant time by moving the last entry into the freed slot, so list order is not
// kept. With [A, B, C], removing A leaves [C, B] and C's index becomes 0.
void SpriteAnimator::Unlist() {
  if (enabledIndex_ == kNotListed) return;
  auto& list = EnabledList();
  SpriteAnimator* last = list.back();
  list[enabledIndex_] = last;
  last->enabledIndex_ = enabledIndex_;
  list.pop_back();
  // Must come last: when this animator is itself the last entry, the line that updates the moved
  // entry's index writes to this one.
  enabledIndex_ = kNotListed;
}

}  // namespace engine
