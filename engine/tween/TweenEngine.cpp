/*
 * Moves transform properties and plain floats from a start value to an end value over time. To
 * fills a pooled slot and returns a handle with its number and generation; the handle's setters
 * reach the tween through Get, which yields null once it has ended. Animate hands frame time to
 * Advance, which waits out the delay, reads the start, reports loop ends and applies the eased
 * value. Finish and Free end a tween and give back its slot.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

TweenData* TweenRef::Data() const {
  return engine_ ? engine_->Get(slot_, generation_) : nullptr;
}

TweenRef& TweenRef::SetEase(Ease ease) {
  if (TweenData* d = Data()) d->ease = ease;
  return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
  if (TweenData* d = Data()) d->delay = std::max(0.0f, seconds);
  return *this;
}

TweenRef& TweenRef::SetLoops(int count, LoopType type) {
  if (TweenData* d = Data()) {
    // Any negative count becomes -1, endless, and 0 becomes 1, so later code sees either -1 or at
    // least 1.
    d->loops = count < 0 ? -1 : std::max(1, count);
    d->loopType = type;
  }
  return *this;
}

TweenRef& TweenRef::OnStepComplete(std::function<void()> callback) {
  if (TweenData* d = Data()) d->onStepComplete = std::move(callback);
  return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (TweenData* d = Data()) d->onComplete = std::move(callback);
  return *this;
}

TweenRef& TweenRef::SetTarget(const void* target) {
  if (TweenData* d = Data()) d->target = target;
  return *this;
}

TweenRef& TweenRef::SetUnscaled(bool unscaled) {
  if (TweenData* d = Data()) d->unscaled = unscaled;
  return *this;
}

void TweenRef::Kill(bool complete) {
  if (TweenData* d = Data()) engine_->Finish(*d, complete);
}

bool TweenRef::IsActive() const {
  return Data() != nullptr;
}

TweenEngine::TweenEngine(Scene& scene) : scene_(scene) {
  scene_.AddSystem(*this);
  current_ = this;
  // Made up front, so a level's first pulses, fades and monster moves take no allocation in
  // play. Listed last to first: slot 0 is handed out first, as if they were made on demand.
  slots_.reserve(kInitialSlots);
  freeSlots_.reserve(kInitialSlots);
  freedDuringPass_.reserve(kInitialSlots);
  for (uint32_t slot = 0; slot < kInitialSlots; ++slot) {
    slots_.push_back(std::make_unique<TweenData>());
    slots_.back()->slot = slot;
  }
  for (uint32_t slot = kInitialSlots; slot > 0; --slot) freeSlots_.push_back(slot - 1);
}

TweenEngine::~TweenEngine() {
  if (current_ == this) current_ = nullptr;
}

TweenData& TweenEngine::Allocate(Ease ease, float duration) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenData>());
    // Every slot may be free at once later: the free lists grow with the slots, not in the
    // middle of play when more tweens than ever end together.
    freeSlots_.reserve(slots_.capacity());
    freedDuringPass_.reserve(slots_.capacity());
  }
  TweenData& d = *slots_[slot];
  // The generation has to outlive the reset below: raising it on each reuse makes handles to the
  // slot's previous tween fail in Get.
  uint32_t generation = d.generation + 1;
  d = TweenData{};
  d.slot = slot;
  d.generation = generation;
  d.alive = true;
  d.ease = ease;
  d.duration = std::max(0.0f, duration);
  // Passes are numbered from 2 on, so 0 marks a tween created outside a pass, which the next pass
  // may advance at once.
  d.createdInPass = animating_ ? pass_ : 0;
  return d;
}

TweenData* TweenEngine::Get(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  TweenData* d = slots_[slot].get();
  return d->alive && d->generation == generation ? d : nullptr;
}

TweenRef TweenEngine::To(Transform& transform, TweenProperty property, Vec3 end, float duration,
                         Ease ease) {
  TweenData& d = Allocate(ease, duration);
  d.property = property;
  d.transform = &transform;
  d.owner = &transform.gameObject();
  d.target = &transform;
  d.end[0] = end.x;
  d.end[1] = end.y;
  d.end[2] = end.z;
  bool threeD = property == TweenProperty::Position || property == TweenProperty::LocalPosition ||
                property == TweenProperty::LocalScale;
  d.dimensions = threeD ? 3 : 1;
  if (!threeD) {
    bool usesY = property == TweenProperty::PositionY || property == TweenProperty::LocalPositionY;
    // One-axis tweens keep their number in element 0, whichever axis it belongs to: MoveY to 5
    // arrives as {0, 5, 0} and is stored as end[0] = 5.
    d.end[0] = property == TweenProperty::EulerZ ? end.z : (usesY ? end.y : end.x);
  }
  return RefTo(d);
}

TweenRef TweenEngine::To(std::function<float()> getter, std::function<void(float)> setter,
                         float end, float duration, Ease ease, GameObject* owner,
                         const void* target) {
  TweenData& d = Allocate(ease, duration);
  d.property = TweenProperty::Custom;
  d.getter = std::move(getter);
  d.setter = std::move(setter);
  d.owner = owner;
  d.target = target;
  d.end[0] = end;
  d.dimensions = 1;
  return RefTo(d);
}

// Runs when the delay is over, or from Finish if that comes earlier, so the motion begins from the
// value at that moment.
void TweenEngine::ReadStart(TweenData& d) {
  if (d.property == TweenProperty::Custom) {
    d.start[0] = d.getter ? d.getter() : 0.0f;
    return;
  }
  Transform& t = *d.transform;
  Vec3 v;
  switch (d.property) {
    case TweenProperty::Position:
    case TweenProperty::PositionX:
    case TweenProperty::PositionY:
      v = t.position();
      break;
    case TweenProperty::LocalScale:
      v = t.localScale();
      break;
    case TweenProperty::EulerZ:
      v = t.localEulerAngles();
      break;
    default:
      v = t.localPosition();
      break;
  }
  d.start[0] = v.x;
  d.start[1] = v.y;
  d.start[2] = v.z;
  if (d.property == TweenProperty::PositionY || d.property == TweenProperty::LocalPositionY) {
    d.start[0] = v.y;
  } else if (d.property == TweenProperty::EulerZ) {
    d.start[0] = v.z;
  }
}

void TweenEngine::Apply(TweenData& d, float progress) {
  float value[3];
  // Progress is not clamped, so an overshooting ease passes the end: from 10 to 20, progress 1.1
  // gives 21.
  for (int i = 0; i < d.dimensions; ++i) value[i] = d.start[i] + (d.end[i] - d.start[i]) * progress;
  if (d.property == TweenProperty::Custom) {
    if (d.setter) d.setter(value[0]);
    return;
  }
  Transform& t = *d.transform;
  switch (d.property) {
    case TweenProperty::Position:
      t.SetPosition({value[0], value[1], value[2]});
      break;
    case TweenProperty::PositionX: {
      // The other axes are read afresh and written back, which lets separate X and Y tweens run on
      // one transform together.
      Vec3 p = t.position();
      t.SetPosition({value[0], p.y, p.z});
      break;
    }
    case TweenProperty::PositionY: {
      Vec3 p = t.position();
      t.SetPosition({p.x, value[0], p.z});
      break;
    }
    case TweenProperty::LocalPosition:
      t.SetLocalPosition({value[0], value[1], value[2]});
      break;
    case TweenProperty::LocalPositionX: {
      Vec3 p = t.localPosition();
      t.SetLocalPosition({value[0], p.y, p.z});
      break;
    }
    case TweenProperty::LocalPositionY: {
      Vec3 p = t.localPosition();
      t.SetLocalPosition({p.x, value[0], p.z});
      break;
    }
    case TweenProperty::LocalScale:
      t.SetLocalScale({value[0], value[1], value[2]});
      break;
    case TweenProperty::EulerZ: {
      // The angle is interpolated as a plain number, without looking for the shorter turn: from
      // 350 to 10 it runs down through 180.
      Vec3 e = t.localEulerAngles();
      t.SetLocalEulerAngles({e.x, e.y, value[0]});
      break;
    }
    case TweenProperty::Custom:
      break;
  }
}

namespace {
bool IsBackwards(const TweenData& d, int loopIndex) {
  return d.loopType == LoopType::Yoyo && loopIndex % 2 == 1;
}
}  // namespace

void TweenEngine::Finish(TweenData& d, bool callOnComplete) {
  if (!d.alive) return;
  if (callOnComplete) {
    if (!d.started) {
      ReadStart(d);
      d.started = true;
    }
    // A yoyo tween ends where its last loop leaves it: with 2 loops the last index is 1, a
    // backward one, so the start value is applied; with 3 it is the end value. An endless tween
    // gets the end value.
    int lastLoop = d.loops < 0 ? 0 : d.loops - 1;
    Apply(d, IsBackwards(d, lastLoop) ? 0.0f : 1.0f);
  }
  // Free clears the callbacks, so this one is moved out first; it runs last, when the tween's
  // handle is already inactive.
  std::function<void()> onComplete = callOnComplete ? std::move(d.onComplete) : nullptr;
  Free(d);
  if (onComplete) onComplete();
}

void TweenEngine::Free(TweenData& d) {
  d.alive = false;
  d.getter = nullptr;
  d.setter = nullptr;
  d.onStepComplete = nullptr;
  d.onComplete = nullptr;
  // A slot freed while tweens run is reused only after the pass, so a tween created in a
  // callback never takes the place of the one being advanced.
  (animating_ ? freedDuringPass_ : freeSlots_).push_back(d.slot);
}

void TweenEngine::Advance(TweenData& d, float dt) {
  d.elapsed += dt;
  if (d.elapsed < d.delay) return;
  if (!d.started) {
    ReadStart(d);
    d.started = true;
  }
  // A step callback can kill this tween, so its identity is checked after each call before its
  // state is used again.
  uint32_t generation = d.generation;
  auto stillMine = [&] { return d.alive && d.generation == generation; };
  // The divisions below need a positive duration; here the step callbacks all run in one frame,
  // then Finish applies the final value.
  if (d.duration <= 0.0f) {
    for (int i = 0; i < std::max(d.loops, 1) && stillMine(); ++i) {
      if (d.onStepComplete) d.onStepComplete();
    }
    if (stillMine()) Finish(d, true);
    return;
  }
  float local = d.elapsed - d.delay;
  // With delay 0.25, duration 0.5 and elapsed 1.5, local is 1.25, loopIndex 2 and the fraction
  // below 0.5. A long frame can pass several loop ends at once.
  int loopIndex = static_cast<int>(std::floor(local / d.duration));
  // Loop ends passed since the last frame.
  while (d.loopsDone < loopIndex && (d.loops < 0 || d.loopsDone < d.loops)) {
    ++d.loopsDone;
    if (d.onStepComplete) d.onStepComplete();
    if (!stillMine()) return;
  }
  if (d.loops >= 0 && loopIndex >= d.loops) {
    Finish(d, true);
    return;
  }
  float fraction = (local - static_cast<float>(loopIndex) * d.duration) / d.duration;
  if (IsBackwards(d, loopIndex)) fraction = 1.0f - fraction;
  Apply(d, Evaluate(d.ease, fraction));
}

void TweenEngine::Animate(float dt, float unscaledDt) {
  animating_ = true;
  ++pass_;
  // Tweens created during this pass start advancing with the next frame.
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    // Slots are held by pointer, so this reference stays valid when a callback grows the vector.
    TweenData& d = *slots_[i];
    // A callback can fill a free slot further on in this pass; the count alone would not exclude
    // it.
    if (!d.alive || d.createdInPass == pass_) continue;
    Advance(d, d.unscaled ? unscaledDt : dt);
  }
  animating_ = false;
  freeSlots_.insert(freeSlots_.end(), freedDuringPass_.begin(), freedDuringPass_.end());
  freedDuringPass_.clear();
}

int TweenEngine::Kill(const void* target, bool complete) {
  // Custom tweens made without a target hold null, and a null argument would otherwise match them
  // all.
  if (!target) return 0;
  int killed = 0;
  // Indexed rather than iterated, because completing a tween may run a callback that adds slots.
  for (size_t i = 0; i < slots_.size(); ++i) {
    TweenData& d = *slots_[i];
    if (d.alive && d.target == target) {
      Finish(d, complete);
      ++killed;
    }
  }
  return killed;
}

size_t TweenEngine::activeCount() const {
  return static_cast<size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& d) { return d->alive; }));
}

void TweenEngine::OnObjectDestroyed(GameObject& object) {
  for (auto& slot : slots_) {
    // Free, not Finish: no final value is written to the dying object and OnComplete does not run.
    if (slot->alive && slot->owner == &object) Free(*slot);
  }
}

}  // namespace engine
