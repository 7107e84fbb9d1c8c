#pragma once

#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameHarness.h"
#include "ui/ContinuePage.h"
#include "ui/GamePage.h"

namespace hero_testing {

using testing_support::kFrame;

/// The game harness on the fixture levels of the hero or the shipped levels, driven by its
/// scripted `keys`. The in-game page's continue popup is built here, as the pages will build it.
class HeroHarness : public testing_support::GameHarness {
 public:
  explicit HeroHarness(const testing_support::GameOptions& options = {}) : GameHarness(options) {
    engine::GameObject& popup = scene().CreateObject("ContinuePopup", nullptr, false);
    continuePopup = &popup.AddComponent<ContinuePage>();
    if (GamePage::Instance) GamePage::Instance->ContinuePopup = continuePopup;
  }

  /// Starts fixture level `name` (tests/fixtures/player/NAME.json).
  void StartFixture(const std::string& name) {
    StartLevel(testing_support::FixtureLevel("player", name));
  }
  void StartLevel(const std::string& spec) {
    game().StartLevel(spec);
    // One frame lets the hero find the ground under him.
    Run(1);
  }

  engine::Vec2 heroVelocity() { return hero().PlayerRigid->velocity(); }

  ContinuePage* continuePopup = nullptr;
};

}  // namespace hero_testing
