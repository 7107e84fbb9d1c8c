#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "platforms/platform_gravity.h"
#include "tests/platforms/PlatformLevel.h"

using engine::Key;
using engine::Vec2;
using engine::Vec3;
using testing_support::ObjectLayer;
using namespace platform_testing;

namespace {

// The hero's body may sink this far into what it rests against: the physics keeps bodies a
// skin apart and resolves contacts a step late.
constexpr float kContactSlack = 0.03f;
constexpr float kFeetOnFloor = kFloorTop + 0.02f;
// A plank whose lowest point rests on the floor.
constexpr float kOnFloor = kFloorTop + kPlankHalfHeight;
// A plank at the hero's knees: its underside clears the floor, its top is below his head.
constexpr float kKneeHigh = kFloorTop + 0.3f;
// The top of a plank at height -3.
constexpr float kPlankTop = -3 + kPlankHalfHeight;
// Half the small hero's body width.
constexpr float kHeroHalfWidth = 0.21f;

class HeroNeverTrapped : public PlatformScene {
 public:
  /// The solid collider the hero's body is inside, if any.
  engine::Collider* Inside() {
    engine::Collider* body = hero().IsBig ? hero().BigCenter : hero().SmallCenter;
    engine::Bounds box = body->bounds();
    Vec2 size{box.size.x - 2 * kContactSlack, box.size.y - 2 * kContactSlack};
    engine::Physics::OverlapBoxAll(box.center, size, 0, hero().GroundMask, overlaps_);
    for (engine::Collider* other : overlaps_) {
      if (!other->isTrigger()) return other;
    }
    return nullptr;
  }

  /// Horizontal travel of the hero over `frames` frames with `key` held, against what carries
  /// him in each frame.
  float Walk(Key key, int frames) {
    float travel = 0;
    game.keys.Press(key);
    for (int frame = 0; frame < frames; ++frame) {
      engine::Transform* under = heroParent();
      float heroX = game.heroPosition().x;
      float underX = under ? under->position().x : 0;
      game.Run(1);
      travel += game.heroPosition().x - heroX;
      if (under && heroParent() == under) travel -= under->position().x - underX;
    }
    game.keys.Release(key);
    return travel;
  }

  /// The height a jump from where he stands gains within its first half second.
  float JumpRise() {
    if (game.RunUntil([&] { return hero()._isGrounded; }, 120) < 0) return 0;
    float start = game.heroPosition().y;
    float highest = start;
    game.keys.Press(Key::Space);
    for (int frame = 0; frame < 30; ++frame) {
      game.Run(1);
      highest = std::max(highest, game.heroPosition().y);
    }
    game.keys.Release(Key::Space);
    return highest - start;
  }

  std::vector<engine::Collider*> overlaps_;
};

struct Case {
  const char* name;
  std::vector<std::string> layers;
  /// Puts the hero in place once the level runs (and waits for the moment, if any).
  std::function<void(HeroNeverTrapped&)> setUp;
  float seconds;
  /// The way out afterwards.
  Key walk;
  /// What became of him and the platform, when it matters which way out was taken.
  std::function<void(HeroNeverTrapped&)> outcome;
};

TEST_F(HeroNeverTrapped, APlatformPushesTheHeroOrGivesWayButNeverShutsHimInGround) {
  auto putAt = [](float x, float afterSeconds = 0) {
    return [=](HeroNeverTrapped& t) {
      t.RunSeconds(afterSeconds);
      t.game.PutHero(x, kFeetOnFloor);
    };
  };
  auto ride = [](const char* plank, float along, float afterSeconds = 0) {
    return [=](HeroNeverTrapped& t) {
      t.RunSeconds(afterSeconds);
      t.StandOn(t.Only(plank), along);
      ASSERT_EQ(t.heroParent(), &t.Only(plank).transform()) << "riding " << plank;
    };
  };
  const float liftEdge = 10 + kPlankHalfWidth;
  const Case cases[] = {
      // The lift rises from the floor for 1.5 s; the hero walks in under it on its way up.
      {"lift comes down on his head",
       {ObjectLayer("platform_vertical", {At(10, kOnFloor)})},
       putAt(10, 1.0f),
       4.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_NEAR(t.game.heroPosition().x, 10, 0.01f) << "he stays where he stood";
         float liftBottom = t.Where(t.Only("PlatformVertical")).y - kPlankHalfHeight;
         EXPECT_GT(liftBottom, t.game.heroPosition().y + 0.5f) << "it turned back above him";
       }},
      {"lift comes down on his shoulder",
       {ObjectLayer("platform_vertical", {At(10, kOnFloor)})},
       putAt(liftEdge + kHeroHalfWidth - 0.08f, 1.0f),
       4.0f,
       Key::Right,
       [=](HeroNeverTrapped& t) {
         EXPECT_GE(t.game.heroPosition().x, liftEdge + kHeroHalfWidth - 0.01f) << "slipped out";
       }},
      {"lift comes down on the big hero's head",
       {ObjectLayer("platform_vertical", {At(10, kOnFloor)})},
       [](HeroNeverTrapped& t) {
         t.hero().SetBig();
         t.RunSeconds(1.0f);
         t.game.PutHero(10, kFeetOnFloor);
       },
       4.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         float liftBottom = t.Where(t.Only("PlatformVertical")).y - kPlankHalfHeight;
         EXPECT_GT(liftBottom, t.game.heroPosition().y + 1.0f) << "it turned back above him";
       }},
      // The lift's lowest point clears his head; a jump meets it on its way down.
      {"jumps up into a lift coming down",
       {ObjectLayer("platform_vertical", {At(10, kFloorTop + 1.6f)})},
       [](HeroNeverTrapped& t) {
         t.RunSeconds(2.2f);
         t.game.PutHero(10, kFeetOnFloor);
         t.game.Run(2);
         t.game.keys.Press(Key::Space);
         t.game.Run(1);
         t.game.keys.Release(Key::Space);
       },
       2.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_NEAR(t.game.heroPosition().y, kFeetOnFloor, 0.03f) << "back on the road";
       }},
      {"zigzag lift comes back down on him",
       {ObjectLayer("platform_zigzag", {At(10, kOnFloor)})},
       putAt(10 - kPlankHalfWidth, 1.0f),
       18.0f,
       Key::Left,
       [](HeroNeverTrapped& t) {
         EXPECT_LE(t.game.heroPosition().x, 10 - 2 * kPlankHalfWidth - kHeroHalfWidth + 0.01f)
             << "swept out ahead of its lower left corner";
       }},
      {"falling platform drops on him",
       {ObjectLayer("platform_gravity", {At(10, kFloorTop + 1.2f)})},
       [](HeroNeverTrapped& t) {
         engine::GameObject& plank = t.Only("Platformgravity");
         t.StandOn(plank);
         ASSERT_TRUE(plank.GetComponent<platform_gravity>()->IsActive) << "landing drops it";
         t.game.PutHero(10, kFeetOnFloor);
       },
       2.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_NEAR(t.game.heroPosition().x, 10, 0.01f) << "he stays where he stood";
         for (engine::GameObject* plank : t.game.Built("Platformgravity")) {
           EXPECT_FALSE(plank->activeSelf()) << "it broke off on his head";
         }
       }},
      {"shuttle sweeps into him on the road",
       {ObjectLayer("platform_horizontal", {At(10, kKneeHigh)})},
       putAt(12),
       3.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_GE(t.game.heroPosition().x, 13 + kPlankHalfWidth + kHeroHalfWidth - 0.01f)
             << "shoved ahead to the end of its path";
       }},
      {"motor platform pins him to a wall",
       {ObjectLayer("platform_motor", {At(12, kKneeHigh)}),
        ObjectLayer("physics", {Box(10, kFloorTop, 10.7f, kFloorTop + 3)})},
       putAt(10.95f),
       4.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_NEAR(t.game.heroPosition().x, 10.95f, 0.05f) << "it turned back before him";
       }},
      {"two shuttles close in on him from both sides",
       {ObjectLayer("platform_horizontal", {At(8, kKneeHigh)}),
        ObjectLayer("platform_motor", {At(13, kKneeHigh)})},
       putAt(10.5f),
       3.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_NEAR(t.game.heroPosition().x, 10.5f, 0.2f) << "both gave way";
       }},
      // The view never scrolls back: its left edge holds him as a wall would.
      {"motor platform sweeps him to the view's left edge",
       {ObjectLayer("platform_motor", {At(2.3f, kKneeHigh)})},
       putAt(1.0f),
       4.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         // The limit keeps a body width inside the view, which scrolled on a little since.
         EXPECT_GE(t.game.heroPosition().x, t.hero().LeftLimit() - kHeroHalfWidth)
             << "still in view";
       }},
      {"rider carried into a wall",
       {ObjectLayer("platform_horizontal", {At(10, -3)}),
        ObjectLayer("physics", {Box(11.6f, kPlankTop + 0.05f, 12.6f, 2)})},
       ride("PlatformHorizontal", 0.2f),
       2.0f,
       Key::Left,
       nullptr},
      {"rider lifted into a ceiling",
       {ObjectLayer("platform_vertical", {At(10, -4)}),
        ObjectLayer("physics", {Box(8, -2, 12, -1)})},
       ride("PlatformVertical", 0),
       4.0f,
       Key::Right,
       [](HeroNeverTrapped& t) {
         EXPECT_EQ(t.heroParent(), &t.Only("PlatformVertical").transform()) << "still riding";
       }},
      {"rider's shoulder lifted into a ledge",
       {ObjectLayer("platform_vertical", {At(10, kOnFloor)}),
        ObjectLayer("physics", {Box(liftEdge + 0.02f, -3, 13, -2.7f)})},
       ride("PlatformVertical", 0.4f),
       4.0f,
       Key::Left,
       [](HeroNeverTrapped& t) {
         EXPECT_EQ(t.heroParent(), &t.Only("PlatformVertical").transform()) << "still riding";
       }},
      // The lift is at its top, level with the ledge, when he steps across both.
      {"lift sinks from under his feet at a ledge",
       {ObjectLayer("platform_vertical", {At(10, kPlankTop - 3 - kPlankHalfHeight)}),
        ObjectLayer("physics", {Box(6, kFloorTop, 10 - kPlankHalfWidth, kPlankTop)})},
       [](HeroNeverTrapped& t) {
         t.RunSeconds(1.45f);
         t.game.PutHero(10 - kPlankHalfWidth + 0.1f, kPlankTop + 0.02f);
       },
       3.0f,
       Key::Left,
       [](HeroNeverTrapped& t) {
         EXPECT_NEAR(t.game.heroPosition().y, kPlankTop, 0.03f) << "left standing on the ledge";
         EXPECT_EQ(t.heroParent(), nullptr);
       }},
      {"shuttle slides away from under his feet at a ledge",
       {ObjectLayer("platform_horizontal", {At(10, -3)}),
        ObjectLayer("physics", {Box(6, kFloorTop, 10 - kPlankHalfWidth, kPlankTop)})},
       [](HeroNeverTrapped& t) { t.game.PutHero(10 - kPlankHalfWidth + 0.05f, kPlankTop + 0.02f); },
       3.0f,
       Key::Right,
       nullptr},
      // The motor platform swings 9 to 13, leftwards first, into the ledge he stands on.
      {"shuttle slides in under his toes at a ledge",
       {ObjectLayer("platform_motor", {At(11, -3)}),
        ObjectLayer("physics", {Box(6, kFloorTop, 9.2f, kPlankTop)})},
       [](HeroNeverTrapped& t) { t.game.PutHero(9.1f, kPlankTop + 0.02f); },
       3.0f,
       Key::Left,
       nullptr},
      {"shuttle a step higher slides in at his feet",
       {ObjectLayer("platform_motor", {At(11, -3)}),
        ObjectLayer("physics", {Box(6, kFloorTop, 9.2f, kPlankTop - 0.06f)})},
       [](HeroNeverTrapped& t) { t.game.PutHero(9.1f, kPlankTop - 0.04f); },
       3.0f,
       Key::Left,
       nullptr},
      {"a higher shuttle meets the one he rides",
       {ObjectLayer("platform_horizontal", {At(10, -3)}),
        ObjectLayer("platform_motor", {At(12.2f, -2.8f)})},
       ride("PlatformHorizontal", 0.3f),
       3.0f,
       Key::Left,
       nullptr},
      // A carries him right under B, which comes down to just above A's top.
      {"lift comes down on him riding a shuttle",
       {ObjectLayer("platform_horizontal", {At(8.6f, -3)}),
        ObjectLayer("platform_vertical", {At(10.2f, -2.6f)})},
       ride("PlatformHorizontal", 0, 1.4f),
       3.0f,
       Key::Left,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.layers);
    c.setUp(*this);
    if (HasFatalFailure()) return;
    const int deaths = hero().deathCount();
    const int frames = static_cast<int>(c.seconds * 60);
    int firstTrapped = -1;
    std::string trappedIn;
    for (int frame = 0; frame < frames && firstTrapped < 0; ++frame) {
      game.Run(1);
      if (engine::Collider* solid = Inside()) {
        firstTrapped = frame;
        trappedIn = solid->gameObject().name();
      }
    }
    EXPECT_EQ(firstTrapped, -1) << "inside " << trappedIn << " at " << game.heroPosition().x << ", "
                                << game.heroPosition().y;
    EXPECT_EQ(hero().deathCount(), deaths) << "nothing here can kill him";
    EXPECT_TRUE(hero().IsPlaying);
    if (c.outcome) c.outcome(*this);
    float walked = Walk(c.walk, 30);
    EXPECT_GT(c.walk == Key::Right ? walked : -walked, 0.4f) << "he walks away";
    EXPECT_GT(JumpRise(), 1.2f) << "and jumps";
    EXPECT_EQ(Inside(), nullptr) << "and is still free";
  }
}

// A lift standing on the floor beside a wall, a gap about as wide as the hero between them: he
// stands in the gap and gets on the lift.
struct Boarding {
  const char* name;
  /// How long the lift has run when he starts from the gap.
  float liftSeconds;
  /// How long jump is held: a hop or a full jump.
  int jumpFrames;
  /// The gap's width over the hero's: with none he leans on the wall and the lift's side.
  float room;
  /// The lift's lowest height.
  float lowest = kOnFloor;
  /// Frames he walks against the lift's side before he jumps.
  int leanFrames = 0;
};

/// How far the lift has risen `seconds` after it set off: up at two units a second for 1.5 s,
/// then back down.
float LiftRise(float seconds) {
  float t = std::fmod(seconds, 3.0f);
  return t < 1.5f ? 2 * t : 3 - 2 * (t - 1.5f);
}

TEST_F(HeroNeverTrapped, TheHeroBoardsALiftFromTheGapBesideAWall) {
  const float liftLeft = 10 - kPlankHalfWidth;
  // He is steered back towards the lift's middle once this far past it.
  constexpr float kSteerSlack = 0.1f;
  // The lift takes 1.5 s up and 1.5 s back down.
  const Boarding cases[] = {
      {"hops on as it leaves the floor", 0.0f, 6, 0.1f},
      {"jumps on as it leaves the floor", 0.0f, 30, 0.1f},
      {"jumps on as it rises", 0.4f, 30, 0.1f},
      {"hops on as it comes down", 2.6f, 6, 0.1f},
      {"hops on back at the floor", 2.95f, 6, 0.1f},
      {"hops on from a tight gap as it leaves the floor", 0.0f, 6, 0.02f},
      {"hops on from a tight gap back at the floor", 2.95f, 6, 0.02f},
      {"jumps on from a gap his width as it leaves the floor", 0.1f, 30, 0},
      {"leans on it in a gap his width, jumps on as it leaves", 2.7f, 30, 0, kOnFloor, 20},
      {"leans on it in a gap his width, jumps on back at the floor", 2.9f, 30, 0, kOnFloor, 20},
      {"leans on it, hops on back at the floor", 2.6f, 6, 0.1f, kOnFloor, 20},
      {"leans on it, hops on as it leaves", 2.7f, 6, 0.1f, kOnFloor, 20},
      {"hops on a knee-high lift as it leaves", 0.0f, 6, 0.1f, kKneeHigh},
      {"hops on a knee-high lift back at the bottom", 2.95f, 6, 0.1f, kKneeHigh},
      {"hops on a knee-high lift from a tight gap", 0.0f, 6, 0.02f, kKneeHigh},
      {"hops on a knee-high lift from a tight gap at the bottom", 2.95f, 6, 0.02f, kKneeHigh},
      {"jumps on a knee-high lift from a gap his width", 0.0f, 30, 0, kKneeHigh},
      {"jumps on a knee-high lift from a gap his width at the bottom", 3.0f, 30, 0, kKneeHigh},
  };
  for (const Boarding& c : cases) {
    SCOPED_TRACE(c.name);
    const float wallRight = liftLeft - 2 * kHeroHalfWidth - c.room;
    Build({ObjectLayer("platform_vertical", {At(10, c.lowest)}),
           ObjectLayer("physics", {Box(8, kFloorTop, wallRight, kFloorTop + 4)})});
    game.PutHero((wallRight + liftLeft) / 2, kFeetOnFloor);
    RunSeconds(c.liftSeconds);
    engine::Transform& lift = Only("PlatformVertical").transform();
    // Within a frame's travel of its path: standing beside it does not turn it back.
    EXPECT_NEAR(lift.position().y, c.lowest + LiftRise(c.liftSeconds), 0.04f)
        << "the lift kept to its path beside him";
    // As a player steers: towards the lift's middle, back when past it.
    auto hold = [&](Key key, bool down) { down ? game.keys.Press(key) : game.keys.Release(key); };
    int frame = 0;
    const int boarded = game.RunUntil(
        [&] {
          const float offMiddle = game.heroPosition().x - lift.position().x;
          hold(Key::Right, offMiddle < -kSteerSlack);
          hold(Key::Left, offMiddle > kSteerSlack);
          hold(Key::Space, frame >= c.leanFrames && frame < c.leanFrames + c.jumpFrames);
          ++frame;
          return heroParent() == &lift;
        },
        120);
    game.keys.ReleaseAll();
    EXPECT_GE(boarded, 0) << "still at " << game.heroPosition().x << ", " << game.heroPosition().y;
    RunSeconds(0.5f);
    EXPECT_EQ(heroParent(), &lift) << "he stays on";
    EXPECT_EQ(Inside(), nullptr);
  }
}

}  // namespace
