#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TweenEngine.h"
#include "scene/EffectTemplates.h"
#include "scene/ItemTemplates.h"

namespace level_small {

inline constexpr float kFrame = 1.0f / 60.0f;

/// A headless scene with tweens, physics, the object pool and the item and effect templates, a
/// preference store of its own (in memory), frames stepped one by one.
class LevelSmallSceneTest : public ::testing::Test {
 protected:
  LevelSmallSceneTest() {
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    engine::Prefs::Install(&store);
    engine::Templates::Clear();
    RegisterItemTemplates();
    RegisterEffectTemplates();
  }
  ~LevelSmallSceneTest() override {
    engine::Prefs::Install(nullptr);
    engine::Time::SetTimeScale(1);
  }

  /// Runs whole frames of 1/60 s for about `seconds` of real time.
  void Step(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }

  /// A clip of `seconds` that the headless mixer plays for exactly that long.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, name + ".wav", seconds, nullptr);
  }

  engine::PreferenceStore store;
  engine::Scene scene;
  engine::TweenEngine tweens{scene};
  engine::PhysicsWorld physics{scene};
  engine::ObjectPool pool{scene};
};

}  // namespace level_small
