/*
 * Checks ray casts, shape casts, overlaps and collider bounds against a small scene whose answers
 * can be worked out by hand from the box edges. The fixture builds the same row of shapes afresh
 * for each test, and most tests walk a table of cases over it. NameOf turns a null collider into
 * "-", so hits and misses go through the same name comparison. No test here advances a frame, so
 * moved transforms, changed layers and toggled colliders must be visible to the very next query.
 */
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/engine_physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

constexpr float kSkin = 0.011f;  // Box2D stops casts within its polygon skin

/// A row of shapes along +x from the origin: a disabled collider, an inactive object, a solid
/// wall on the Ground layer, a trigger on the Coin layer.
class QueryTest : public PhysicsTest {
 protected:
  // Positions are centres, so along y = 0 Off covers x 1.5 to 2.5, Inactive 2.5 to 3.5, Wall 4 to
  // 6 and Coin 9.5 to 10.5. The expected distances in the tests follow from these edges; moving a
  // shape means reworking the tables.
  void SetUp() override {
    off = MakeBox("Off", {2, 0}, {1, 1}, BodyKind::kStatic, false, kBoxLayer)
              .GetComponent<BoxCollider>();
    // Only the collider is switched off and its object stays active, whereas Inactive below keeps
    // its collider enabled on an inactive object. Both stand in front of the wall, so a query that
    // ignored either state would report the wrong name.
    off->SetEnabled(false);
    inactive = &MakeBox("Inactive", {3, 0}, {1, 1}, BodyKind::kStatic, false, kBoxLayer);
    inactive->SetActive(false);
    MakeBox("Wall", {5, 0}, {2, 2}, BodyKind::kStatic, false, kGroundLayer);
    MakeBox("Coin", {10, 0}, {1, 1}, BodyKind::kStatic, true, kCoinLayer);
  }

  // Kept so a test can switch the two hidden shapes back on.
  BoxCollider* off = nullptr;
  GameObject* inactive = nullptr;
};

struct RayCase {
  const char* label;
  Vec2 origin;
  Vec2 direction;
  float distance;
  uint32_t mask;
  const char* hit;  // "-" for none
  // World units along the ray, whatever the length of direction. This field, point and normal are
  // not compared when a miss is expected.
  float hitDistance;
  Vec2 point;
  Vec2 normal;
};

// A ray that starts in or on a shape reports distance 0, its own origin as the point and the
// reversed unit direction as the normal: direction {0, 2} gives {0, -1}. With a zero direction
// there is nothing to reverse, so the normal stays {0, 0}.
TEST_F(QueryTest, RaycastTable) {
  const uint32_t all = Layers::kAll;
  const uint32_t notGround = ~Layers::Bit(kGroundLayer);
  const RayCase cases[] = {
      {"nearest solid face", {0, 0}, {1, 0}, 100, all, "Wall", 4, {4, 0}, {-1, 0}},
      {"direction need not be unit", {0, 0.5f}, {7, 0}, 100, all, "Wall", 4, {4, 0.5f}, {-1, 0}},
      {"too short to reach", {0, 0}, {1, 0}, 3.9f, all, "-", 0, {}, {}},
      {"infinite distance", {0, 0}, {1, 0}, Physics::kInfinity, all, "Wall", 4, {4, 0}, {-1, 0}},
      {"from the other side", {20, 0}, {-1, 0}, 100, all, "Coin", 9.5f, {10.5f, 0}, {1, 0}},
      {"starts inside: distance 0, -direction",
       {5, 0.5f},
       {0, 2},
       10,
       all,
       "Wall",
       0,
       {5, 0.5f},
       {0, -1}},
      {"starts on the face", {4, 0}, {1, 0}, 10, all, "Wall", 0, {4, 0}, {-1, 0}},
      {"zero distance tests containment",
       {5.5f, 0.5f},
       {1, 0},
       0,
       all,
       "Wall",
       0,
       {5.5f, 0.5f},
       {-1, 0}},
      {"zero direction tests containment", {5, 0}, {0, 0}, 10, all, "Wall", 0, {5, 0}, {0, 0}},
      {"zero direction outside misses", {0, 0}, {0, 0}, 10, all, "-", 0, {}, {}},
      {"mask skips the wall, trigger is seen",
       {0, 0},
       {1, 0},
       100,
       notGround,
       "Coin",
       9.5f,
       {9.5f, 0},
       {-1, 0}},
      {"mask of the disabled and inactive layer",
       {0, 0},
       {1, 0},
       100,
       Layers::Bit(kBoxLayer),
       "-",
       0,
       {},
       {}},
      {"inside a trigger", {10, 0}, {1, 0}, 5, all, "Coin", 0, {10, 0}, {-1, 0}},
      {"empty mask", {0, 0}, {1, 0}, 100, 0u, "-", 0, {}, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit hit = Physics::Raycast(c.origin, c.direction, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit.collider), c.hit);
    // The hit's bool conversion must agree with its collider; the continue below relies on it to
    // skip the geometry of a miss.
    EXPECT_EQ(static_cast<bool>(hit), std::string(c.hit) != "-");
    if (!hit) continue;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    // Fraction is relative to the capped length, since dividing by an infinite distance would
    // always give 0. The plain case expects 4 / 100 = 0.04.
    float expectedFraction = c.hitDistance / std::fmin(c.distance, PhysicsWorld::kMaxQueryDistance);
    // With distance 0 the expected value is 0 / 0, which is NaN and would fail any comparison.
    if (c.distance > 0) {
      EXPECT_NEAR(hit.fraction, expectedFraction, 1e-5f);
    }
  }
}

TEST_F(QueryTest, RaycastAllListsEachColliderOnceByDistance) {
  std::vector<RaycastHit> hits;
  // Two hits, because the disabled and inactive shapes are left out of the list as well. ASSERT
  // stops the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(Physics::RaycastAll({0, 0}, {1, 0}, 100, Layers::kAll, hits), 2);
  EXPECT_EQ(NameOf(hits[0].collider), "Wall");
  EXPECT_EQ(NameOf(hits[1].collider), "Coin");
  EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4f);
  // From inside the wall: the wall at 0 first.
  ASSERT_EQ(Physics::RaycastAll({5, 0}, {1, 0}, 100, Layers::kAll, hits), 2);
  EXPECT_EQ(NameOf(hits[0].collider), "Wall");
  // The vector still held the first list, whose wall was at 4, so a 0 here also shows that a call
  // replaces old results instead of appending to them.
  EXPECT_EQ(hits[0].distance, 0.0f);
}

TEST_F(QueryTest, ReenabledAndReactivatedCollidersAreHitAgain) {
  off->SetEnabled(true);
  RaycastHit hit = Physics::Raycast({0, 0}, {1, 0}, 100);
  EXPECT_EQ(NameOf(hit.collider), "Off");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  // Off must go away again first: its face at 1.5 is nearer than the one at 2.5 and would hide
  // Inactive.
  off->SetEnabled(false);
  inactive->SetActive(true);
  hit = Physics::Raycast({0, 0}, {1, 0}, 100);
  EXPECT_EQ(NameOf(hit.collider), "Inactive");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  inactive->SetActive(false);
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 100).collider), "Wall");
}

struct CastCase {
  const char* label;
  QueryShape shape;
  Vec2 direction;
  float distance;
  const char* hit;
  // How far the shape travels before touching, not the gap from its centre to the wall.
  float hitDistance;
  Vec2 normal;
};

// Expected travel is the gap less the shape's reach: the wall's face is at 4 and a unit box
// reaches 0.5, giving 3.5. Turned 45 degrees, its corner leads by sqrt(0.5), about 0.707, giving
// about 3.293. Starting in contact follows the ray rule: distance 0 and the reversed direction as
// normal.
TEST_F(QueryTest, ShapeCastTable) {
  const CastCase cases[] = {
      {"box to the wall", QueryShape::Box({0, 0}, {1, 1}, 0), {1, 0}, 20, "Wall", 3.5f, {-1, 0}},
      {"box turned 45 degrees reaches sooner",
       QueryShape::Box({0, 0}, {1, 1}, 45),
       {1, 0},
       20,
       "Wall",
       4.0f - std::sqrt(0.5f),
       {-1, 0}},
      {"box down onto the wall's top",
       QueryShape::Box({5, 3}, {1, 1}, 0),
       {0, -1},
       5,
       "Wall",
       1.5f,
       {0, 1}},
      {"circle to the wall", QueryShape::Circle({0, 0}, 0.5f), {1, 0}, 20, "Wall", 3.5f, {-1, 0}},
      {"box too short", QueryShape::Box({0, 0}, {1, 1}, 0), {1, 0}, 3, "-", 0, {}},
      {"box starting in the wall",
       QueryShape::Box({4, 0}, {1, 1}, 0),
       {0, 1},
       5,
       "Wall",
       0,
       {0, -1}},
      {"zero direction is an overlap test",
       QueryShape::Circle({3.8f, 0}, 0.5f),
       {0, 0},
       5,
       "Wall",
       0,
       {0, 0}},
      {"zero distance misses what it does not touch",
       QueryShape::Box({0, 0}, {1, 1}, 0),
       {1, 0},
       0,
       "-",
       0,
       {}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Calls the world directly because it takes a QueryShape, which lets one table mix boxes and
    // circles.
    RaycastHit hit =
        PhysicsWorld::Current()->ShapeCast(c.shape, c.direction, c.distance, Layers::kAll);
    EXPECT_EQ(NameOf(hit.collider), c.hit);
    if (!hit) continue;
    // A moving cast may stop short by the skin, but a shape that already touches has to report 0
    // almost exactly.
    float tolerance = c.hitDistance > 0 ? kSkin : 1e-6f;
    EXPECT_NEAR(hit.distance, c.hitDistance, tolerance);
    // Stricter than the check above, which is symmetric: stopping early by the skin is accepted,
    // going too far by as much is not.
    EXPECT_LE(hit.distance, c.hitDistance + 1e-4f) << "a cast never ends inside the shape";
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    if (c.hitDistance == 0) {
      // A cast that starts in contact reports the shape's own centre as the point, not a spot on
      // the surface.
      EXPECT_EQ(hit.point, c.shape.center);
      EXPECT_EQ(hit.fraction, 0.0f);
    }
  }
}

TEST_F(QueryTest, BoxCastAllIsSortedByDistanceAndIncludesTriggers) {
  // Created far to near, so creation order is not distance order.
  MakeBox("Far", {16, 0}, {1, 1});
  // A trigger, and the nearest shape: its face is at 1.5 - 0.25 = 1.25, and the cast box reaches
  // 0.25, so it is met after 1.0. The coin follows the same sum, 9.5 - 0.25 = 9.25.
  MakeBox("Near", {1.5f, 0}, {0.5f, 0.5f}, BodyKind::kStatic, true);
  std::vector<RaycastHit> hits;
  int count = Physics::BoxCastAll({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 30, Layers::kAll, hits);
  ASSERT_EQ(count, 4);
  const char* order[] = {"Near", "Wall", "Coin", "Far"};
  for (int i = 0; i < count; ++i) EXPECT_EQ(NameOf(hits[i].collider), order[i]) << i;
  for (int i = 1; i < count; ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
  EXPECT_NEAR(hits[0].distance, 1.0f, kSkin);
  EXPECT_NEAR(hits[2].distance, 9.25f, kSkin);

  RaycastHit nearest = Physics::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 30);
  // The single-result cast must agree with the head of the sorted list, including that a trigger
  // counts as a hit.
  EXPECT_EQ(nearest.collider, hits[0].collider);

  // The layer mask filters the list.
  count = Physics::BoxCastAll({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 30, Layers::Bit(kCoinLayer), hits);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(NameOf(hits[0].collider), "Coin");
}

TEST_F(QueryTest, CircleCastAllStartingInsideListsThatShapeFirstAtZero) {
  std::vector<RaycastHit> hits;
  // The circle's centre is inside the wall, which therefore comes first at 0. The coin is met
  // after 9.5 - 5 - 0.25 = 4.25, inside the range of 10.
  ASSERT_EQ(Physics::CircleCastAll({5, 0}, 0.25f, {1, 0}, 10, Layers::kAll, hits), 2);
  EXPECT_EQ(NameOf(hits[0].collider), "Wall");
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, (Vec2{5, 0}));
  EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
  EXPECT_EQ(NameOf(hits[1].collider), "Coin");
  EXPECT_NEAR(hits[1].distance, 4.25f, kSkin);
}

struct OverlapCase {
  const char* label;
  QueryShape shape;  // a zero-size box means a point
  uint32_t mask;
  // Compared as a whole vector, so the order of the names matters too.
  std::vector<std::string> found;
};

// The turned box at 6.6 reaches left to about 5.89 and meets the wall's edge at 6, while unturned
// it stops at 6.1. The circle of radius 1.8 spans 5.95 to 9.55 and just touches both shapes. A
// point exactly on an edge counts as inside.
TEST_F(QueryTest, OverlapTable) {
  const uint32_t all = Layers::kAll;
  const OverlapCase cases[] = {
      {"point inside", QueryShape::Box({5, 0}, {}, 0), all, {"Wall"}},
      {"point on the edge", QueryShape::Box({4, 0}, {}, 0), all, {"Wall"}},
      {"point in the gap", QueryShape::Box({8, 0}, {}, 0), all, {}},
      {"point on a disabled collider", QueryShape::Box({2, 0}, {}, 0), all, {}},
      {"point on an inactive object", QueryShape::Box({3, 0}, {}, 0), all, {}},
      {"box spanning wall and coin", QueryShape::Box({8, 0}, {6, 1}, 0), all, {"Wall", "Coin"}},
      {"box spanning, coins only",
       QueryShape::Box({8, 0}, {6, 1}, 0),
       Layers::Bit(kCoinLayer),
       {"Coin"}},
      {"turned box reaches the wall", QueryShape::Box({6.6f, 0}, {1, 1}, 45), all, {"Wall"}},
      {"unturned box does not", QueryShape::Box({6.6f, 0}, {1, 1}, 0), all, {}},
      {"circle touching both", QueryShape::Circle({7.75f, 0}, 1.8f), all, {"Wall", "Coin"}},
      {"circle in the gap", QueryShape::Circle({7.75f, 0}, 1.0f), all, {}},
  };
  // Shared by all cases, so names left over from an earlier query would make the comparison at the
  // end fail.
  std::vector<Collider*> found;
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Points have no shape kind of their own; a box of zero size selects the point queries.
    bool isPoint = c.shape.kind == QueryShape::Kind::kBox && c.shape.size == Vec2{};
    if (isPoint) {
      Physics::OverlapPointAll(c.shape.center, c.mask, found);
      EXPECT_EQ(NameOf(Physics::OverlapPoint(c.shape.center, c.mask)),
                c.found.empty() ? "-" : c.found[0]);
    } else if (c.shape.kind == QueryShape::Kind::kBox) {
      Physics::OverlapBoxAll(c.shape.center, c.shape.size, c.shape.angleDegrees, c.mask, found);
      // Only whether something was found is checked, since a single-result overlap that meets both
      // shapes could name either one.
      EXPECT_EQ(Physics::OverlapBox(c.shape.center, c.shape.size, c.shape.angleDegrees, c.mask) !=
                    nullptr,
                !c.found.empty());
    } else {
      Physics::OverlapCircleAll(c.shape.center, c.shape.radius, c.mask, found);
      EXPECT_EQ(Physics::OverlapCircle(c.shape.center, c.shape.radius, c.mask) != nullptr,
                !c.found.empty());
    }
    std::vector<std::string> names;
    for (Collider* collider : found) names.push_back(NameOf(collider));
    EXPECT_EQ(names, c.found);
  }
}

TEST_F(QueryTest, TransformsMovedByCodeAreSeenByTheNextQueryWithoutAStep) {
  GameObject& wall = *scene.Find("Wall");
  // The wall now covers y 9 to 11, which leaves the coin as the first shape on y = 0.
  wall.transform().SetPosition({5, 10, 0});
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 100).collider), "Coin");
  EXPECT_EQ(NameOf(Physics::Raycast({0, 10}, {1, 0}, 100).collider), "Wall");

  // A dynamic body too, and through a parent.
  GameObject& holder = scene.CreateObject("Holder");
  GameObject& crate = MakeBox("Crate", {0, 0}, {1, 1}, BodyKind::kDynamic);
  // Attached before the holder moves, so the later move reaches the crate only through its parent;
  // its own position is not set again.
  crate.transform().SetParent(&holder.transform());
  holder.transform().SetPosition({0, -20, 0});
  EXPECT_EQ(NameOf(Physics::OverlapPoint({0, -20})), "Crate");
  EXPECT_EQ(Physics::OverlapPoint({0, 0}), nullptr);

  // Turning by code turns the shape.
  GameObject& bar = MakeBox("Bar", {0, 30}, {4, 0.2f});
  // Querying before the turn makes sure the shape has been in use in its old pose, so the checks
  // after it would expose a stale one. The bar covers x -2 to 2 at first, and y 28 to 32 once
  // turned.
  EXPECT_EQ(NameOf(Physics::OverlapPoint({1.5f, 30})), "Bar");
  bar.transform().SetRotationZ(90);
  EXPECT_EQ(Physics::OverlapPoint({1.5f, 30}), nullptr);
  EXPECT_EQ(NameOf(Physics::OverlapPoint({0, 31.5f})), "Bar");
}

TEST_F(QueryTest, LayerChangesAreReadLive) {
  GameObject& wall = *scene.Find("Wall");
  const uint32_t ground = Layers::Bit(kGroundLayer);
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 100, ground).collider), "Wall");
  // Changed after a query has already found the wall on its old layer, so a mask test using a
  // remembered layer would fail on the next line.
  wall.SetLayer(kMonsterLayer);
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 100, ground));
  EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 100, Layers::Bit(kMonsterLayer)).collider),
            "Wall");
}

struct BoundsCase {
  const char* label;
  Vec2 size;
  Vec2 offset;
  Vec3 scale;
  float rotation;
  Vec2 center;
  // Extent along the world axes after scaling and turning.
  Vec2 boundsSize;
};

// Scale applies to both size and offset: {2, 1} scaled by {2, 3} is {4, 3}, and an offset of 1
// becomes 2. A negative scale flips the offset but leaves the size positive. One flattened axis
// empties the bounds on both axes and leaves the collider without shapes.
TEST_F(QueryTest, BoundsFollowSizeOffsetScaleAndRotation) {
  const BoundsCase cases[] = {
      {"plain", {2, 1}, {0, 0}, {1, 1, 1}, 0, {0, 40}, {2, 1}},
      {"offset", {2, 1}, {1, 0.5f}, {1, 1, 1}, 0, {1, 40.5f}, {2, 1}},
      {"scaled", {2, 1}, {1, 0}, {2, 3, 1}, 0, {2, 40}, {4, 3}},
      {"mirrored offset", {2, 1}, {1, 0}, {-1, 1, 1}, 0, {-1, 40}, {2, 1}},
      {"turned a quarter", {2, 1}, {0, 0}, {1, 1, 1}, 90, {0, 40}, {1, 2}},
      {"flattened to nothing", {2, 1}, {0, 0}, {1, 0, 1}, 0, {0, 40}, {0, 0}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject& object = scene.CreateObject(c.label);
    object.transform().SetPosition({0, 40, 0});
    object.transform().SetLocalScale(c.scale);
    object.transform().SetRotationZ(c.rotation);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(c.size);
    box.SetOffset(c.offset);
    Bounds b = box.bounds();
    EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
    EXPECT_NEAR(b.size.x, c.boundsSize.x, 1e-4f);
    EXPECT_NEAR(b.size.y, c.boundsSize.y, 1e-4f);
    EXPECT_EQ(box.shapeCount(), c.boundsSize.y > 0 ? 1 : 0);
    // Every case builds at (0, 40), so the object is removed at once instead of piling up with the
    // next.
    scene.DestroyImmediate(object);
  }
}

TEST_F(QueryTest, NegativeScaleMirrorsAPolygon) {
  // A wedge pointing right; mirrored it points left.
  GameObject& wedge = scene.CreateObject("Wedge");
  wedge.transform().SetPosition({0, 50, 0});
  wedge.AddComponent<PolygonCollider>().SetPoints({{0, -1}, {3, 0}, {0, 1}});
  EXPECT_EQ(NameOf(Physics::OverlapPoint({2, 50})), "Wedge");
  EXPECT_EQ(Physics::OverlapPoint({-2, 50}), nullptr);
  // Mirroring also reverses the winding of the points, from counter-clockwise to clockwise, and
  // the wedge must still be found.
  wedge.transform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Physics::OverlapPoint({2, 50}), nullptr);
  EXPECT_EQ(NameOf(Physics::OverlapPoint({-2, 50})), "Wedge");
  RaycastHit hit = Physics::Raycast({-10, 50.5f}, {1, 0}, 20);
  EXPECT_EQ(NameOf(hit.collider), "Wedge");
  // The ray runs 0.5 above the wedge's axis, halfway up the slanted edge from (-3, 0) to (0, 1),
  // so it meets the edge at x = -1.5.
  EXPECT_NEAR(hit.point.x, -1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
