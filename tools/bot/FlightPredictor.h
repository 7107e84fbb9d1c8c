#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "tools/bot/PlatformClock.h"
#include "tools/bot/Steering.h"

class PlayerController;

namespace bot {

/// Where the hero comes down: his flight from where he is now (or from a jump started now),
/// simulated frame by frame with his own movement rules (the running speed approached by a
/// share of the gap each frame, gravity by his body's gravity scale, the held-jump boost)
/// against the level's shapes (walls stop him, ceilings and the blocks his head strikes, hidden
/// ones too, end the rise, floors end the fall), for one way of steering held to the end.
/// Moving platforms are seen where they are now, like the rest of the level, and, with
/// foresight, where `PlatformClock` says they will be: a fall that meets nothing there now comes
/// down on one that will have moved under it. Monsters are not part of it.
class FlightPredictor {
 public:
  struct Landing {
    /// Floor was found before the fall went out of reach (false: a fall into a pit).
    bool onFloor = false;
    /// The moving platform (its number in the `PlatformClock`) the feet come down on where it
    /// will be by then, or -1.
    int plank = -1;
    /// On that platform, the middle of the feet is past its end.
    bool plankEdge = false;
    /// Where the feet come down, world units.
    engine::Vec2 feet{};
    /// Seconds from now until then.
    float seconds = 0;
  };

  explicit FlightPredictor(const PlatformClock& platforms);

  /// Whether moving platforms count where they will be too, or only where they are now.
  enum class Foresight { NowOnly, Platforms };

  /// The landing of the hero's flight if the bot steers `steering` from now on, with Space held
  /// on (`holdingJump`) while the boost lasts.
  Landing Predict(const PlayerController& hero, Steering steering, bool holdingJump,
                  Foresight foresight = Foresight::NowOnly);
  /// The landing of a held jump started now, steered `steering`.
  Landing PredictJump(const PlayerController& hero, Steering steering,
                      Foresight foresight = Foresight::NowOnly);
  /// The same for a jump started `delayFrames` frames from now with the feet at `feet`,
  /// running at `speed`.
  Landing PredictJumpFrom(const PlayerController& hero, engine::Vec2 feet, float speed,
                          Steering steering, Foresight foresight, int delayFrames);
  /// Where the feet were at each frame of the last prediction, the first frame first.
  const std::vector<engine::Vec2>& path() const { return path_; }

 private:
  struct State {
    engine::Vec2 feet;
    engine::Vec2 velocity;
    float gravityScale;
    /// Seconds of held-jump boost still to come.
    float boostLeft;
    /// In a jump: past its top the hero falls faster.
    bool jumping;
  };

  Landing Fly(const PlayerController& hero, State state, Steering steering, Foresight foresight,
              int delayFrames);

  float StepAcross(const PlayerController& hero, State& state, Steering steering);
  /// Moves the state down or up by one frame, the `frame`th from now; true when the feet
  /// reached a floor (a moving platform where it will be then goes to `plank`).
  bool StepUpOrDown(const PlayerController& hero, State& state, int frame, int& plank);
  /// The first floor among the last cast's hits, or null.
  const engine::RaycastHit* FirstFloor() const;
  /// How far the head rises before it meets a ceiling or strikes a block, within `rise`.
  float HeadRoom(const PlayerController& hero, engine::Vec2 feet, float rise);

  const PlatformClock& platforms_;
  /// This flight's foresight.
  Foresight foresight_ = Foresight::NowOnly;
  std::vector<engine::RaycastHit> hits_;
  std::vector<engine::Vec2> path_;
};

}  // namespace bot
