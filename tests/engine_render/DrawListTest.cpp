/*
 * Checks the order in which renderers are drawn: by layer, then by sortingOrder, then from far to
 * near, with creation order settling ties. The tests create renderers in a scene, call Build and
 * read items(), whose front is drawn first. The list shows a change once Build has run again. The
 * order of the layers is static state shared by the tests of the process, so those that expect a
 * certain order set it themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::SortingLayers;

struct RendererSetup {
  const char* layer;
  int order;
  float z;
};

// One pair of renderers that differ in what the case is about; creation order is fixed, so a case
// expecting false proves that the setup overrules it.
struct OrderCase {
  const char* name;
  /// Created first.
  RendererSetup first;
  /// Created second.
  RendererSetup second;
  /// True when the first-created renderer must be drawn first.
  bool firstDrawnFirst;
};

class DrawOrder : public ::testing::TestWithParam<OrderCase> {
 protected:
  // Runs once before the suite's cases; layers named later in the list are drawn on top.
  static void SetUpTestSuite() { SortingLayers::SetOrder({"Background", "Default", "Front"}); }

  // The returned renderer belongs to the scene, so the reference holds as long as its object does.
  engine::SpriteRenderer& Add(const RendererSetup& setup) {
    auto& object = scene.CreateObject("r");
    object.transform().SetPosition({0, 0, setup.z});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayer(setup.layer);
    renderer.sortingOrder = setup.order;
    return renderer;
  }

  engine::Scene scene;
  // Its items point at renderers the scene owns. Declared after the scene, it is destroyed before
  // it.
  engine::DrawList list;
};

TEST_P(DrawOrder, ListPutsRenderersInOrder) {
  const OrderCase& c = GetParam();
  auto& first = Add(c.first);
  auto& second = Add(c.second);
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 2u);
  // With exactly two items, the one in front settles the order.
  engine::Renderer* expectedFirst = c.firstDrawnFirst ? &first : &second;
  EXPECT_EQ(list.items()[0].renderer, expectedFirst);
}

// The larger z is farther away and is drawn first: FartherFirst has z 1 and 5, so the
// second-created renderer leads. The cases with -100 against 100 and 9 against -9 make sure that
// an order never lifts a renderer out of its layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"AllEqualCreationDecides", {"Default", 0, 0}, {"Default", 0, 0}, true},
        OrderCase{"LaterLayerOnTopDespiteOrder", {"Front", -100, 0}, {"Default", 100, 0}, false},
        OrderCase{"EarlierLayerFirst", {"Background", 50, -5}, {"Default", 0, 5}, true},
        OrderCase{"HigherOrderLater", {"Default", 2, 0}, {"Default", 1, 0}, false},
        OrderCase{"NegativeOrder", {"Default", -1, 0}, {"Default", 0, 0}, true},
        OrderCase{"FartherFirst", {"Default", 0, 1}, {"Default", 0, 5}, false},
        OrderCase{"NearerLater", {"Default", 0, 5}, {"Default", 0, -2}, true},
        OrderCase{"OrderBeatsDepth", {"Default", 1, 10}, {"Default", 0, -10}, false},
        OrderCase{"LayerBeatsDepthAndOrder", {"Default", 9, 10}, {"Background", -9, -10}, false}),
    testing_support::CaseName());

TEST(DrawListMembership, OnlyEnabledRenderersOnActiveObjectsOfTheSceneAreListed) {
  engine::Scene scene;
  auto& shown = scene.CreateObject("shown").AddComponent<engine::SpriteRenderer>();
  auto& disabled = scene.CreateObject("disabled").AddComponent<engine::SpriteRenderer>();
  disabled.SetEnabled(false);
  auto& parent = scene.CreateObject("parent");
  auto& child = scene.CreateObject("child", &parent.transform());
  auto& inactive = child.AddComponent<engine::SpriteRenderer>();
  // Switching off the parent must hide the child's renderer too, though the child and the renderer
  // are themselves still on.
  parent.SetActive(false);

  engine::DrawList list;
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].renderer, &shown);

  disabled.SetEnabled(true);
  parent.SetActive(true);
  list.Build(scene);
  EXPECT_EQ(list.items().size(), 3u);
  // Destroys the object at once and its renderer with it, so the next Build finds two; `inactive`
  // must not be read after this.
  scene.DestroyImmediate(child);
  list.Build(scene);
  EXPECT_EQ(list.items().size(), 2u);
  (void)inactive;
}

TEST(DrawListDepth, DepthIsTheWorldZThroughParents) {
  engine::Scene scene;
  auto& far = scene.CreateObject("far");
  far.transform().SetPosition({0, 0, 10});
  auto& child = scene.CreateObject("child", &far.transform());
  child.transform().SetLocalPosition({0, 0, -4});  // world z 6
  auto& childRenderer = child.AddComponent<engine::SpriteRenderer>();
  auto& middle = scene.CreateObject("middle");
  middle.transform().SetPosition({0, 0, 8});
  auto& middleRenderer = middle.AddComponent<engine::SpriteRenderer>();

  engine::DrawList list;
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 2u);
  // World z 8 is farther than 10 - 4 = 6, so the middle one leads although it was created last.
  EXPECT_EQ(list.items()[0].renderer, &middleRenderer);
  EXPECT_EQ(list.items()[1].renderer, &childRenderer);
}

TEST(DrawListLayers, ReorderingLayersTakesEffectAtOnce) {
  engine::Scene scene;
  auto& a = scene.CreateObject("a").AddComponent<engine::SpriteRenderer>();
  a.SetSortingLayer("ReorderA");
  auto& b = scene.CreateObject("b").AddComponent<engine::SpriteRenderer>();
  b.SetSortingLayer("ReorderB");
  engine::DrawList list;
  // The renderers got their layers before this order was set, so the order must apply to layers
  // already in use.
  SortingLayers::SetOrder({"ReorderA", "ReorderB"});
  list.Build(scene);
  EXPECT_EQ(list.items()[0].renderer, &a);
  SortingLayers::SetOrder({"ReorderB", "ReorderA"});
  list.Build(scene);
  EXPECT_EQ(list.items()[0].renderer, &b);
  // Reordering moves a layer's place but not its id: the renderer still holds the id it was given
  // before both calls.
  EXPECT_EQ(SortingLayers::IdOf("ReorderA"), a.sortingLayer);
  // Looking up an unknown name reports -1.
  EXPECT_EQ(SortingLayers::IdOf("NoSuchLayer"), -1);
}

// One list is reused on purpose: order, depth and the enabled state change while the objects stay
// the same, so Build must not keep an earlier result just because the renderers match.
TEST(DrawListRebuild, ChangesBetweenFramesAreSeenWithTheSameRenderers) {
  engine::Scene scene;
  auto& a = scene.CreateObject("a").AddComponent<engine::SpriteRenderer>();
  auto& b = scene.CreateObject("b").AddComponent<engine::SpriteRenderer>();
  engine::DrawList list;
  list.Build(scene);
  EXPECT_EQ(list.items()[0].renderer, &a);
  a.sortingOrder = 1;
  list.Build(scene);
  EXPECT_EQ(list.items()[0].renderer, &b);
  b.transform().SetPosition({0, 0, -1});  // nearer than a, but a's order still wins
  a.sortingOrder = 0;
  list.Build(scene);
  // The orders are equal again, so depth decides: b at z -1 is nearer and is drawn after a.
  EXPECT_EQ(list.items()[0].renderer, &a);
  a.SetEnabled(false);
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].renderer, &b);
}

// The smaller key is drawn first; the arguments are layer, order and z.
TEST(DrawListKey, ExtremeOrdersAndDepthsKeepTheirPlace) {
  using engine::DrawList;
  // An order below the 16-bit range must stay at the low end. Wrapped to 16 bits, -40000 would
  // become 25536 and jump to the front of its layer.
  EXPECT_LT(DrawList::Key(0, -40000, 0), DrawList::Key(0, -32767, 0));
  // The highest order of one layer must still sort below the lowest of the next.
  EXPECT_LT(DrawList::Key(0, 32767, 0), DrawList::Key(1, -32768, 0));
  EXPECT_LT(DrawList::Key(0, 0, 1e30f), DrawList::Key(0, 0, 1));
  EXPECT_LT(DrawList::Key(0, 0, 0.5f), DrawList::Key(0, 0, -0.5f));
  EXPECT_LT(DrawList::Key(0, 0, -0.5f), DrawList::Key(0, 0, -1e30f));
  // The two zeros differ in their sign bit but are equal depths; different keys would keep
  // creation order from settling the tie.
  EXPECT_EQ(DrawList::Key(0, 0, 0.0f), DrawList::Key(0, 0, -0.0f));
}

TEST(DrawListSorting, ManyRenderersComeOutInNonDecreasingOrder) {
  engine::Scene scene;
  for (int i = 0; i < 500; ++i) {
    auto& object = scene.CreateObject("r");
    // Five depths, seven orders from -3 to 3 and two layers give 70 combinations for 500
    // renderers, so the sort meets many ties.
    object.transform().SetPosition({0, 0, static_cast<float>((i * 7) % 5)});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = (i * 13) % 7 - 3;
    renderer.sortingLayer = (i % 3 == 0) ? SortingLayers::Define("Front") : 0;
  }
  engine::DrawList list;
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 500u);
  for (size_t i = 1; i < list.items().size(); ++i) {
    // Asks whether an item should have come before its predecessor. Asking it this way round lets
    // equal neighbours pass.
    EXPECT_FALSE(engine::DrawList::DrawsBefore(list.items()[i], list.items()[i - 1])) << i;
  }
}

}  // namespace
