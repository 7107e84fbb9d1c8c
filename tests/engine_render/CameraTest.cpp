/*
 * Checks how world units map to view pixels and back, which camera counts as the main one, and
 * which rectangle a 16:9 view gets in an output of a given size. The mapping and letterbox tests
 * run once for each row of their tables. The component tests build a scene of their own and ask
 * the camera directly, without running a frame, so its answers must come from its transform and
 * the view size last given to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Letterbox.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::Vec2;

struct MappingCase {
  const char* name;
  Vec2 center;
  float halfHeight;
  Vec2 viewSize;
  Vec2 world;
  Vec2 screen;
};

class CameraMapping : public ::testing::TestWithParam<MappingCase> {};

// World y points up and screen y down, and pixels per unit are the view's height over twice
// halfHeight. For SmallView that is 90 / 9 = 10, so the world origin, 2 units right of and above
// the centre, lands at 80 + 20 and 45 - 20.
TEST_P(CameraMapping, WorldToScreenAndBack) {
  const MappingCase& c = GetParam();
  engine::CameraView view{c.center, c.halfHeight, c.viewSize};
  Vec2 screen = view.WorldToScreen(c.world);
  EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
  Vec2 back = view.ScreenToWorld(screen);
  EXPECT_NEAR(back.x, c.world.x, 1e-4f);
  EXPECT_NEAR(back.y, c.world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMapping,
    ::testing::Values(
        MappingCase{"CenterIsMiddle", {0, 0}, 5, {1280, 720}, {0, 0}, {640, 360}},
        MappingCase{"TopEdge", {0, 0}, 5, {1280, 720}, {0, 5}, {640, 0}},
        MappingCase{"BottomRightCorner", {0, 0}, 5, {1280, 720}, {8.888889f, -5}, {1280, 720}},
        MappingCase{"MovedCamera", {10, 3}, 5, {1280, 720}, {11, 3}, {712, 360}},
        MappingCase{"ZoomedIn", {0, 0}, 2.5f, {1280, 720}, {1, 1}, {784, 216}},
        MappingCase{"SmallView", {-2, -2}, 4.5f, {160, 90}, {0, 0}, {100, 25}}),
    testing_support::CaseName());

// The 400-pixel height over 8 units gives 50 pixels per unit and a half width of 8. The top-left
// pixel is therefore at 3 - 8 = -5 and 2 + 4 = 6; the camera's z of -10 plays no part.
TEST(CameraComponent, FollowsItsTransformAndTheLastViewSize) {
  engine::Scene scene;
  auto& object = scene.CreateObject("Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.halfHeight = 4;
  object.transform().SetPosition({3, 2, -10});
  camera.SetViewSize({800, 400});
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  EXPECT_FLOAT_EQ(camera.view().halfWidth(), 8.0f);
  Vec2 screen = camera.WorldToScreen({3, 2});
  EXPECT_FLOAT_EQ(screen.x, 400);
  EXPECT_FLOAT_EQ(screen.y, 200);
  Vec2 world = camera.ScreenToWorld({0, 0});
  EXPECT_FLOAT_EQ(world.x, -5);
  EXPECT_FLOAT_EQ(world.y, 6);
}

// An inactive object and a disabled component both take a camera out of the choice. The first
// check needs that no enabled camera is left over from an earlier test, as main() is asked without
// a scene.
TEST(CameraComponent, MainIsTheFirstEnabledCameraOfTheScene) {
  engine::Scene scene;
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto& first = scene.CreateObject("A").AddComponent<engine::Camera>();
  auto& second = scene.CreateObject("B").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::main(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

struct LetterboxCase {
  const char* name;
  int outputW, outputH;
  engine::ScreenRect view;
};

class LetterboxMath : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxMath, LargestCentredSixteenByNine) {
  const LetterboxCase& c = GetParam();
  EXPECT_EQ(engine::LetterboxView(c.outputW, c.outputH), c.view);
}

// Spare pixels are split evenly, so Wide starts at (2000 - 1280) / 2 = 360. Halves are cut off:
// Square has 562.5 rows, keeps 562 and starts at 219. OddPixels keeps its full height although
// 1281 * 9 / 16 is just 720.56, so no one-pixel bar appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterboxMath,
    ::testing::Values(LetterboxCase{"Exact", 1280, 720, {0, 0, 1280, 720}},
                      LetterboxCase{"ExactLarger", 1920, 1080, {0, 0, 1920, 1080}},
                      LetterboxCase{"Wide", 2000, 720, {360, 0, 1280, 720}},
                      LetterboxCase{"Tall", 1280, 1000, {0, 140, 1280, 720}},
                      LetterboxCase{"Square", 1000, 1000, {0, 219, 1000, 562}},
                      LetterboxCase{"OddPixels", 1281, 721, {0, 0, 1281, 721}},
                      LetterboxCase{"PhonePortrait", 1080, 2340, {0, 866, 1080, 607}},
                      LetterboxCase{"Empty", 0, 720, {0, 0, 0, 0}}),
    testing_support::CaseName());

}  // namespace
