/*
 * Checks the transform hierarchy with poses small enough to work out by hand: composing local
 * values into world ones, changing parents, sibling order and lookup by path. The last tests cover
 * the version number that reveals a moved ancestor, and the refusal of a cycle.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using engine::Scene;
using engine::Vec3;

namespace {

// Compares with a tolerance, since rotation brings rounding errors that exact equality would
// reject.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesThroughTheParentChain) {
  Scene scene;
  auto& parent = scene.CreateObject("p").transform();
  auto& child = scene.CreateObject("c", &parent).transform();
  parent.SetLocalPosition({10, 0, 1});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  child.SetLocalPosition({1, 0, 2});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
  // 2) and moves by (10, 0) to (10, 2). The depth is 1 + 2 = 3.
  ExpectNear(child.position(), {10, 2, 3});
  EXPECT_NEAR(child.rotationZ(), 90, 1e-4f);
  ExpectNear(child.lossyScale(), {2, 2, 1});
}

TEST(Transform, NegativeScaleMirrorsChildren) {
  Scene scene;
  auto& parent = scene.CreateObject("p").transform();
  auto& child = scene.CreateObject("c", &parent).transform();
  child.SetLocalPosition({1, 1, 0});
  parent.SetLocalScale({-1, 1, 1});
  ExpectNear(child.position(), {-1, 1, 0});
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
  Scene scene;
  auto& a = scene.CreateObject("a").transform();
  auto& b = scene.CreateObject("b").transform();
  auto& item = scene.CreateObject("item").transform();
  a.SetLocalPosition({5, 5, 0});
  b.SetLocalPosition({-3, 2, 0});
  b.SetLocalScale({2, 2, 1});
  // With false the local values stay and the world pose follows the new parent; with true, below,
  // it is the other way round.
  item.SetParent(&a, false);
  item.SetLocalPosition({1, 0, 0});
  ExpectNear(item.position(), {6, 5, 0});

  item.SetParent(&b, true);
  ExpectNear(item.position(), {6, 5, 0});
  // The world position (6, 5) seen from a parent at (-3, 2) with scale 2: (6 + 3) / 2 = 4.5 and (5
  // - 2) / 2 = 1.5.
  ExpectNear(item.localPosition(), {4.5f, 1.5f, 0});
  ExpectNear(item.lossyScale(), {1, 1, 1});

  item.SetParent(&a, false);
  // The local (4.5, 1.5) is kept and added to (5, 5), so this time the item moves in the world.
  ExpectNear(item.position(), {9.5f, 6.5f, 0});
}

TEST(Transform, SetPositionUnderAParentIsWorldSpace) {
  Scene scene;
  auto& parent = scene.CreateObject("p").transform();
  auto& child = scene.CreateObject("c", &parent).transform();
  parent.SetLocalPosition({2, 3, 0});
  parent.SetLocalEulerAngles({0, 0, 45});
  child.SetPosition({0, 0, 0});
  ExpectNear(child.position(), {0, 0, 0});
  // Takes the stored local position back through the parent, which shows that it was converted and
  // not simply set to zero.
  Vec3 back = Vec3(parent.TransformPoint(child.localPosition().xy()), 0);
  ExpectNear(back, {0, 0, 0});
}

TEST(Transform, SiblingOrderAndFind) {
  Scene scene;
  auto& root = scene.CreateObject("root").transform();
  auto& first = scene.CreateObject("first", &root).transform();
  auto& second = scene.CreateObject("second", &root).transform();
  scene.CreateObject("leaf", &second);
  EXPECT_EQ(first.GetSiblingIndex(), 0);
  first.SetAsLastSibling();
  EXPECT_EQ(root.GetChild(0), &second);
  EXPECT_EQ(root.GetChild(1), &first);
  // A slash steps down one level, so this finds a grandchild.
  EXPECT_EQ(root.Find("second/leaf")->gameObject().name(), "leaf");
  EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST(Transform, VersionChangesForMovedDescendants) {
  Scene scene;
  auto& parent = scene.CreateObject("p").transform();
  auto& child = scene.CreateObject("c", &parent).transform();
  (void)child.position();
  uint32_t seen = child.worldVersion();
  (void)child.position();
  EXPECT_EQ(child.worldVersion(), seen) << "reading does not count as a move";
  // Moves just the parent; the child's version must change although nobody set anything on the
  // child.
  parent.SetLocalPosition({1, 0, 0});
  EXPECT_NE(child.worldVersion(), seen);
}

TEST(Transform, ParentingUnderOwnDescendantIsRefused) {
  Scene scene;
  auto& parent = scene.CreateObject("p").transform();
  auto& child = scene.CreateObject("c", &parent).transform();
  // Would close a loop in the hierarchy. The call leaves both links as they were.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

}  // namespace
