/*
 * Checks which trigger and collision hooks objects receive, how often and in what order.
 * HookRecorders put on the objects note the events as text such as 'enter:Crate exit:Crate', and
 * the tests compare the trace of each side after some simulated time. An onEnter callback can act
 * in the middle of a delivery, which is how the tests remove objects while other events are still
 * waiting. The rules that come out are one enter and one exit per overlap, an exit for whoever
 * heard the enter, and silence for inactive objects.
 */
#include <cmath>

#include "engine/core/Layers.h"
#include "tests/engine_physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using ContactHookTest = PhysicsTest;

struct PairCase {
  const char* label;
  BodyKind moverKind;
  bool moverTrigger;
  BodyKind otherKind;
  bool otherTrigger;
  // False for the pair of two static colliders: neither has a body, so no hooks are sent although
  // one of them is moved through the other.
  bool expectHooks;
};

/// Moves right at 3 units/s: by velocity for bodies, by code for a static collider.
class Slider : public Component {
 public:
  void FixedUpdate() override {
    // A body already moves by the velocity the test gives it; shifting its transform as well would
    // add a second motion.
    if (GetComponent<Rigidbody>()) return;
    Vec3 p = transform().position();
    transform().SetPosition({p.x + 3.0f * Time::deltaTime(), p.y, p.z});
  }
};

TEST_F(ContactHookTest, TriggerPairsEnterOnceAndExitOnceForEveryKindOfPair) {
  const PairCase cases[] = {
      {"dynamic trigger, static solid", BodyKind::kDynamic, true, BodyKind::kStatic, false, true},
      {"dynamic solid, static trigger", BodyKind::kDynamic, false, BodyKind::kStatic, true, true},
      {"kinematic trigger, static solid", BodyKind::kKinematic, true, BodyKind::kStatic, false,
       true},
      {"kinematic solid, static trigger", BodyKind::kKinematic, false, BodyKind::kStatic, true,
       true},
      {"kinematic trigger, kinematic solid", BodyKind::kKinematic, true, BodyKind::kKinematic,
       false, true},
      {"kinematic solid, kinematic trigger", BodyKind::kKinematic, false, BodyKind::kKinematic,
       true, true},
      {"kinematic trigger, kinematic trigger", BodyKind::kKinematic, true, BodyKind::kKinematic,
       true, true},
      {"dynamic trigger, kinematic solid", BodyKind::kDynamic, true, BodyKind::kKinematic, false,
       true},
      {"dynamic solid, kinematic trigger", BodyKind::kDynamic, false, BodyKind::kKinematic, true,
       true},
      {"static trigger moved by code, static solid", BodyKind::kStatic, true, BodyKind::kStatic,
       false, false},
  };
  float y = 0;
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The rows are 10 apart and the boxes 1 high, so boxes of different cases cannot meet.
    y += 10;  // each case in its own row
    GameObject& mover = MakeBox("Mover", {-3, y}, {1, 1}, c.moverKind, c.moverTrigger);
    GameObject& other = MakeBox("Other", {0, y}, {1, 1}, c.otherKind, c.otherTrigger);
    mover.AddComponent<Slider>();
    if (auto* body = mover.GetComponent<Rigidbody>()) {
      body->SetGravityScale(0);
      body->SetVelocity({3, 0});
    }
    if (auto* body = other.GetComponent<Rigidbody>()) body->SetGravityScale(0);
    HookRecorder& moverHooks = Record(mover);
    HookRecorder& otherHooks = Record(other);
    // If the hook never runs, the value stays NAN and the EXPECT_NEAR below fails, as no
    // comparison with NAN holds.
    float enterX = NAN;
    moverHooks.onEnter = [&](Collider&) { enterX = mover.transform().position().x; };

    // At 3 units/s the mover goes from -3 to about 6. It touches the other box at x = -1 and
    // leaves it at x = 1, so both enter and exit fall within this time.
    Seconds(3);

    if (c.expectHooks) {
      EXPECT_EQ(moverHooks.Trace(), "enter:Other exit:Other");
      EXPECT_EQ(otherHooks.Trace(), "enter:Mover exit:Mover");
      // Sent in the step where the boxes first overlap (they touch at x = -1).
      EXPECT_NEAR(enterX, -1.0f, 0.07f);
    } else {
      EXPECT_EQ(moverHooks.Trace(), "");
      EXPECT_EQ(otherHooks.Trace(), "");
    }
    EXPECT_GT(mover.transform().position().x, 5.0f) << "a trigger never blocks";
    scene.DestroyImmediate(mover);
    scene.DestroyImmediate(other);
  }
}

enum class Action { kDisableCollider, kDeactivate, kDeactivateParent, kDestroy };

struct ExitCase {
  const char* label;
  bool onTriggerSide;  // act on the trigger's object, else on the other one
  Action action;
};

TEST_F(ContactHookTest, ExitFiresWhenEitherSideGoesAway) {
  const ExitCase cases[] = {
      {"other collider disabled", false, Action::kDisableCollider},
      {"other object deactivated", false, Action::kDeactivate},
      {"other object's parent deactivated", false, Action::kDeactivateParent},
      {"other object destroyed", false, Action::kDestroy},
      {"trigger collider disabled", true, Action::kDisableCollider},
      {"trigger object deactivated", true, Action::kDeactivate},
      {"trigger object destroyed", true, Action::kDestroy},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A kinematic trigger resting over a static crate: Box2D itself makes no contact here.
    GameObject& zone = MakeBox("Zone", {0, 0}, {2, 2}, BodyKind::kKinematic, true);
    // Gives the crate a parent, so that it can be made inactive without being switched off itself.
    GameObject& shelf = scene.CreateObject("Shelf");
    GameObject& crate = MakeBox("Crate", {0, 0}, {1, 1});
    crate.transform().SetParent(&shelf.transform());
    HookRecorder& zoneHooks = Record(zone);
    HookRecorder& crateHooks = Record(crate);
    Frames(3);
    ASSERT_EQ(zoneHooks.Trace(), "enter:Crate");
    ASSERT_EQ(crateHooks.Trace(), "enter:Zone");

    GameObject& target = c.onTriggerSide ? zone : crate;
    // The recorder on the side that is left alone. It has to hear the exit, whatever happens to
    // the other side.
    HookRecorder& survivor = c.onTriggerSide ? crateHooks : zoneHooks;
    HookRecorder& actedOn = c.onTriggerSide ? zoneHooks : crateHooks;
    const char* gone = c.onTriggerSide ? "Zone" : "Crate";
    switch (c.action) {
      case Action::kDisableCollider:
        target.GetComponent<BoxCollider>()->SetEnabled(false);
        break;
      case Action::kDeactivate:
        target.SetActive(false);
        break;
      case Action::kDeactivateParent:
        // Reaches only the crate, since the zone has no parent. For this reason the table uses the
        // action on the crate's side only.
        shelf.SetActive(false);
        break;
      case Action::kDestroy:
        // From here on neither target nor actedOn may be used in this case, because the recorder
        // goes away with its object. The checks below leave out kDestroy for that reason.
        scene.Destroy(target);
        break;
    }
    Frames(3);
    EXPECT_EQ(survivor.Trace(), std::string("enter:") + gone + " exit:" + gone);
    if (c.action == Action::kDisableCollider) {
      // The object is still active: its components hear the exit too.
      EXPECT_EQ(actedOn.events.size(), 2u);
      // Two events, one of them an exit, means that the enter from before was not repeated.
      EXPECT_EQ(actedOn.Count(HookEvent::kExit), 1);
      target.GetComponent<BoxCollider>()->SetEnabled(true);
    } else if (c.action != Action::kDestroy) {
      EXPECT_EQ(actedOn.events.size(), 1u) << "inactive objects hear nothing";
      // Switching both on covers both ways of deactivating; the one that was never switched off
      // stays as it is.
      shelf.SetActive(true);
      target.SetActive(true);
    }
    if (c.action != Action::kDestroy) {
      Frames(2);
      EXPECT_EQ(survivor.Count(HookEvent::kEnter), 2) << "overlapping again enters again";
      // The exit count must stay at 1: coming back adds an enter and nothing else.
      EXPECT_EQ(survivor.Count(HookEvent::kExit), 1);
    }
    // The one case that destroyed the zone itself must not destroy it again.
    if (!(c.action == Action::kDestroy && c.onTriggerSide)) scene.DestroyImmediate(zone);
    scene.DestroyImmediate(shelf);  // the crate goes with it, unless already destroyed
  }
}

TEST_F(ContactHookTest, ExitFiresWhenThePairSeparatesByTeleport) {
  GameObject& zone = MakeBox("Zone", {0, 0}, {2, 2}, BodyKind::kKinematic, true);
  GameObject& crate = MakeBox("Crate", {0, 0}, {1, 1});
  HookRecorder& zoneHooks = Record(zone);
  Frames(2);
  // The zone now spans 9 to 11 and the crate -0.5 to 0.5, so the pair is apart without having slid
  // apart. The two frames after each jump give physics a step in which to notice.
  zone.transform().SetPosition({10, 0, 0});
  Frames(2);
  zone.transform().SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(zoneHooks.Trace(), "enter:Crate exit:Crate enter:Crate");
  (void)crate;
}

struct MidDeliveryCase {
  const char* label;
  bool destroy;  // else deactivate
};

TEST_F(ContactHookTest, AHookThatRemovesOtherObjectsDoesNotBreakTheRestOfTheDelivery) {
  const MidDeliveryCase cases[] = {{"deactivate", false}, {"destroy at once", true}};
  for (const MidDeliveryCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The player reaches two coins in the same step; its first enter removes both coins.
    GameObject& player = MakeBox("Player", {-2, 0}, {1, 1}, BodyKind::kKinematic);
    player.GetComponent<Rigidbody>()->SetVelocity({3, 0});
    // Held as pointers so that the hook can set them to null, which tells the clean-up at the end
    // what is already gone.
    GameObject* coinA = &MakeBox("CoinA", {0, 0}, {0.5f, 0.5f}, BodyKind::kStatic, true);
    // The small offset is in y only. Both coins have their left edge at -0.25, so the player
    // reaches them in the same step, when its centre gets to -0.75.
    GameObject* coinB = &MakeBox("CoinB", {0, 0.1f}, {0.5f, 0.5f}, BodyKind::kStatic, true);
    HookRecorder& hooks = Record(player);
    hooks.onEnter = [&](Collider&) {
      for (GameObject** coin : {&coinA, &coinB}) {
        // Keeps a second call of the hook from reaching through a coin that the first call
        // destroyed.
        if (!*coin) continue;
        if (c.destroy) {
          // Destroys at once, while the delivery that called this hook is still going on and an
          // enter for the other coin is waiting.
          scene.DestroyImmediate(**coin);
          *coin = nullptr;
        } else {
          (*coin)->SetActive(false);
        }
      }
    };
    Seconds(1.5f);
    // Both coins went in the first hook: CoinA's enter had gone out, so it exits; CoinB's enter
    // was still waiting and is dropped with it.
    EXPECT_EQ(hooks.Trace(), "enter:CoinA exit:CoinA");
    scene.DestroyImmediate(player);
    if (coinA) scene.DestroyImmediate(*coinA);
    if (coinB) scene.DestroyImmediate(*coinB);
  }
}

TEST_F(ContactHookTest, ATriggerThatDeactivatesThePlayerStopsThePlayersOtherHooks) {
  // Coins first: lower ids, so each coin hears its enter before the player does.
  GameObject& coinA = MakeBox("CoinA", {0, 0}, {0.5f, 0.5f}, BodyKind::kStatic, true);
  GameObject& coinB = MakeBox("CoinB", {0, 0.1f}, {0.5f, 0.5f}, BodyKind::kStatic, true);
  GameObject& player = MakeBox("Player", {-2, 0}, {1, 1}, BodyKind::kKinematic);
  player.GetComponent<Rigidbody>()->SetVelocity({3, 0});
  HookRecorder& a = Record(coinA);
  HookRecorder& b = Record(coinB);
  HookRecorder& p = Record(player);
  // Runs inside CoinA's enter, before the player's own enters and CoinB's have gone out.
  a.onEnter = [&](Collider& other) { other.gameObject().SetActive(false); };
  Seconds(1.5f);
  // CoinA heard the enter, so it gets the matching exit. CoinB had not heard one yet, so it gets
  // neither, and the player is inactive by the time its turn comes.
  EXPECT_EQ(a.Trace(), "enter:Player exit:Player");
  EXPECT_EQ(b.Trace(), "");
  EXPECT_EQ(p.Trace(), "");
}

TEST_F(ContactHookTest, CollisionEnterReportsTheOtherSideNormalAndImpactVelocity) {
  GameObject& ground = MakeBox("Ground", {0, -0.5f}, {10, 1});
  GameObject& crate = MakeBox("Crate", {0, 2}, {1, 1}, BodyKind::kDynamic);
  HookRecorder& groundHooks = Record(ground);
  HookRecorder& crateHooks = Record(crate);
  Seconds(2);
  ASSERT_EQ(crateHooks.Trace(), "hit:Ground") << "resting on the ground is one contact";
  ASSERT_EQ(groundHooks.Trace(), "hit:Crate");

  // A reference into the recorder's event list, usable here because no more frames run that could
  // add events to it.
  const Collision& onCrate = crateHooks.events[0].collision;
  EXPECT_EQ(onCrate.ownCollider, crate.GetComponent<Collider>());
  EXPECT_EQ(onCrate.rigidbody, nullptr) << "the ground is static";
  EXPECT_NEAR(onCrate.normal.x, 0, 1e-4f);
  EXPECT_NEAR(onCrate.normal.y, 1, 1e-4f) << "from the ground toward the crate";
  EXPECT_NEAR(onCrate.point.y, 0, 0.05f);
  EXPECT_NEAR(onCrate.point.x, 0, 0.05f);
  // Falling 1.5 units from rest: about sqrt(2 g h) when it lands.
  float impact = std::sqrt(2 * 9.81f * 1.5f);
  // Positive although the crate falls: the value is the other side's velocity seen from the own
  // side, 0 - (-5.4) = 5.4. The tolerance of 0.3 allows for a little more than the 0.196 that
  // gravity adds in one step.
  EXPECT_NEAR(onCrate.relativeVelocity.y, impact, 0.3f);

  const Collision& onGround = groundHooks.events[0].collision;
  // Names the body of the other side, so the ground sees the crate's while the crate saw null.
  // Normal and relative velocity change sign in the same way.
  EXPECT_EQ(onGround.rigidbody, crate.GetComponent<Rigidbody>());
  EXPECT_NEAR(onGround.normal.y, -1, 1e-4f);
  EXPECT_NEAR(onGround.relativeVelocity.y, -impact, 0.3f);
}

TEST_F(ContactHookTest, SlidingAcrossThePiecesOfOneGroundIsOneCollision) {
  // A U-shaped ground: several convex pieces under one collider.
  GameObject& ground = scene.CreateObject("Ground");
  auto& outline = ground.AddComponent<PolygonCollider>();
  outline.SetPoints({{-10, -2}, {10, -2}, {10, 3}, {8, 3}, {8, 0}, {-8, 0}, {-8, 3}, {-10, 3}});
  // Neither side has friction, so the crate keeps its speed of 4 and goes from -6 to about 6. That
  // takes it over most of the floor and stops short of the prong at x = 8.
  outline.SetFriction(0);
  ASSERT_GE(outline.shapeCount(), 2);
  GameObject& crate = MakeBox("Crate", {-6, 0.6f}, {1, 1}, BodyKind::kDynamic);
  crate.GetComponent<Rigidbody>()->SetVelocity({4, 0});
  crate.GetComponent<Collider>()->SetFriction(0);
  HookRecorder& hooks = Record(crate);
  Seconds(3);
  EXPECT_GT(crate.transform().position().x, 5.0f);
  // The crate passes from piece to piece on its way, and a new collision for each piece would
  // raise this count.
  EXPECT_EQ(hooks.Count(HookEvent::kCollision, "Ground"), 1) << hooks.Trace();
}

TEST_F(ContactHookTest, HooksOfACompoundBodyReachTheBodysObjectToo) {
  GameObject& hero = scene.CreateObject("Hero");
  hero.transform().SetPosition({0, 3, 0});
  // Without rotation the two boxes stay one above the other, so the height checks at the end need
  // only y values.
  AddBody(hero, BodyKind::kDynamic).SetFreezeRotation(true);
  GameObject& upper = MakeBox("Upper", {0, 3.5f}, {0.8f, 0.8f});
  GameObject& lower = MakeBox("Lower", {0, 2.5f}, {1, 1});
  // The boxes are placed in world coordinates first and attached afterwards. The final heights
  // rely on those places being kept, with the lower box 0.5 below the hero and the upper 0.5
  // above.
  upper.transform().SetParent(&hero.transform());
  lower.transform().SetParent(&hero.transform());
  MakeBox("Ground", {0, -0.5f}, {10, 1});
  // Covers y from 0 to 1. At rest the upper box has its bottom at 1.1 and never reaches it, which
  // is why its trace stays empty.
  GameObject& sensor = MakeBox("Sensor", {0, 0.5f}, {3, 1}, BodyKind::kStatic, true);
  HookRecorder& heroHooks = Record(hero);
  HookRecorder& upperHooks = Record(upper);
  HookRecorder& lowerHooks = Record(lower);
  HookRecorder& sensorHooks = Record(sensor);

  Seconds(2);

  // Both boxes have joined the hero's body. The static ground and sensor do not count.
  EXPECT_EQ(world.bodyCount(), 1);
  // The enter comes first because the lower box passes through the sensor before it gets to the
  // ground.
  EXPECT_EQ(lowerHooks.Trace(), "enter:Sensor hit:Ground");
  EXPECT_EQ(upperHooks.Trace(), "");
  EXPECT_EQ(heroHooks.Trace(), "enter:Sensor hit:Ground") << "the body's object hears its parts";
  EXPECT_EQ(sensorHooks.Trace(), "enter:Lower") << "the other side names the part";
  // Resting on the ground as one piece.
  EXPECT_NEAR(lower.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(upper.transform().position().y - lower.transform().position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(hero.transform().position().y, 1.0f, 0.03f);
}

TEST_F(ContactHookTest, LayerMatrixLetsLayersPassThroughEachOther) {
  world.SetLayerCollision(kMonsterLayer, kGroundLayer, false);
  MakeBox("Ground", {0, -0.5f}, {10, 1}, BodyKind::kStatic, false, kGroundLayer);
  GameObject& ghost = MakeBox("Ghost", {0, 1}, {1, 1}, BodyKind::kDynamic, false, kMonsterLayer);
  GameObject& crate = MakeBox("Crate", {3, 1}, {1, 1}, BodyKind::kDynamic, false, kBoxLayer);
  Seconds(1);
  // A free fall of one second is about 4.9 units, so -1 is well below the ground's underside and
  // cannot be a matter of sinking in.
  EXPECT_LT(ghost.transform().position().y, -1.0f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  // Moving the crate onto the ignored layer drops it through as well.
  crate.SetLayer(kMonsterLayer);
  // The crate was at rest on the ground, so the layer change has to undo a contact that already
  // exists, not just prevent new ones.
  Seconds(1);
  EXPECT_LT(crate.transform().position().y, -1.0f);
}

}  // namespace
}  // namespace engine::test
