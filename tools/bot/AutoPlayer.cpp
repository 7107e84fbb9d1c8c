#include "tools/bot/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "tools/bot/BonusPipe.h"

using engine::Key;

namespace bot {

namespace {
// The held-jump boost lasts 0.25 s (15 frames at 60 per second); a frame more makes sure the
// whole boost is used.
constexpr int kHeldJumpFrames = 16;
// Space stays released this long between jumps, so the next press is seen as a new one.
constexpr int kReleaseFrames = 1;
// An early jump must carry at least this far, units: over the pit, not onto its near side.
constexpr float kEarlyJumpMinLength = 3.0f;
// Headway watch: pushing right for this many frames (0.75 s) must move the hero at least this
// far, or the bot backs off. Even runs slowed by bumped heads make more headway than that.
constexpr int kStuckFrames = 45;
constexpr float kStuckHeadway = 0.3f;
// A back-off walks left for a third of a second: out from under a ceiling, and a run-up for
// the next try.
constexpr int kBackOffFrames = 20;
// Stepping back from a monster that cannot be jumped yet takes this many frames of walking left.
constexpr int kDodgeFrames = 8;
// Fireballs are thrown no faster than this (the hero allows one per 0.2 s; a little slower so
// that every tap counts).
constexpr int kFireInterval = 15;
// Fire bars are watched within this reach of the hero: a chain's arm is about 1.5 units long.
constexpr float kBarSight = 4.5f;
// Running on is safe when no bar meets the hero in this many frames (0.8 s: 4 units of running,
// past a chain's whole swing).
constexpr int kBarLookFrames = 48;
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
  jumpFrames_ = 0;
  backOffFrames_ = 0;
  watchFrames_ = 0;
}

void AutoPlayer::Decide(PlayerController& hero) {
  pipeOverlaps_.reserve(8);
  Sight sight = lookout_.Look(hero);
  clock_.Look(hero.ColliderTransform->position().xy(), kBarSight, hero.MonsterMask);
  if (TakeBonusPipes && sight.standing && OverBonusPipe(hero, pipeOverlaps_)) {
    keys_.ReleaseAll();
    keys_.Press(Key::Down);
    return;
  }
  Hold(Key::Down, false);
  BossBase* boss = sight.standing && backOffFrames_ == 0 ? fight_.Find(hero) : nullptr;
  if (boss) {
    FightBoss(hero, *boss);
    return;
  }
  Steer(hero, sight);
  HandleJump(hero, sight);
  HandleFire(hero, sight);
}

void AutoPlayer::FightBoss(PlayerController& hero, BossBase& boss) {
  BossFight::Move move = fight_.Decide(hero, boss, predictor_);
  Hold(Key::Right, move.steering == Steering::Right);
  Hold(Key::Left, move.steering == Steering::Left);
  watchFrames_ = 0;
  if (keys_.IsHeld(Key::Space)) {
    HoldOrEndJump(hero);
    return;
  }
  ++releasedFrames_;
  if (move.jump && releasedFrames_ > kReleaseFrames) {
    Hold(Key::Space, true);
    jumpFrames_ = 0;
  }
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
  Steering steering = sight.standing ? Steering::Right : SteerInTheAir(hero, sight);
  if (sight.standing && RunMeetsBar(hero, true)) {
    // A chain swings through the way ahead: wait for it where it cannot reach, or step back.
    steering = Steering::Coast;
    if (RunMeetsBar(hero, false)) backOffFrames_ = kDodgeFrames;
  }
  Hold(Key::Right, steering == Steering::Right);
  Hold(Key::Left, steering == Steering::Left);
  if (steering == Steering::Right) WatchHeadway(hero);
}

Steering AutoPlayer::SteerInTheAir(PlayerController& hero, const Sight& sight) {
  bool holdingJump = keys_.IsHeld(Key::Space);
  // Right first, as the level runs; near a skeleton, towards its head.
  Steering order[] = {Steering::Right, Steering::Coast, Steering::Left};
  if (BossBase* boss = fight_.Find(hero)) {
    order[0] = fight_.Preferred(hero, *boss);
    order[2] = order[0] == Steering::Right ? Steering::Left : Steering::Right;
  }
  Steering best = order[0];
  Lookout::Risk bestRisk = Assess(hero, predictor_.Predict(hero, best, holdingJump), sight);
  for (Steering other : {order[1], order[2]}) {
    if (bestRisk == Lookout::Risk::Safe) break;
    Lookout::Risk risk = Assess(hero, predictor_.Predict(hero, other, holdingJump), sight);
    if (risk < bestRisk) {
      best = other;
      bestRisk = risk;
    }
  }
  return best;
}

Lookout::Risk AutoPlayer::Assess(PlayerController& hero, const FlightPredictor::Landing& landing,
                                 const Sight& sight) {
  if (clock_.PathHits(predictor_.path(), hero._boundsize)) return Lookout::Risk::Fall;
  return lookout_.Judge(hero, landing, sight);
}

bool AutoPlayer::RunMeetsBar(PlayerController& hero, bool run) {
  if (clock_.empty()) return false;
  engine::Vec2 feet = hero.ColliderTransform->position().xy();
  float speed = run ? hero._curSpeed : 0.0f;
  constexpr float kFrame = 1.0f / 60.0f;
  for (int frame = 1; frame <= kBarLookFrames; ++frame) {
    if (run) speed += (hero._moveSpeed - speed) * kFrame * hero._timeToLerp;
    feet.x += speed * kFrame;
    if (clock_.Hits(feet, hero._boundsize, static_cast<float>(frame) * kFrame)) return true;
  }
  return false;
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
    HoldOrEndJump(hero);
    return;
  }
  ++releasedFrames_;
  if (!sight.standing || releasedFrames_ <= kReleaseFrames || backOffFrames_ > 0) return;
  bool monster = sight.monsterAhead || sight.monsterAbove;
  if (monster && !sight.wallAhead && !sight.pitAhead && !sight.pitBehind &&
      !JumpLandsWell(hero, sight)) {
    // A jump now would come down beside it or on it (a low ceiling stops the jump, or it may
    // not be landed on): step back and let it come out.
    backOffFrames_ = kDodgeFrames;
    return;
  }
  if (sight.wallAhead || sight.pitAhead || monster || JumpNowIsSafe(hero, sight)) {
    // Never into a turning chain.
    if (!clock_.empty()) {
      predictor_.PredictJump(hero, Steering::Right);
      if (clock_.PathHits(predictor_.path(), hero._boundsize)) return;
    }
    Hold(Key::Space, true);
    jumpFrames_ = 0;
  }
}

void AutoPlayer::HoldOrEndJump(PlayerController& hero) {
  bool boostUsed = ++jumpFrames_ >= kHeldJumpFrames;
  // A bumped head ends the rise; holding on would only delay the next jump.
  bool rising = hero.PlayerRigid->velocity().y > 0 || jumpFrames_ <= 1;
  if (boostUsed || !rising) {
    Hold(Key::Space, false);
    jumpFrames_ = 0;
    releasedFrames_ = 0;
  }
}

bool AutoPlayer::JumpLandsWell(PlayerController& hero, const Sight& sight) {
  FlightPredictor::Landing landing = predictor_.PredictJump(hero, Steering::Right);
  return Assess(hero, landing, sight) < Lookout::Risk::BesideMonster;
}

bool AutoPlayer::JumpNowIsSafe(PlayerController& hero, const Sight& sight) {
  // Short of a pit's edge, a jump starts as soon as it would come down safely over there: at
  // the edge itself a block over the pit (hidden ones too) may be in the way.
  if (!sight.pitNear) return false;
  FlightPredictor::Landing landing = predictor_.PredictJump(hero, Steering::Right);
  return landing.feet.x > hero.transform().position().x + kEarlyJumpMinLength &&
         lookout_.Judge(hero, landing, sight) == Lookout::Risk::Safe;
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
