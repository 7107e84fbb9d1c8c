#include "tools/bot/AutoPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "player/HeroMovement.h"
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
// Before a bed of spikes or lava that a jump from here would come down on, the bot steps back
// this many times (a monster may be what it sees) before it runs on to jump from the bed's edge.
constexpr int kTrapBedDodges = 8;
// Fireballs are thrown no faster than this (the hero allows one per 0.2 s; a little slower so
// that every tap counts).
constexpr int kFireInterval = 15;
// Fire bars are watched within this reach of the hero: a chain's arm is about 1.5 units long.
constexpr float kBarSight = 4.5f;
// Running on is safe when no bar meets the hero in this many frames (0.8 s: 4 units of running,
// past a chain's whole swing).
constexpr int kBarLookFrames = 48;
// Moving platforms are followed within this reach of the hero: the longest path (a shuttle's
// four units, a big motor platform's three either side) plus a jump's length.
constexpr float kPlatformSight = 10.0f;
// The bot waits for a platform only at a pit this close (a running stop takes a third of a
// unit); from further off it runs on, since an early jump may still clear the pit.
constexpr float kWaitReach = 1.0f;
// A platform is waited for when it comes within a jump of the edge within this many frames (4 s,
// longer than any platform's round trip near a pit); the frames are tried this far apart (a
// tenth of a second, under a plank's width of travel), and the answer holds this long.
constexpr int kWaitHorizon = 240;
constexpr int kWaitStep = 6;
constexpr int kWillComeRecheck = 15;
// Waiting for a platform, the bot walks up to the edge of the pit and stops with the body's
// front this far short of it: a jump from the very edge reaches furthest.
constexpr float kEdgeMargin = 0.05f;
// The bot's own plans (waiting for a platform, steering onto one when nothing else is in reach)
// see platforms where they will be; its other decisions go by where things are now.
constexpr FlightPredictor::Foresight kForesight = FlightPredictor::Foresight::Platforms;
// A jump off a platform must come down at least this much further right: a hop back onto the
// platform, or beside it, gets him nowhere.
constexpr float kRideProgress = 0.5f;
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
  trapDodges_ = 0;
  waiting_ = false;
  platformJump_ = false;
  jumpFrames_ = 0;
  backOffFrames_ = 0;
  watchFrames_ = 0;
}

void AutoPlayer::Decide(PlayerController& hero) {
  pipeOverlaps_.reserve(8);
  engine::Vec2 feet = hero.ColliderTransform->position().xy();
  Sight sight = lookout_.Look(hero);
  clock_.Look(feet, kBarSight, hero.MonsterMask);
  platforms_.Look(feet, kPlatformSight, hero.GroundMask);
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
  bool waited = waiting_;
  waiting_ = WaitForPlatform(hero, sight);
  // A jump out of a wait, or for where a platform will be, steers by where the platforms will
  // be.
  if (sight.standing) platformJump_ = waited || landsOnPlatform_;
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
  if (waiting_) {
    // Creeping up to the edge is no lack of headway, and backing off would only lengthen the
    // jump when the platform comes.
    backOffFrames_ = 0;
    watchFrames_ = 0;
    Steering steering = sight.pitNear ? UpToTheEdge(hero, sight) : Steering::Coast;
    Hold(Key::Right, steering == Steering::Right);
    Hold(Key::Left, false);
    return;
  }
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

AutoPlayer::JumpOutcome AutoPlayer::JumpFromHere(PlayerController& hero, const Sight& sight,
                                                 float beyond, int carrier) {
  JumpOutcome outcome = JumpOutcome::Falls;
  for (Steering steering : {Steering::Right, Steering::Coast}) {
    FlightPredictor::Landing landing = predictor_.PredictJump(hero, steering, kForesight);
    if (landing.feet.x <= beyond || (carrier >= 0 && landing.plank == carrier)) continue;
    Lookout::Risk risk = Assess(hero, landing, sight);
    if (risk == Lookout::Risk::Fall) continue;
    // The end of a platform that is not there yet is no landing to jump for: in the air the
    // bot would rather steer back onto the floor it left.
    if (landing.plank >= 0 && !SafeLanding(risk)) {
      outcome = JumpOutcome::OnAPlankEdge;
      continue;
    }
    landsOnPlatform_ = landing.plank >= 0;
    return JumpOutcome::Lands;
  }
  return outcome;
}

bool AutoPlayer::SafeLanding(Lookout::Risk risk) {
  return risk == Lookout::Risk::Safe || risk == Lookout::Risk::PastFinish;
}

bool AutoPlayer::WaitForPlatform(PlayerController& hero, const Sight& sight) {
  landsOnPlatform_ = false;
  if (platforms_.empty() || !sight.standing || backOffFrames_ > 0) return false;
  // A monster at hand is dealt with first.
  if (sight.monsterAhead || sight.monsterAbove) return false;
  int carrier = platforms_.Carrying(hero);
  if (carrier >= 0) {
    // Riding: at the platform's end (or against a wall) he stays on it while no jump off it
    // comes down further on.
    if (!sight.pitNear && !sight.wallAhead) return false;
    float x = hero.ColliderTransform->position().x;
    return JumpFromHere(hero, sight, x + kRideProgress, carrier) != JumpOutcome::Lands;
  }
  // On the floor: at a pit that no jump from here gets over, while a platform will come.
  if (!sight.pitNear) return false;
  float front = hero.ColliderTransform->position().x + hero._boundsize.x / 2;
  if (sight.pitStart - front > kWaitReach) return false;
  return JumpFromHere(hero, sight, sight.pitStart, -1) != JumpOutcome::Lands &&
         PlatformWillCome(hero, sight);
}

bool AutoPlayer::PlatformWillCome(PlayerController& hero, const Sight& sight) {
  // Worth waiting for only when, some time soon, a jump from the very edge comes down on a
  // platform; else the pit is jumped as any other. Looked at again every so often, not every
  // frame: the platforms' paths do not change.
  if (willComeFrames_ > 0) {
    --willComeFrames_;
    return willCome_;
  }
  willComeFrames_ = kWillComeRecheck;
  engine::Vec2 edge{sight.pitStart - hero._boundsize.x / 2 - kEdgeMargin,
                    hero.ColliderTransform->position().y};
  for (int delay = 0; delay <= kWaitHorizon; delay += kWaitStep) {
    FlightPredictor::Landing landing =
        predictor_.PredictJumpFrom(hero, edge, 0, Steering::Right, kForesight, delay);
    Lookout::Risk risk = lookout_.Judge(hero, landing, sight);
    willCome_ = landing.plank >= 0 && landing.feet.x > sight.pitStart && SafeLanding(risk);
    if (willCome_) return true;
  }
  return false;
}

Steering AutoPlayer::UpToTheEdge(const PlayerController& hero, const Sight& sight) const {
  // Letting go on the ground, the speed falls by a share of itself each frame: the slide to a
  // stop is the speed over that rate.
  float slide = std::max(0.0f, hero._curSpeed) / (hero._timeToLerp * HeroMovement::kGroundBraking);
  float front = hero.ColliderTransform->position().x + hero._boundsize.x / 2;
  return sight.pitStart - front > slide + kEdgeMargin ? Steering::Right : Steering::Coast;
}

Steering AutoPlayer::SteerInTheAir(PlayerController& hero, const Sight& sight) {
  bool holdingJump = keys_.IsHeld(Key::Space);
  // Right first, as the level runs; near a skeleton, towards its head.
  Steering order[] = {Steering::Right, Steering::Coast, Steering::Left};
  if (BossBase* boss = fight_.Find(hero)) {
    order[0] = fight_.Preferred(hero, *boss);
    order[2] = order[0] == Steering::Right ? Steering::Left : Steering::Right;
  }
  Lookout::Risk risk = Lookout::Risk::Fall;
  if (platformJump_ && !platforms_.empty()) {
    // A jump for a platform goes where the platform will be.
    return BestOf(hero, sight, order, holdingJump, kForesight, risk);
  }
  Steering best =
      BestOf(hero, sight, order, holdingJump, FlightPredictor::Foresight::NowOnly, risk);
  // Nothing to come down on where things are now: a moving platform may come under him.
  if (risk == Lookout::Risk::Fall && !platforms_.empty()) {
    best = BestOf(hero, sight, order, holdingJump, kForesight, risk);
  }
  return best;
}

Steering AutoPlayer::BestOf(PlayerController& hero, const Sight& sight, const Steering (&order)[3],
                            bool holdingJump, FlightPredictor::Foresight foresight,
                            Lookout::Risk& bestRisk) {
  Steering best = order[0];
  bestRisk = Assess(hero, predictor_.Predict(hero, best, holdingJump, foresight), sight);
  for (Steering other : {order[1], order[2]}) {
    if (bestRisk == Lookout::Risk::Safe) break;
    Lookout::Risk risk =
        Assess(hero, predictor_.Predict(hero, other, holdingJump, foresight), sight);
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
  if (waiting_) return;
  bool monster = sight.monsterAhead || sight.monsterAbove;
  if (monster && !sight.wallAhead && !sight.pitAhead && !sight.pitBehind &&
      !JumpLandsWell(hero, sight)) {
    bool trapBed = sight.trapBedOnly && !sight.monsterAbove;
    if (trapBed && trapDodges_ >= kTrapBedDodges) {
      // Spikes or lava a jump from here comes down on, however often he steps back: they will
      // not come out, so run on and jump from their edge, where the jump carries furthest.
      if (!sight.trapBedAtFeet) return;
    } else {
      // A jump now would come down beside it or on it (a low ceiling stops the jump, or it may
      // not be landed on): step back and let it come out.
      backOffFrames_ = kDodgeFrames;
      if (trapBed) ++trapDodges_;
      return;
    }
  }
  if (sight.wallAhead || sight.pitAhead || monster || JumpNowIsSafe(hero, sight)) {
    // Never into a turning chain.
    if (!clock_.empty()) {
      predictor_.PredictJump(hero, Steering::Right);
      if (clock_.PathHits(predictor_.path(), hero._boundsize)) return;
    }
    Hold(Key::Space, true);
    jumpFrames_ = 0;
    trapDodges_ = 0;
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
