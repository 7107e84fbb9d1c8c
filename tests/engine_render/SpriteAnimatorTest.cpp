/*
 * Tests how a sprite animator turns elapsed scene time into the sprite its renderer shows. The
 * fixture puts an animation system and one animated object into a scene, with a looping clip and a
 * one-shot clip. Tests start a clip with Play, step the scene by a fixed time, then compare the
 * frame index, the shown sprite and the recorded clip ends. Clip frames are raw pointers to
 * sprites that the fixture's list owns. The time scale is global state, so the test that changes
 * it puts it back to 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

using engine::AnimationClip;
using engine::SpriteAnimator;

// Four frames at 10 per second: frame k shows from k/10 to (k+1)/10 s.
class Animator : public ::testing::Test {
 protected:
  Animator() {
    scene.AddSystem(animation);
    for (int i = 0; i < 4; ++i) sprites.push_back(SolidSprite(2, 2, kWhite));
    animator = &scene.CreateObject("hero").AddComponent<SpriteAnimator>();
    animator->AddClip(Clip("run", 4, true));
    animator->AddClip(Clip("die", 3, false));
    animator->onClipEnd = [this](std::string_view clip) { ended.emplace_back(clip); };
  }
  AnimationClip Clip(std::string name, int frames, bool loop) {
    AnimationClip clip{std::move(name), {}, 10, loop};
    // The index is unchecked, so `frames` may be at most 4, the number of sprites made in the
    // constructor. At 10 frames per second a clip of 3 frames lasts 0.3 s.
    for (int i = 0; i < frames; ++i) clip.frames.push_back(sprites[static_cast<size_t>(i)].get());
    return clip;
  }
  /// Runs scene frames of 1/20 s (half a clip frame each).
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(0.05f);
  }
  const engine::Sprite* Showing() const { return animator->target()->sprite; }
  const engine::Sprite* Frame(int k) const { return sprites[static_cast<size_t>(k)].get(); }

  // Declared ahead of the animation system because that one is constructed from it.
  engine::Scene scene;
  engine::AnimationSystem animation{scene};
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  SpriteAnimator* animator = nullptr;
  std::vector<std::string> ended;
};

TEST_F(Animator, FramesAdvanceAtTheClipRateAndLoop) {
  ASSERT_TRUE(animator->Play("run"));
  // Half-frames elapsed -> frame showing: 0,0,1,1,2,2,3,3 then around again.
  const int expected[] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 1};
  // Play shows the first frame at once, before a scene frame has run.
  EXPECT_EQ(Showing(), Frame(0));
  // The index is (step + 1) / 2 rounded down, modulo 4: step 6 gives 3, and step 7 gives 4, which
  // wraps to 0.
  for (int step = 0; step < 10; ++step) {
    Frames(1);
    EXPECT_EQ(animator->frameIndex(), expected[step]) << "after " << step + 1 << " half-frames";
    EXPECT_EQ(Showing(), Frame(expected[step]));
  }
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_TRUE(ended.empty());
  // 0.5 s into a 0.4 s loop.
  EXPECT_NEAR(animator->normalizedTime(), (0.5f - 0.4f) / 0.4f, 1e-4f);
}

TEST_F(Animator, AOneShotHoldsItsLastFrameAndReportsTheEndOnce) {
  animator->Play("die");
  Frames(5);  // 0.25 s: frame 2 of 3
  EXPECT_EQ(animator->frameIndex(), 2);
  EXPECT_TRUE(ended.empty());
  Frames(1);  // 0.3 s: the last frame has had its time
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(ended, (std::vector<std::string>{"die"}));
  Frames(10);
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_EQ(Showing(), Frame(2));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  EXPECT_EQ(animator->currentClip(), "die");
}

TEST_F(Animator, LoopArgumentOverridesTheClip) {
  // The override makes the looping clip end after its 4 frames, 0.4 s or 8 steps. Below, 12 steps
  // are 0.6 s, two whole turns of "die", and add no further end.
  animator->Play("run", false);
  Frames(8);
  EXPECT_EQ(ended, (std::vector<std::string>{"run"}));
  animator->Play("die", true);
  Frames(12);
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Animator, PlayingThePlayingClipCarriesOnUnlessRestartIsAsked) {
  animator->Play("run");
  Frames(5);
  EXPECT_EQ(animator->frameIndex(), 2);
  animator->Play("run");
  EXPECT_EQ(animator->frameIndex(), 2);
  // nullopt leaves looping to the clip itself; the third argument asks for the restart.
  animator->Play("run", std::nullopt, true);
  EXPECT_EQ(animator->frameIndex(), 0);
  EXPECT_EQ(Showing(), Frame(0));
}

TEST_F(Animator, PlayingAnEndedClipAgainStartsItOver) {
  animator->Play("die");
  Frames(6);
  ASSERT_FALSE(animator->isPlaying());
  // No restart argument is needed here: carrying on applies to a clip that is still playing, and
  // this one has ended.
  animator->Play("die");
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(animator->frameIndex(), 0);
  Frames(6);
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(Animator, UnknownClipChangesNothing) {
  animator->Play("run");
  Frames(3);
  EXPECT_FALSE(animator->Play("fly"));
  EXPECT_EQ(animator->currentClip(), "run");
  EXPECT_EQ(animator->frameIndex(), 1);
}

TEST_F(Animator, SpeedScalesClipTime) {
  animator->Play("run");
  animator->speed = 0;
  Frames(10);
  EXPECT_EQ(animator->frameIndex(), 0);
  animator->speed = 2;
  Frames(3);  // 0.15 s at double speed = 0.3 s of clip
  EXPECT_EQ(animator->frameIndex(), 3);
  // A negative speed holds the frame instead of running backwards. Going back 0.15 s from 0.3 s
  // would have shown frame 1.
  animator->speed = -1;
  Frames(3);
  EXPECT_EQ(animator->frameIndex(), 3);
}

TEST_F(Animator, GameTimeScaleStopsItUnlessUnscaled) {
  animator->Play("run");
  engine::Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(animator->frameIndex(), 0);
  animator->useUnscaledTime = true;
  // Only these four steps count, 0.2 s and so frame 2; the time that passed at scale 0 is not made
  // up.
  Frames(4);
  EXPECT_EQ(animator->frameIndex(), 2);
  // The scale is static and would otherwise stay at 0 for later tests in the process.
  engine::Time::SetTimeScale(1);
}

TEST_F(Animator, ADisabledAnimatorLeavesItsFrameShowing) {
  animator->Play("run");
  Frames(3);
  animator->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(Showing(), Frame(1));
  EXPECT_TRUE(animator->target()->isActiveAndEnabled());
  animator->SetEnabled(true);
  // The clip goes on from 0.15 s to 0.2 s, frame 2. Had the ten disabled steps counted, it would
  // stand at 0.7 s, which wraps to 0.3 s, frame 3.
  Frames(1);
  EXPECT_EQ(Showing(), Frame(2));
}

TEST_F(Animator, FlipColourAndOrderReachTheRenderer) {
  animator->SetFlipX(true);
  animator->SetColor({1, 0, 0, 0.5f});
  animator->SetSortingOrder(7);
  engine::SpriteRenderer* renderer = animator->target();
  ASSERT_EQ(animator->gameObject().GetComponent<engine::SpriteRenderer>(), renderer);
  EXPECT_TRUE(renderer->flipX);
  EXPECT_EQ(renderer->color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(renderer->sortingOrder, 7);
  EXPECT_TRUE(animator->flipX());
}

TEST_F(Animator, TheEndHandlerMayStartTheNextClip) {
  animator->onClipEnd = [this](std::string_view clip) {
    ended.emplace_back(clip);
    // Play runs inside the end callback, so the animator must not overwrite the new clip's state
    // once the callback returns.
    if (clip == "die") animator->Play("run");
  };
  animator->Play("die");
  Frames(6);
  EXPECT_EQ(animator->currentClip(), "run");
  EXPECT_TRUE(animator->isPlaying());
  Frames(2);
  EXPECT_EQ(animator->frameIndex(), 1);
}

TEST_F(Animator, UsesTheRendererAlreadyOnTheObject) {
  auto& object = scene.CreateObject("coin");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  auto& coinAnimator = object.AddComponent<SpriteAnimator>();
  EXPECT_EQ(coinAnimator.target(), &renderer);
  std::vector<engine::SpriteRenderer*> renderers;
  object.GetComponents(renderers);
  // A count of 1 shows that the animator adopted the existing renderer and did not add a second
  // one.
  EXPECT_EQ(renderers.size(), 1u);
}

}  // namespace
}  // namespace rendertest
