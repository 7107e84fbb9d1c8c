/*
 * Runs coroutine sequences on scene components and checks in which frame each wait ends.
 * StartSequence runs a routine at once up to its first wait, and later frames resume it. Routines
 * in Steps log lines such as "end@30", where the number counts frames from the start of the test's
 * scene. The later tests cover stopping: by handle, by name, by deactivating the owner, and from
 * inside the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using engine::Component;
using engine::GameObject;
using engine::Scene;
using engine::Sequence;
using engine::Time;
using engine::WaitFrame;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

// Half a second, the wait used below, takes 30 of these frames.
constexpr float kFrame = 1.0f / 60.0f;

// Routines that write the frame number at each step, so tests read when each wait ended.
struct Steps : Component {
  std::vector<std::string> log;
  bool flag = false;

  void Mark(const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()));
  }
  Sequence Frames() {
    Mark("begin");
    co_await WaitFrame{};
    Mark("one");
    co_await WaitFrame{};
    Mark("two");
  }
  Sequence Scaled(float seconds) {
    Mark("begin");
    co_await WaitSeconds{seconds};
    Mark("end");
  }
  Sequence Real(float seconds) {
    Mark("begin");
    co_await WaitRealSeconds{seconds};
    Mark("end");
  }
  Sequence Until() {
    Mark("begin");
    // Captures the component itself, so the condition sees a flag set long after the routine
    // began.
    co_await WaitUntil{[this] { return flag; }};
    Mark("end");
  }
  Sequence Child() {
    Mark("child begin");
    co_await WaitFrame{};
    Mark("child end");
  }
  Sequence Parent() {
    Mark("parent begin");
    co_await Child();
    Mark("parent end");
  }
  // Has no end of its own, so it runs until something stops it.
  Sequence Forever() {
    for (;;) {
      Mark("tick");
      co_await WaitFrame{};
    }
  }
};

// Members initialise in the order written: the object needs the scene, and the component needs the
// object.
struct Fixture {
  Scene scene;
  GameObject& object = scene.CreateObject("owner");
  Steps& steps = object.AddComponent<Steps>();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
};

TEST(Sequence, WaitFrameResumesOnceEachLaterFrame) {
  Fixture f;
  f.Run(1);
  // Started between frames 1 and 2, so the first step is logged at once, still under frame 1.
  f.steps.StartSequence(f.steps.Frames());
  f.Run(3);
  EXPECT_EQ(f.steps.log, (std::vector<std::string>{"begin@1", "one@2", "two@3"}));
}

TEST(Sequence, WaitSecondsCountsScaledTimeAndFreezesAtScaleZero) {
  Fixture f;
  f.steps.StartSequence(f.steps.Scaled(0.5f));
  // 29 frames are about 0.483 s, one short of the wait, so the log holds just "begin".
  f.Run(29);
  EXPECT_EQ(f.steps.log.size(), 1u);
  Time::SetTimeScale(0);
  f.Run(100);
  EXPECT_EQ(f.steps.log.size(), 1u) << "a scaled wait must not end while time is frozen";
  Time::SetTimeScale(1);
  f.Run(1);
  // 29 running frames, 100 frozen ones and one more make 130: the frozen frames count as frames
  // but not as waiting time.
  EXPECT_EQ(f.steps.log.back(), "end@130");
}

TEST(Sequence, WaitRealSecondsIgnoresTimeScale) {
  Fixture f;
  Time::SetTimeScale(0);
  f.steps.StartSequence(f.steps.Real(0.5f));
  f.Run(30);
  EXPECT_EQ(f.steps.log.back(), "end@30");
}

TEST(Sequence, WaitUntilTestsEachFrame) {
  Fixture f;
  f.steps.StartSequence(f.steps.Until());
  f.Run(5);
  EXPECT_EQ(f.steps.log.size(), 1u);
  // Set between frames, so the test made in frame 6 is the first to see it.
  f.steps.flag = true;
  f.Run(1);
  EXPECT_EQ(f.steps.log.back(), "end@6");
}

TEST(Sequence, AwaitingAnotherSequenceResumesWhenItEnds) {
  Fixture f;
  f.Run(1);
  f.steps.StartSequence(f.steps.Parent());
  f.Run(2);
  // No frame is lost at either handover: the child begins in the frame that awaits it, and the
  // parent goes on in the frame where the child ends.
  EXPECT_EQ(f.steps.log, (std::vector<std::string>{"parent begin@1", "child begin@1", "child end@2",
                                                   "parent end@2"}));
}

TEST(Sequence, StopByHandleAndByName) {
  Fixture f;
  auto handle = f.steps.StartSequence(f.steps.Forever(), "Forever");
  // The same routine runs twice under two names, so stopping one by its handle must leave the
  // other alone.
  f.steps.StartSequence(f.steps.Forever(), "Other");
  f.Run(2);
  f.steps.StopSequence(handle);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(f.steps.IsSequenceRunning("Other"));
  f.steps.StopSequence("Other");
  EXPECT_FALSE(f.steps.IsSequenceRunning("Other"));
  size_t before = f.steps.log.size();
  f.Run(3);
  EXPECT_EQ(f.steps.log.size(), before);
}

TEST(Sequence, DeactivationStopsButDisablingDoesNot) {
  Fixture f;
  f.steps.StartSequence(f.steps.Forever(), "Forever");
  f.steps.SetEnabled(false);
  f.Run(2);
  EXPECT_TRUE(f.steps.IsSequenceRunning("Forever"));
  f.object.SetActive(false);
  // Checked before any further frame: deactivation stops the sequence straight away.
  EXPECT_FALSE(f.steps.IsSequenceRunning("Forever"));
  f.object.SetActive(true);
  f.Run(2);
  EXPECT_FALSE(f.steps.IsSequenceRunning("Forever")) << "a stopped sequence never comes back";
}

TEST(Sequence, OwnerMayDifferFromTheRoutinesComponent) {
  Scene scene;
  auto& runner = scene.CreateObject("builder").AddComponent<Steps>();
  GameObject& other = scene.CreateObject("other");
  auto& routine = other.AddComponent<Steps>();
  // The owner is the component StartSequence is called on, while the routine's own members belong
  // to the other one.
  auto handle = runner.StartSequence(routine.Forever());
  other.SetActive(false);
  EXPECT_TRUE(handle.IsRunning()) << "the builder owns it, not the routine's object";
  runner.gameObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Sequence, StoppingItselfFromInsideEndsAtTheNextWait) {
  struct SelfStopper : Component {
    int after = 0;
    Sequence Run() {
      // The coroutine cannot be cut off while it is running, so the increment below still happens;
      // it is then never resumed from its wait, which leaves the count at 1.
      gameObject().SetActive(false);  // stops this very sequence
      ++after;
      co_await WaitFrame{};
      ++after;
    }
  };
  Scene scene;
  auto& c = scene.CreateObject("s").AddComponent<SelfStopper>();
  auto handle = c.StartSequence(c.Run());
  for (int i = 0; i < 3; ++i) scene.Frame(kFrame);
  EXPECT_EQ(c.after, 1);
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Sequence, InactiveObjectRefusesToStart) {
  Fixture f;
  f.object.SetActive(false);
  auto handle = f.steps.StartSequence(f.steps.Forever());
  EXPECT_FALSE(handle);
  // Calling Forever() merely creates the coroutine. Its body waits for a start that was refused,
  // so not even the first "tick" is logged.
  EXPECT_TRUE(f.steps.log.empty());
}

}  // namespace
