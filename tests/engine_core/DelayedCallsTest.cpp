/*
 * Tests calls scheduled by name on a component: single, repeating, cancelled, orphaned and unknown
 * ones. A helper component registers a callback that notes the frame number each time it fires,
 * and the tests step a scene at 60 frames a second and compare those numbers with the delays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

using engine::Component;
using engine::Scene;
using engine::Time;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Caller : Component {
  std::vector<uint64_t> fired;  // frame numbers
  void Awake() override {
    RegisterInvokable("Ping", [this] { fired.push_back(Time::frameCount()); });
  }
};

struct Fixture {
  Scene scene;
  // Initialised from `scene`, so it must stay declared after it.
  Caller& caller = scene.CreateObject("caller").AddComponent<Caller>();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
};

TEST(DelayedCalls, FireOnceAfterTheDelayEvenWhenInactive) {
  Fixture f;
  f.caller.Invoke("Ping", 0.5f);
  f.caller.gameObject().SetActive(false);
  f.caller.SetEnabled(false);
  // 29 frames are about 0.483 s, just short of the delay; frame 30 reaches 0.5 s.
  f.Run(29);
  EXPECT_TRUE(f.caller.fired.empty());
  EXPECT_TRUE(f.caller.IsInvoking("Ping"));
  f.Run(5);
  EXPECT_EQ(f.caller.fired, (std::vector<uint64_t>{30}));
  EXPECT_FALSE(f.caller.IsInvoking("Ping"));
}

TEST(DelayedCalls, RepeatingKeepsItsInterval) {
  Fixture f;
  f.caller.InvokeRepeating("Ping", 0.1f, 0.25f);
  // The next call would be due at 1.1 s, frame 66, beyond this run.
  f.Run(60);
  // At 0.1, 0.35, 0.6, 0.85 s: frames 6, 21, 36, 51.
  EXPECT_EQ(f.caller.fired, (std::vector<uint64_t>{6, 21, 36, 51}));
}

TEST(DelayedCalls, CancelByNameAndAll) {
  Fixture f;
  f.caller.RegisterInvokable("Pong", [] {});
  f.caller.InvokeRepeating("Ping", 0.1f, 0.1f);
  f.caller.Invoke("Pong", 0.2f);
  f.caller.CancelInvoke("Ping");
  EXPECT_FALSE(f.caller.IsInvoking("Ping"));
  EXPECT_TRUE(f.caller.IsInvoking());
  f.caller.CancelInvoke();
  EXPECT_FALSE(f.caller.IsInvoking());
  // Long enough for both cancelled calls, due at frames 6 and 12.
  f.Run(30);
  EXPECT_TRUE(f.caller.fired.empty());
}

TEST(DelayedCalls, DieWithTheComponent) {
  int calls = 0;
  struct Counter : Component {
    int* calls;
    void Awake() override {
      RegisterInvokable("Count", [this] { ++*calls; });
    }
  };
  Scene scene;
  auto& object = scene.CreateObject("c", nullptr, false);
  auto& counter = object.AddComponent<Counter>();
  // Set while the object is still inactive, so the pointer is valid before the callback can run.
  counter.calls = &calls;
  object.SetActive(true);
  counter.Invoke("Count", 0.1f);
  // Destroyed before the call is due at frame 6. The callback captures `this`, so firing it later
  // would reach a dead component.
  scene.Destroy(object);
  for (int i = 0; i < 20; ++i) scene.Frame(kFrame);
  EXPECT_EQ(calls, 0);
}

TEST(DelayedCalls, UnknownNameIsLoggedNotFatal) {
  engine::Log::SetEchoToStderr(false);
  engine::Log::Clear();
  Fixture f;
  f.caller.Invoke("Nope", 0);
  f.Run(1);
  EXPECT_TRUE(engine::Log::Contains("Nope"));
}

}  // namespace
