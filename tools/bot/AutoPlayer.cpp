#include "tools/bot/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerController.h"

using engine::Key;

namespace bot {

namespace {
// The held-jump boost lasts 0.25 s (15 frames at 60 per second); a frame more makes sure the
// whole boost is used.
constexpr int kHeldJumpFrames = 16;
// Space stays released this long between jumps, so the next press is seen as a new one.
constexpr int kReleaseFrames = 1;
// Headway watch: pushing right for this many frames (0.75 s) must move the hero at least this
// far, or the bot backs off. Even runs slowed by bumped heads make more headway than that.
constexpr int kStuckFrames = 45;
constexpr float kStuckHeadway = 0.3f;
// A back-off walks left for a third of a second: out from under a ceiling, and a run-up for
// the next try.
constexpr int kBackOffFrames = 20;
// Fireballs are thrown no faster than this (the hero allows one per 0.2 s; a little slower so
// that every tap counts).
constexpr int kFireInterval = 15;
}  // namespace

void AutoPlayer::Sample(engine::InputFrame& frame) {
  PlayerController* hero = PlayerController::Instance;
  bool inHand = hero && hero->gameObject().activeInHierarchy() && hero->IsPlaying &&
                !hero->_isSlipOn && hero->ColliderTransform;
  if (inHand) {
    Decide(*hero);
  } else {
    StandBy();
  }
  keys_.Sample(frame);
}

void AutoPlayer::StandBy() {
  keys_.ReleaseAll();
  jumped_ = false;
  sight_ = {};
  jumpFrames_ = 0;
  backOffFrames_ = 0;
  watchFrames_ = 0;
}

void AutoPlayer::Decide(PlayerController& hero) {
  sight_ = lookout_.Look(hero);
  Steer(hero, sight_);
  HandleJump(hero, sight_);
  HandleFire(hero, sight_);
}

void AutoPlayer::Steer(PlayerController& hero, const Sight& sight) {
  // A back-off ends at the edge of a pit behind.
  if (backOffFrames_ > 0 && sight.pitBehind) backOffFrames_ = 0;
  if (backOffFrames_ > 0) {
    --backOffFrames_;
    Hold(Key::Right, false);
    Hold(Key::Left, true);
    return;
  }
  bool brake = ShouldBrake(hero, sight);
  Hold(Key::Left, brake);
  Hold(Key::Right, !brake);
  if (!brake) WatchHeadway(hero);
}

bool AutoPlayer::ShouldBrake(const PlayerController& hero, const Sight& sight) const {
  // Over a landing that ends just ahead, or where a monster waits: brake rather than run off
  // its end or into the monster's side. Over a pit, braking would fall short.
  if (sight.standing || !sight.floorBelow) return false;
  if (!sight.runwayEnds && !sight.landingDanger) return false;
  // The bot's own jumps start at an edge on purpose: they brake only on the way down. A flight
  // it did not start (a stomp's bounce, a walk off a ledge) brakes at once.
  return !jumped_ || hero.PlayerRigid->velocity().y < 0;
}

void AutoPlayer::WatchHeadway(PlayerController& hero) {
  float x = hero.transform().position().x;
  if (watchFrames_ == 0) watchFromX_ = x;
  if (++watchFrames_ < kStuckFrames) return;
  watchFrames_ = 0;
  if (x - watchFromX_ < kStuckHeadway) backOffFrames_ = kBackOffFrames;
}

void AutoPlayer::HandleJump(PlayerController& hero, const Sight& sight) {
  if (keys_.IsHeld(Key::Space)) {
    bool boostUsed = ++jumpFrames_ >= kHeldJumpFrames;
    // A bumped head ends the rise; holding on would only delay the next jump.
    bool rising = hero.PlayerRigid->velocity().y > 0 || jumpFrames_ <= 1;
    if (boostUsed || !rising) {
      Hold(Key::Space, false);
      jumpFrames_ = 0;
      releasedFrames_ = 0;
    }
    return;
  }
  ++releasedFrames_;
  if (sight.standing) jumped_ = false;
  if (!sight.standing || releasedFrames_ <= kReleaseFrames || backOffFrames_ > 0) return;
  if (sight.wallAhead || sight.pitAhead || sight.monsterAhead) {
    Hold(Key::Space, true);
    jumpFrames_ = 0;
    jumped_ = true;
  }
}

void AutoPlayer::HandleFire(PlayerController& hero, const Sight& sight) {
  if (fireCooldown_ > 0) --fireCooldown_;
  if (!hero.CanAttack || !sight.fireTarget || fireCooldown_ > 0) return;
  keys_.Tap(Key::LeftControl);
  fireCooldown_ = kFireInterval;
}

void AutoPlayer::Hold(Key key, bool held) {
  if (held == keys_.IsHeld(key)) return;
  if (held) {
    keys_.Press(key);
  } else {
    keys_.Release(key);
  }
}

}  // namespace bot
