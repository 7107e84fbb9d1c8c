/*
 * Checks how a Rigidbody moves, turns and rests, and how collider outlines and scales become
 * shapes. Each test builds a small scene with MakeBox, lets simulated time pass with Frames or
 * Seconds, and compares poses and velocities with values worked out by hand. Frames last 1/60 s
 * and physics steps 0.02 s, so a frame may pass without a step, and the frame counts are chosen
 * with that in mind. Table-driven tests destroy their objects after each case, because the next
 * case builds in the same place.
 */
#include <cmath>

#include "tests/engine_physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using BodyTest = PhysicsTest;

/// Counts fixed steps, so expectations can follow the integrator exactly.
class StepCounter : public Component {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

struct GravityCase {
  float scale;
};

TEST_F(BodyTest, GravityScaleMultipliesTheFall) {
  const GravityCase cases[] = {{1}, {0}, {2}, {-0.5f}};
  for (const GravityCase& c : cases) {
    SCOPED_TRACE(c.scale);
    GameObject& crate = MakeBox("Crate", {0, 0}, {1, 1}, BodyKind::kDynamic);
    crate.GetComponent<Rigidbody>()->SetGravityScale(c.scale);
    auto& counter = crate.AddComponent<StepCounter>();
    Seconds(1);
    // With no steps counted, the expected fall below would be 0 and a body that never moved would
    // pass.
    ASSERT_GT(counter.steps, 40);
    // Box2D integrates velocity first, then position: y_n = g·dt²·n(n+1)/2.
    float n = static_cast<float>(counter.steps);
    // For 50 steps at scale 1 this gives -9.81 * 0.0004 * 1275, about -5.003, and a velocity of
    // -9.81. The exact integral would give -4.905, too far off for the tolerance. Scale -0.5 makes
    // the crate rise by about 2.5.
    float expected = c.scale * -9.81f * 0.02f * 0.02f * n * (n + 1) / 2;
    EXPECT_NEAR(crate.transform().position().y, expected, 1e-3f);
    EXPECT_NEAR(crate.GetComponent<Rigidbody>()->velocity().y, c.scale * -9.81f * 0.02f * n, 1e-3f);
    EXPECT_EQ(crate.transform().position().x, 0.0f);
    scene.DestroyImmediate(crate);
  }
}

TEST_F(BodyTest, AFallingBodyIsDrawnBetweenItsLastTwoStepsWithoutTouchingItsPose) {
  GameObject& crate = MakeBox("Crate", {0, 10}, {1, 1}, BodyKind::kDynamic);
  auto& counter = crate.AddComponent<StepCounter>();
  GameObject& picture = scene.CreateObject("Picture");
  picture.transform().SetParent(&crate.transform(), false);
  picture.transform().SetLocalPosition({0, 0.5f, 0});
  // The crate starts at rest: the pose before its first step is where it was put.
  float stepStart = 10;
  // Starts equal to stepStart, so the first step shifts 10 into stepStart and the first blend
  // begins at the resting pose.
  float stepEnd = 10;
  float lastDrawn = 10;
  int framesWithoutStep = 0;
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    const int steps = counter.steps;
    // Taken before the frame, so that a frame without a step can be shown to leave the pose's
    // version alone.
    const uint32_t version = crate.transform().worldVersion();
    scene.Frame(kFrame);
    ASSERT_LE(counter.steps - steps, 1);  // frames of 1/60 s fit at most one 0.02 s step
    if (counter.steps > steps) {
      // The old end becomes the new start before the new end is read. This order is enough because
      // a frame holds at most one step.
      stepStart = stepEnd;
      stepEnd = crate.transform().position().y;
    } else if (counter.steps > 0) {
      ++framesWithoutStep;
      // Drawing moved nothing: the pose and its version are the step's.
      EXPECT_EQ(crate.transform().worldVersion(), version);
      EXPECT_EQ(crate.transform().position().y, stepEnd);
    }
    const float fraction = Time::fixedStepFraction();
    const float drawn = crate.transform().DrawWorld().ty;
    // The fraction tells how far time has gone past the last step. At 0 the crate is drawn at
    // stepStart and near 1 close to stepEnd, so the drawing trails the simulated pose by up to one
    // step.
    EXPECT_NEAR(drawn, stepStart + (stepEnd - stepStart) * fraction, 1e-5f);
    // Every frame shows the fall going on, the frames without a step too.
    if (counter.steps > 1) {
      EXPECT_LT(drawn, lastDrawn);
    }
    lastDrawn = drawn;
    // What hangs on the body is drawn with it.
    EXPECT_NEAR(picture.transform().DrawWorld().ty, drawn + 0.5f, 1e-5f);
  }
  // 24 frames last 0.4 s, room for 20 steps, which leaves about four frames without one. The first
  // frame comes before the first step and is not counted, so three remain.
  EXPECT_GE(framesWithoutStep, 3);
}

struct MassCase {
  Vec2 size;
  float mass;  // 0 keeps the default
  float expectedVelocity;
};

TEST_F(BodyTest, MassIsOneByDefaultWhateverTheSize) {
  // The impulse of 2 divided by the mass gives the velocity: 2 / 1 = 2 for both default boxes,
  // though their areas are 0.25 and 9, and 2 / 4 = 0.5 for the last.
  const MassCase cases[] = {{{0.5f, 0.5f}, 0, 2}, {{3, 3}, 0, 2}, {{1, 1}, 4, 0.5f}};
  for (const MassCase& c : cases) {
    GameObject& crate = MakeBox("Crate", {0, 0}, c.size, BodyKind::kDynamic);
    auto& body = *crate.GetComponent<Rigidbody>();
    body.SetGravityScale(0);
    if (c.mass > 0) body.SetMass(c.mass);
    Frames(1);
    body.AddForce({2, 0}, ForceMode::kImpulse);
    // Read with no frame in between, since an impulse changes the velocity at once.
    EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-5f);
    EXPECT_FLOAT_EQ(body.mass(), c.mass > 0 ? c.mass : 1.0f);
    scene.DestroyImmediate(crate);
  }
}

TEST_F(BodyTest, AForceActsOverOneStep) {
  GameObject& crate = MakeBox("Crate", {0, 0}, {2, 2}, BodyKind::kDynamic);
  auto& body = *crate.GetComponent<Rigidbody>();
  body.SetGravityScale(0);
  body.SetMass(2);
  body.AddForce({10, 0});
  Frames(6);  // five steps
  // One step gives 10 / 2 * 0.02 = 0.1. A force that stayed on for the five steps would reach 0.5.
  EXPECT_NEAR(body.velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f) << "applied once, then cleared";
}

struct SpinCase {
  const char* label;
  bool freeze;
  bool torque;  // else: land half over a ledge
};

TEST_F(BodyTest, FreezeRotationKeepsTheBodyUpright) {
  const SpinCase cases[] = {
      {"torque, free", false, true},
      {"torque, frozen", true, true},
      {"off a ledge, free", false, false},
      {"off a ledge, frozen", true, false},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject& ledge = MakeBox("Ledge", {-5, -0.5f}, {10, 1});
    // The ledge ends at x = 0 with its top at y = 0. A crate at 0.3 spans -0.2 to 0.8, so its
    // centre is past the edge and it tips unless frozen. The torque crate hangs at -3 without
    // gravity, clear of the ledge.
    GameObject& crate = MakeBox("Crate", {c.torque ? -3.0f : 0.3f, 1}, {1, 1}, BodyKind::kDynamic);
    auto& body = *crate.GetComponent<Rigidbody>();
    body.SetFreezeRotation(c.freeze);
    if (c.torque) {
      body.SetGravityScale(0);
      Frames(1);
      body.AddTorque(1, ForceMode::kImpulse);
      // Tries a second way to turn the body, on top of what the torque gave. The freeze has to
      // hold against both.
      body.SetAngularVelocity(body.angularVelocity() + 90);
    }
    Seconds(1);
    float turned = std::fabs(crate.transform().rotationZ());
    if (c.freeze) {
      EXPECT_EQ(turned, 0.0f);
      EXPECT_EQ(body.angularVelocity(), 0.0f);
    } else {
      EXPECT_GT(turned, 20.0f);
    }
    scene.DestroyImmediate(crate);
    scene.DestroyImmediate(ledge);
  }
}

TEST_F(BodyTest, KinematicBodiesIgnoreGravityAndMoveByVelocityOrMovePosition) {
  GameObject& lift = MakeBox("Lift", {0, 0}, {2, 0.5f}, BodyKind::kKinematic);
  auto& body = *lift.GetComponent<Rigidbody>();
  Seconds(0.5f);
  EXPECT_EQ(lift.transform().position().y, 0.0f);

  body.MovePosition({1, 2});
  Frames(2);  // at least one step
  EXPECT_NEAR(lift.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(lift.transform().position().y, 2.0f, 1e-4f);
  // The move is carried out by the step, and the speed it needs must not remain as the lift's own
  // velocity. The half second below confirms that the lift stays put.
  EXPECT_EQ(body.velocity(), (Vec2{0, 0})) << "its own velocity comes back after the move";
  Seconds(0.5f);
  EXPECT_NEAR(lift.transform().position().y, 2.0f, 1e-4f);

  // Rising, it carries a dynamic crate along.
  GameObject& crate = MakeBox("Crate", {1, 2.75f}, {0.5f, 0.5f}, BodyKind::kDynamic);
  // The lift's top is at 2.25 and the crate's bottom at 2.5, so the crate first drops onto it.
  // After one second the lift is at 3, its top at 3.25 and the crate's centre at 3.5.
  body.SetVelocity({0, 1});
  Seconds(1);
  EXPECT_NEAR(lift.transform().position().y, 3.0f, 0.03f);
  EXPECT_NEAR(crate.transform().position().y, 3.5f, 0.05f);
}

TEST_F(BodyTest, TeleportKeepsTheVelocity) {
  GameObject& crate = MakeBox("Crate", {0, 0}, {1, 1}, BodyKind::kDynamic);
  auto& body = *crate.GetComponent<Rigidbody>();
  Seconds(0.5f);
  Vec2 before = body.velocity();
  crate.transform().SetPosition({10, 20, 0});
  EXPECT_EQ(body.position(), (Vec2{10, 20})) << "pushed by the next query or step";
  // The comparison is exact, as moving the transform must not touch the speed of about -4.9 gained
  // in the fall.
  EXPECT_EQ(body.velocity(), before);
  Frames(2);  // one step
  EXPECT_LT(crate.transform().position().y, 20.0f);
  EXPECT_EQ(crate.transform().position().x, 10.0f);
}

struct GroundCase {
  const char* label;
  std::vector<Vec2> outline;
  float dropX;
  // Height of the surface under dropX plus 0.5, half the crate. The prong's top at 3 gives 3.5,
  // and the foot of the L at 1 gives 1.5.
  float restY;
};

TEST_F(BodyTest, ConcaveGroundSupportsABoxThatComesToRest) {
  const std::vector<Vec2> u = {{-10, -2}, {10, -2}, {10, 3}, {8, 3},
                               {8, 0},    {-8, 0},  {-8, 3}, {-10, 3}};
  const std::vector<Vec2> uClockwise(u.rbegin(), u.rend());
  const std::vector<Vec2> l = {{0, 0}, {6, 0}, {6, 1}, {2, 1}, {2, 4}, {0, 4}};
  // The L again, drawn with a repeated point, colinear points and its first point closing it.
  const std::vector<Vec2> lUntidy = {{0, 0}, {3, 0}, {6, 0}, {6, 1}, {6, 1}, {4, 1},
                                     {2, 1}, {2, 4}, {1, 4}, {0, 4}, {0, 0}};
  const GroundCase cases[] = {
      {"U, in the bottom", u, 0, 0.5f},
      {"U, on a prong", u, 9, 3.5f},
      {"U drawn clockwise", uClockwise, -4, 0.5f},
      {"L, on the foot", l, 4.5f, 1.5f},
      {"L, on the top", l, 1, 4.5f},
      {"L untidy, on the foot", lUntidy, 4.5f, 1.5f},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject& ground = scene.CreateObject("Ground");
    auto& polygon = ground.AddComponent<PolygonCollider>();
    polygon.SetPoints(c.outline);
    // A concave outline cannot be a single convex shape, so it has to be split into at least two.
    EXPECT_GE(polygon.shapeCount(), 2);
    GameObject& crate = MakeBox("Crate", {c.dropX, 6}, {1, 1}, BodyKind::kDynamic);
    // The longest fall, 5.5 units, takes a little over one second, which leaves the rest for
    // settling.
    Seconds(3);
    EXPECT_NEAR(crate.transform().position().y, c.restY, 0.03f);
    EXPECT_NEAR(crate.transform().position().x, c.dropX, 0.01f);
    EXPECT_LT(crate.GetComponent<Rigidbody>()->velocity().Length(), 0.01f);
    scene.DestroyImmediate(crate);
    scene.DestroyImmediate(ground);
  }
}

TEST_F(BodyTest, DegeneratePolygonsGiveNoShapeAndNoError) {
  // Too few points, points on one line, one repeated point, and slivers. The last triangle still
  // has an area of 0.0005, so looking for zero area alone would not catch it.
  const std::vector<std::vector<Vec2>> outlines = {
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
      {{0, 0}, {0, 0}, {0, 0}},
      {{0, 0}, {1, 0}, {1, 1e-7f}},
      {{0, 0}, {1, 0}, {1, 0.001f}},  // a sliver Box2D would weld to a line
  };
  for (const std::vector<Vec2>& outline : outlines) {
    GameObject& object = scene.CreateObject("Degenerate");
    auto& polygon = object.AddComponent<PolygonCollider>();
    polygon.SetPoints(outline);
    Frames(1);
    EXPECT_EQ(polygon.shapeCount(), 0) << outline.size() << " points";
    scene.DestroyImmediate(object);
  }
}

TEST_F(BodyTest, SwitchingBetweenKinematicAndDynamicInsideATriggerSendsNoExtraHooks) {
  MakeBox("Zone", {0, 0}, {4, 4}, BodyKind::kStatic, true);
  GameObject& crate = MakeBox("Crate", {0, 0}, {1, 1}, BodyKind::kDynamic);
  auto& body = *crate.GetComponent<Rigidbody>();
  body.SetGravityScale(0);
  HookRecorder& hooks = Record(crate);
  Frames(3);
  body.SetKinematic(true);
  Frames(3);
  body.SetKinematic(false);
  Frames(3);
  // The trace covers the whole run, so an exit and a second enter caused by either switch would
  // show up here.
  EXPECT_EQ(hooks.Trace(), "enter:Zone");
}

TEST_F(BodyTest, ScaleChangesRebuildTheShape) {
  MakeBox("Floor", {0, -0.5f}, {20, 1});
  GameObject& crate = MakeBox("Crate", {0, 0.5f}, {1, 1}, BodyKind::kDynamic);
  Seconds(1);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  // The crate's centre is at 0.5 and its half height becomes 1.5, so it suddenly reaches down to
  // -1, one unit into the floor. The solver has to push it out until it rests at 1.5.
  crate.transform().SetLocalScale({3, 3, 1});
  Seconds(2);
  EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.03f) << "pushed up, it rests on its new size";
}

}  // namespace
}  // namespace engine::test
