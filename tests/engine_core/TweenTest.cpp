/*
 * Drives tweens through scene frames of fixed length and compares the animated values at times
 * that can be worked out by hand. Tweens are started through the static facades Tween and Tween2,
 * which take no engine argument, so the fixture keeps a TweenEngine alive on its scene. Tests
 * cover easing, delays, loops, killing, time scale, chained callbacks and destroyed targets.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::LoopType;
using engine::Scene;
using engine::Tween;
using engine::Tween2;
using engine::TweenEngine;
using engine::Vec3;

namespace {

constexpr float kFrame = 0.05f;  // 20 frames per second: sample points land exactly

TEST(Ease, ValuesAtSamplePoints) {
  struct Sample {
    Ease ease;
    float t;
    float expected;
  };
  const Sample samples[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  // Whatever the curve does in between, it must start at 0 and end at 1. OutBack passes 1 on the
  // way, so results may lie outside that range.
  for (const Sample& s : samples) {
    EXPECT_NEAR(engine::Evaluate(s.ease, s.t), s.expected, 1e-5f)
        << "ease " << static_cast<int>(s.ease) << " at " << s.t;
    EXPECT_NEAR(engine::Evaluate(s.ease, 0), 0, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(s.ease, 1), 1, 1e-6f);
  }
}

struct Fixture {
  Scene scene;
  TweenEngine tweens{scene};
  engine::Transform& t = scene.CreateObject("t").transform();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
};

TEST(Tween, FacadesDifferOnlyInDefaultEase) {
  Fixture f;
  auto& other = f.scene.CreateObject("o").transform();
  Tween::MoveX(f.t, 10, 1.0f);
  Tween2::MoveX(other, 10, 1.0f);
  f.Run(10);  // half way
  // At half time Tween has covered 0.75 of the way, the OutQuad value in the table above, and
  // Tween2 has covered 0.5, the linear one.
  EXPECT_NEAR(f.t.position().x, 7.5f, 1e-4f);
  EXPECT_NEAR(other.position().x, 5.0f, 1e-4f);
}

TEST(Tween, DelayReadsTheStartValueWhenItEnds) {
  Fixture f;
  bool done = false;
  Tween2::LocalMoveY(f.t, 4, 0.5f).SetDelay(0.5f).OnComplete([&] { done = true; });
  // 5 frames are 0.25 s, half of the delay.
  f.Run(5);
  f.t.SetLocalPosition({0, 2, 0});  // moved during the delay: the tween starts from here
  f.Run(10);
  // 15 frames are 0.75 s, so the move is half done: from 2 to 4 that is 3. A start value read at
  // creation would have given 2.
  EXPECT_NEAR(f.t.localPosition().y, 3.0f, 1e-4f);
  EXPECT_FALSE(done);
  f.Run(5);
  EXPECT_NEAR(f.t.localPosition().y, 4.0f, 1e-5f);
  EXPECT_TRUE(done);
}

TEST(Tween, YoyoOfTwoLoopsEndsWhereItBegan) {
  Fixture f;
  f.t.SetLocalPosition({1, 1, 0});
  int steps = 0;
  bool done = false;
  Tween::LocalMove(f.t, {3, 5, 0}, 0.5f)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { done = true; });
  // 10 frames are one loop of 0.5 s; the second loop plays the same way backwards.
  f.Run(10);
  EXPECT_NEAR(f.t.localPosition().x, 3, 1e-4f) << "end of the first loop";
  f.Run(10);
  EXPECT_TRUE(done);
  // The step callback also fires for the last loop, along with the completion.
  EXPECT_EQ(steps, 2);
  EXPECT_NEAR(f.t.localPosition().x, 1, 1e-5f);
  EXPECT_NEAR(f.t.localPosition().y, 1, 1e-5f);
}

TEST(Tween, RestartLoopsJumpBackAndEndlessNeverCompletes) {
  Fixture f;
  int steps = 0;
  bool done = false;
  // A loop count of -1 repeats without end, and each round begins again from the start angle.
  Tween2::RotateZ(f.t, 90, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    done = true;
  });
  f.Run(25);  // 2.5 loops
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(done);
  // Half of the third loop: 45 of 90 degrees.
  EXPECT_NEAR(f.t.localEulerAngles().z, 45, 1e-3f);
}

TEST(Tween, KillByTargetStopsWithoutCompleting) {
  Fixture f;
  bool done = false;
  Tween::MoveY(f.t, 10, 1.0f).OnComplete([&] { done = true; });
  Tween2::Scale(f.t, {2, 2, 2}, 1.0f);
  f.Run(5);
  float y = f.t.position().y;
  // The transform's address selects the tweens, whichever facade started them; the result is how
  // many were stopped.
  EXPECT_EQ(Tween::Kill(&f.t), 2);
  f.Run(30);
  EXPECT_FLOAT_EQ(f.t.position().y, y);
  EXPECT_FALSE(done);
  EXPECT_EQ(f.tweens.activeCount(), 0u);
}

TEST(Tween, KeepsRunningOnInactiveObjectsAndUnscaledIgnoresTimeScale) {
  Fixture f;
  f.t.gameObject().SetActive(false);
  float value = 0;
  Tween2::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetUnscaled();
  Tween2::MoveX(f.t, 1, 1.0f);
  engine::Time::SetTimeScale(0);
  // 0.5 s of real time pass, so the unscaled tween gets half way while the other has not moved.
  f.Run(10);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(f.t.position().x, 0) << "scaled tweens stop at time scale 0";
  engine::Time::SetTimeScale(1);
  f.Run(20);
  EXPECT_NEAR(f.t.position().x, 1, 1e-5f);
}

TEST(Tween, ACallbackMayStartTheNextTween) {
  Fixture f;
  std::vector<float> ends;
  Tween2::MoveX(f.t, 1, 0.1f).OnComplete([&] {
    ends.push_back(f.t.position().x);
    // Started from inside the first tween's completion callback, so the engine must accept a new
    // tween while it is finishing another. It runs from 1 to 2.
    Tween2::MoveX(f.t, 2, 0.1f).OnComplete([&] { ends.push_back(f.t.position().x); });
  });
  f.Run(10);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_FLOAT_EQ(ends[0], 1);
  EXPECT_FLOAT_EQ(ends[1], 2);
}

TEST(Tween, DestroyedObjectTakesItsTweens) {
  Fixture f;
  Tween::MoveX(f.t, 5, 1.0f);
  f.scene.Destroy(f.t.gameObject());
  // Destruction waits for the end of the frame, so one frame must pass before the count can drop.
  f.Run(1);
  EXPECT_EQ(f.tweens.activeCount(), 0u);
  f.Run(30);  // must not touch the freed transform
}

}  // namespace
