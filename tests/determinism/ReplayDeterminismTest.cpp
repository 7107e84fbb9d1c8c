/*
 * Checks that a recorded input stream and the same random seed reproduce a physics run exactly.
 * One helper builds a seeded world of 40 bodies, plays it for a fixed number of frames from the
 * input source it is given and returns the final poses. The test first runs it with a scripted
 * player while recording, then parses the recording and runs it again from the replay, comparing
 * raw bytes. A last run without presses shows that the input does change the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordingReader.h"
#include "engine/input/InputRecordingWriter.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayInput.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

constexpr int kFrames = 1000;
constexpr uint64_t kSeed = 20261223;

// Pushes the bodies by the arrows and jumps them on space: input turned into physics.
struct Pusher : engine::Component {
  std::vector<engine::Rigidbody*> bodies;
  void Update() override {
    // Both arrows held cancel out to 0, and at 0 the horizontal speed is left to the physics.
    float push =
        (Input::GetKey(Key::Right) ? 3.0f : 0.0f) - (Input::GetKey(Key::Left) ? 3.0f : 0.0f);
    for (engine::Rigidbody* body : bodies) {
      Vec2 v = body->velocity();
      if (push != 0) v.x = push;
      // Every body draws its own jump speed between 6 and 8, so the order of `bodies` is part of
      // what has to repeat between runs.
      if (Input::GetKeyDown(Key::Space)) v.y = 6 + engine::Random::Range(0.0f, 2.0f);
      body->SetVelocity(v);
    }
  }
};

/// One run of a small physics world whose layout comes from the seed and whose motion comes
/// from the input source; returns every body's final pose as raw floats.
std::vector<float> RunWorld(engine::InputSource& source, engine::InputRecordingWriter* recorder) {
  // Seeding comes before the layout because the body positions below already draw from the
  // generator; the jumps then go on with the same sequence.
  engine::Random::Seed(kSeed);
  engine::Scene scene;
  engine::InputSystem input;
  input.SetSource(&source);
  input.SetRecorder(recorder);
  scene.AddSystem(input);
  engine::PhysicsWorld physics(scene);
  auto& ground = scene.CreateObject("ground").AddComponent<engine::PolygonCollider>();
  ground.SetPoints({{-10, 0}, {10, 0}, {10, -1}, {2, -1}, {0, -3}, {-2, -1}, {-10, -1}});
  auto& pusher = scene.CreateObject("pusher").AddComponent<Pusher>();
  for (int i = 0; i < 40; ++i) {
    auto& object = scene.CreateObject("body");
    // A braced list is evaluated left to right, so x is drawn before y whatever the compiler.
    object.transform().SetPosition(
        {engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(1.0f, 12.0f), 0});
    if (i % 2) {
      object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f});
    } else {
      object.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
    }
    pusher.bodies.push_back(&object.AddComponent<engine::Rigidbody>());
  }
  for (int frame = 0; frame < kFrames; ++frame) scene.Frame(1.0f / 60);
  // Finished here so that the caller can read the complete recording as soon as the run returns.
  if (recorder) recorder->Finish();
  std::vector<float> poses;
  for (engine::Rigidbody* body : pusher.bodies) {
    engine::Vec3 p = body->transform().position();
    poses.insert(poses.end(), {p.x, p.y, body->transform().rotationZ()});
  }
  return poses;
}

// A script of presses that a player might make: hold right, tap space, hold left...
struct ScriptedPlayer : engine::VirtualInput {
  int frame = 0;
  void Sample(engine::InputFrame& out) override {
    // Samples count from 1, so right is held for samples 30 to 199. The base class samples last,
    // which puts a press made here into the same frame's output.
    ++frame;
    if (frame == 30) Press(Key::Right);
    if (frame == 200) Release(Key::Right);
    if (frame % 150 == 0) Tap(Key::Space);
    if (frame == 400) Press(Key::Left);
    if (frame == 700) Release(Key::Left);
    VirtualInput::Sample(out);
  }
};

TEST(ReplayDeterminism, RecordedInputAndSeedReproduceTheRunBitForBit) {
  ScriptedPlayer player;
  std::ostringstream recording;
  engine::InputRecordingWriter recorder(recording, kSeed);
  std::vector<float> live = RunWorld(player, &recorder);

  auto parsed = engine::InputRecordingReader::Parse(recording.str(), "run.rec");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.recording.seed, kSeed);
  engine::ReplayInput replay(parsed.recording);
  std::vector<float> replayed = RunWorld(replay, nullptr);

  ASSERT_EQ(live.size(), replayed.size());
  // Comparing bytes is stricter than ==, as it also tells 0.0 from -0.0. The size check above
  // keeps memcmp inside both buffers: 40 bodies of 3 floats, 120 in each.
  EXPECT_EQ(std::memcmp(live.data(), replayed.data(), live.size() * sizeof(float)), 0)
      << "the replay drifted from the recorded run";
  // The input mattered: a run without it ends elsewhere.
  engine::VirtualInput idle;
  std::vector<float> without = RunWorld(idle, nullptr);
  EXPECT_NE(std::memcmp(live.data(), without.data(), live.size() * sizeof(float)), 0);
}

}  // namespace
