#pragma once

#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/VirtualInput.h"
#include "tools/bot/BossFight.h"
#include "tools/bot/FlightPredictor.h"
#include "tools/bot/HazardClock.h"
#include "tools/bot/Lookout.h"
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
/// headway; throws fireballs at monsters ahead while it has fire power.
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
  /// The steering whose predicted landing is the least bad, right first.
  Steering SteerInTheAir(PlayerController& hero, const Sight& sight);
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
  FlightPredictor predictor_;
  HazardClock clock_;
  BossFight fight_;
  std::vector<engine::Collider*> pipeOverlaps_;
  /// Frames Space has been held in the current jump; 0 when not held.
  int jumpFrames_ = 0;
  /// Frames since Space was let go (a new jump needs it released for a frame first).
  int releasedFrames_ = 0;
  /// Frames of walking left still to go in a back-off.
  int backOffFrames_ = 0;
  /// Frames left before the next fireball may be thrown.
  int fireCooldown_ = 0;
  /// Where the headway watch started and how many frames it has run.
  float watchFromX_ = 0;
  int watchFrames_ = 0;
};

}  // namespace bot
