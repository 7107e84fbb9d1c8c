#pragma once

#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/VirtualInput.h"
#include "tools/bot/BossFight.h"
#include "tools/bot/FlightPredictor.h"
#include "tools/bot/HazardClock.h"
#include "tools/bot/Lookout.h"
#include "tools/bot/PlatformClock.h"
#include "tools/bot/Sight.h"
#include "tools/bot/Steering.h"

class PlayerController;

namespace bot {

/// The autoplay bot: an input source that plays a classic level like a cautious player. Each
/// frame, before the game reads its input, it looks around the hero (`Lookout`) and presses
/// keys as a player would: runs right; jumps, holding Space for the higher jump, at a wall, a
/// step, a pit or a monster close ahead (or coming down on him), and short of a pit as soon as
/// the jump would come down safely beyond it; steps back instead when a jump at a monster would
/// come down beside it; lets go of Space and presses it again for the next jump; in the air,
/// steers (right, nothing or left, whichever `FlightPredictor` shows coming down best) onto
/// floor, away from monsters and short of the finish pole; backs off a little when it makes no
/// headway; throws fireballs at monsters ahead while it has fire power. Near moving platforms
/// (`PlatformClock`) it waits at the edge of a pit no jump clears while one will come within
/// reach, and rides a platform until a jump off it comes down further on.
///
/// It counts frames and reads the game's state only (no clock, no randomness), so a run it
/// plays is recorded and replayed like any other input.
class AutoPlayer : public engine::InputSource {
 public:
  /// Decides this frame's keys, then hands them over like a `VirtualInput`.
  void Sample(engine::InputFrame& frame) override;

  /// Goes down the Modern bonus pipes it stands on (off: it passes them by).
  bool TakeBonusPipes = false;

  /// The keys as the bot holds them now (after the last decision).
  const engine::VirtualInput& keys() const { return keys_; }

 private:
  /// Let go of everything while the hero is out of the player's hands (pipes, the pole, death).
  void StandBy();
  void Decide(PlayerController& hero);
  /// On the ground near a live skeleton: close in and stomp it, or keep clear of it.
  void FightBoss(PlayerController& hero, BossBase& boss);
  void Steer(PlayerController& hero, const Sight& sight);
  /// How a held jump started now (steered right, or straight up and then as the air allows)
  /// comes down further right than `beyond`, not on the platform `carrier` (or -1): nowhere,
  /// only on the end of a platform that will have moved there, or somewhere.
  enum class JumpOutcome { Falls, OnAPlankEdge, Lands };
  JumpOutcome JumpFromHere(PlayerController& hero, const Sight& sight, float beyond, int carrier);
  /// On the floor or a platform's top, not on an edge.
  static bool SafeLanding(Lookout::Risk risk);
  /// Standing before a pit that no jump from here gets over while a moving platform will come
  /// within reach, or riding one to its end (or against a wall) while no jump gets off it
  /// further on: the bot holds still there (stepping up to the edge) and waits.
  bool WaitForPlatform(PlayerController& hero, const Sight& sight);
  /// Some time soon a jump from the pit's edge comes down on a moving platform.
  bool PlatformWillCome(PlayerController& hero, const Sight& sight);
  /// While waiting: walks on while letting go later still stops him short of the edge.
  Steering UpToTheEdge(const PlayerController& hero, const Sight& sight) const;
  /// The steering whose predicted landing is the least bad, right first.
  Steering SteerInTheAir(PlayerController& hero, const Sight& sight);
  /// The first of `order` whose landing is the least bad, and how bad (`bestRisk`).
  Steering BestOf(PlayerController& hero, const Sight& sight, const Steering (&order)[3],
                  bool holdingJump, FlightPredictor::Foresight foresight, Lookout::Risk& bestRisk);
  void HandleJump(PlayerController& hero, const Sight& sight);
  /// Keeps Space held while the boost lasts and the hero rises, then lets go.
  void HoldOrEndJump(PlayerController& hero);
  /// How bad the prediction just made is: its landing, or worse when its path meets a fire bar.
  Lookout::Risk Assess(PlayerController& hero, const FlightPredictor::Landing& landing,
                       const Sight& sight);
  /// Running on from here, or standing here, would meet a turning fire bar within a moment.
  bool RunMeetsBar(PlayerController& hero, bool run);
  /// A jump started now would come down on floor and away from monsters.
  bool JumpLandsWell(PlayerController& hero, const Sight& sight);
  /// A pit is near and a jump started now would come down safely beyond it.
  bool JumpNowIsSafe(PlayerController& hero, const Sight& sight);
  void HandleFire(PlayerController& hero, const Sight& sight);
  /// Counts frames without headway while pushing right; starts a back-off when stuck.
  void WatchHeadway(PlayerController& hero);
  void Hold(engine::Key key, bool held);

  engine::VirtualInput keys_;
  Lookout lookout_;
  PlatformClock platforms_;
  FlightPredictor predictor_{platforms_};
  HazardClock clock_;
  BossFight fight_;
  std::vector<engine::Collider*> pipeOverlaps_;
  /// Frames Space has been held in the current jump; 0 when not held.
  int jumpFrames_ = 0;
  /// Frames since Space was let go (a new jump needs it released for a frame first).
  int releasedFrames_ = 0;
  /// Frames of walking left still to go in a back-off.
  int backOffFrames_ = 0;
  /// Steps back before a bed of spikes or lava since the last jump.
  int trapDodges_ = 0;
  /// Frames left before the next fireball may be thrown.
  int fireCooldown_ = 0;
  /// This frame the bot waits at a pit's edge for a moving platform.
  bool waiting_ = false;
  /// The jump in the air started out of a wait or for where a moving platform will be.
  bool platformJump_ = false;
  /// This frame's look at the jump from here found it coming down on a moving platform.
  bool landsOnPlatform_ = false;
  /// The last answer of `PlatformWillCome` and the frames it still holds.
  bool willCome_ = false;
  int willComeFrames_ = 0;
  /// Where the headway watch started and how many frames it has run.
  float watchFromX_ = 0;
  int watchFrames_ = 0;
};

}  // namespace bot
