#pragma once

#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "game/ManagerController.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"
#include "ui/ContinuePage.h"
#include "ui/GamePage.h"

namespace hero_testing {

/// Seconds of one headless frame.
inline constexpr float kFrame = 1.0f / 60.0f;

/// The real game scene with scripted keys, on the fixture levels of the hero or the shipped
/// levels. The in-game page's continue popup is built here, as the pages will build it.
class HeroHarness {
 public:
  HeroHarness() {
    engine::Input::Reset();
    input_.SetSource(&keys);
    harness_.scene().AddSystem(input_);
    engine::GameObject& popup = harness_.scene().CreateObject("ContinuePopup", nullptr, false);
    continuePopup = &popup.AddComponent<ContinuePage>();
    if (GamePage::Instance) GamePage::Instance->ContinuePopup = continuePopup;
  }
  ~HeroHarness() {
    harness_.scene().RemoveSystem(input_);
    engine::Input::Reset();
  }

  /// Starts fixture level `name` (tests/fixtures/player/NAME.json).
  void StartFixture(const std::string& name) {
    StartLevel("classic:" + std::string(PEPPERLOFT_FIXTURE_DIR) + "/player/" + name + ".json");
  }
  void StartLevel(const std::string& spec) {
    harness_.game().StartLevel(spec);
    // One frame lets the hero find the ground under him.
    Run(1);
  }

  void Run(int frames) { harness_.Run(frames); }
  /// Runs frames until `done` holds or `limit` frames have passed; the frames it took.
  template <class Done>
  int RunUntil(Done done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Run(1);
      if (done()) return frame;
    }
    return -1;
  }

  PlayerController& hero() { return harness_.game().hero(); }
  ManagerController& hub() { return harness_.game().hub(); }
  GameMap& map() { return harness_.map(); }
  engine::Scene& scene() { return harness_.scene(); }
  testing_support::GameHarness& harness() { return harness_; }
  engine::Vec3 heroPosition() { return hero().transform().position(); }
  engine::Vec2 heroVelocity() { return hero().PlayerRigid->velocity(); }
  /// Puts the hero at a world position, at rest.
  void PutHero(float x, float y) {
    hero().transform().SetPosition({x, y, 0});
    hero().PlayerRigid->SetVelocity({0, 0});
  }

  engine::VirtualInput keys;
  ContinuePage* continuePopup = nullptr;

 private:
  testing_support::GameHarness harness_;
  engine::InputSystem input_;
};

}  // namespace hero_testing
