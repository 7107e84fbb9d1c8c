/*
 * Checks how the background's layer offsets follow the camera, how one layer group is shown at a
 * time, and how a separately scrolled picture drifts with game time. The background fixture builds
 * a camera, then the background on it, and runs one zero-time frame before a test body starts.
 * Tests take a snapshot of the offsets, move the camera or change a setting, call the controller's
 * update by hand, and compare the difference. Offsets are compared modulo one picture width, so
 * expected values may run below 0 or above 1.
 */
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ScrollingBackground.h"
#include "level/AutoScrollMaterial.h"
#include "level/BackgroundController.h"
#include "scene/BackgroundScene.h"
#include "tests/level_small/LevelSmallSceneTest.h"
#include "tests/support/CaseNames.h"

namespace level_small {
namespace {

using engine::GameObject;
using engine::ScrollingBackground;

/// Offsets wrap at one picture width: compare them on the circle.
void ExpectOffset(float actual, float expected) {
  float apart = std::fabs(actual - expected);
  // Takes away the nearest whole number of widths, leaving a distance from -0.5 up to 0.5. For an
  // actual 0.99 and an expected 0.01, 0.98 becomes 0.98 - floor(1.48) = -0.02, the short way
  // round. A difference of exactly one full turn therefore counts as equal.
  apart -= std::floor(apart + 0.5f);
  EXPECT_NEAR(apart, 0.0f, 1e-4f) << "offset " << actual << ", expected " << expected;
}

/// The game's background under the game's camera, its Start done in a frame of no time.
class LevelSmallBackgroundTest : public LevelSmallSceneTest {
 protected:
  LevelSmallBackgroundTest() {
    GameObject& cameraObject = scene.CreateObject("GameCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    // The camera has to exist first because the background is built on it, and the controller's
    // Instance is read only after the build.
    BuildBackground(scene, *camera);
    controller = BackgroundController::Instance;
    scene.Frame(0);
  }

  ScrollingBackground* Layer(int group, int layer) const {
    return controller->Layers.at(group).MeshLayers.at(layer);
  }
  // Returns the values by copy, so a snapshot taken before a move stays unchanged while the layers
  // scroll.
  std::vector<float> Offsets(int group) const {
    std::vector<float> out;
    for (ScrollingBackground* layer : controller->Layers.at(group).MeshLayers) {
      out.push_back(layer->offset);
    }
    return out;
  }
  std::vector<float> VerticalOffsets(int group) const {
    std::vector<float> out;
    for (ScrollingBackground* layer : controller->Layers.at(group).MeshLayers) {
      out.push_back(layer->verticalOffset);
    }
    return out;
  }
  // Splits the travel evenly and updates after each part, so the controller sees every
  // intermediate position. The steps must be at least 1 for the camera to move at all; a negative
  // dx moves it left.
  void MoveCameraBy(float dx, int steps) {
    for (int i = 0; i < steps; ++i) {
      engine::Vec3 p = camera->transform().position();
      camera->transform().SetPosition({p.x + dx / steps, p.y, p.z});
      controller->UpdatePosition();
    }
  }
  std::vector<bool> ShownGroups() const {
    std::vector<bool> shown;
    for (GameObject* group : controller->Groups) shown.push_back(group->activeSelf());
    return shown;
  }

  // Neither pointer is owned here: the camera component belongs to its scene object, and the
  // controller is reached through its Instance.
  engine::Camera* camera = nullptr;
  BackgroundController* controller = nullptr;
};

TEST_F(LevelSmallBackgroundTest, StartsWithGroupZeroShownAndThreeLayersPerGroup) {
  // A null controller or a wrong group count ends the test here, because the checks below
  // dereference the one and index by the other.
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(ShownGroups(), (std::vector<bool>{true, false, false, false}));
  ASSERT_EQ(controller->Layers.size(), 4u);
  for (const LayerInfor& group : controller->Layers) {
    ASSERT_EQ(group.MeshLayers.size(), 3u);
    for (ScrollingBackground* layer : group.MeshLayers) EXPECT_NE(layer, nullptr);
  }
  EXPECT_EQ(controller->CamTransform, &camera->transform());
}

// Ten units at 0.015 and 0.035 per unit give the 0.15 and 0.35 expected of layers 1 and 2, while
// layer 0 stays put. The way back must undo the scroll, and it also returns the camera to its
// starting place for the next step count.
TEST_F(LevelSmallBackgroundTest, ScrollsByCameraTravelWhateverTheNumberOfSteps) {
  for (int steps : {1, 10, 37}) {
    SCOPED_TRACE(steps);
    std::vector<float> before = Offsets(0);
    MoveCameraBy(10, steps);
    ExpectOffset(Layer(0, 0)->offset, before[0]);
    ExpectOffset(Layer(0, 1)->offset, before[1] + 0.15f);
    ExpectOffset(Layer(0, 2)->offset, before[2] + 0.35f);
    MoveCameraBy(-10, steps);
    ExpectOffset(Layer(0, 1)->offset, before[1]);
    ExpectOffset(Layer(0, 2)->offset, before[2]);
  }
}

TEST_F(LevelSmallBackgroundTest, VerticalCameraMovesDoNotScroll) {
  std::vector<float> before = Offsets(0);
  std::vector<float> beforeUp = VerticalOffsets(0);
  engine::Vec3 p = camera->transform().position();
  camera->transform().SetPosition({p.x, p.y + 4, p.z});
  controller->UpdatePosition();
  for (int layer = 0; layer < 3; ++layer) {
    ExpectOffset(Layer(0, layer)->offset, before[layer]);
    ExpectOffset(Layer(0, layer)->verticalOffset, beforeUp[layer]);
  }
}

// With a vertical step configured, layers 1 and 2 move by half of it at every update, whatever
// the camera does, on top of their sideways parallax; layer 0 and hidden groups stay put.
TEST_F(LevelSmallBackgroundTest, TheVerticalStepMovesTheNearLayersAtEveryUpdate) {
  struct Frame {
    float dx, dy;
    // Offsets of layers 1 and 2 after the frame, counted from the start.
    float middleX, nearX, middleY, nearY;
  };
  // A step of 0.02: 0.01 per update on both layers. Per unit of travel to the right, the middle
  // layer scrolls 0.015 and the near one 0.035.
  const Frame frames[] = {
      {1, 0, 0.015f, 0.035f, 0.01f, 0.01f}, {0, 0, 0.015f, 0.035f, 0.02f, 0.02f},
      {2, 0, 0.045f, 0.105f, 0.03f, 0.03f}, {-1, 0, 0.03f, 0.07f, 0.04f, 0.04f},
      {0, 3, 0.03f, 0.07f, 0.05f, 0.05f},   {0, -3, 0.03f, 0.07f, 0.06f, 0.06f},
      {-2, 1, 0.0f, 0.0f, 0.07f, 0.07f},
  };
  // Set before the snapshots, which is harmless to them because no update runs in between.
  controller->MoveSpeed.y = 0.02f;
  std::vector<float> startX = Offsets(0);
  std::vector<float> startY = VerticalOffsets(0);
  std::vector<float> hiddenY = VerticalOffsets(1);
  int number = 0;
  // The expected offsets are running totals, not per-frame changes. By the third row the camera
  // has gone 1 + 0 + 2 = 3 units right, so the middle layer is at 3 * 0.015 = 0.045, and three
  // updates have lifted it by 3 * 0.01 = 0.03.
  for (const Frame& frame : frames) {
    SCOPED_TRACE("frame " + std::to_string(++number));
    engine::Vec3 p = camera->transform().position();
    camera->transform().SetPosition({p.x + frame.dx, p.y + frame.dy, p.z});
    controller->UpdatePosition();
    ExpectOffset(Layer(0, 1)->offset, startX[1] + frame.middleX);
    ExpectOffset(Layer(0, 2)->offset, startX[2] + frame.nearX);
    ExpectOffset(Layer(0, 1)->verticalOffset, startY[1] + frame.middleY);
    ExpectOffset(Layer(0, 2)->verticalOffset, startY[2] + frame.nearY);
    ExpectOffset(Layer(0, 0)->offset, startX[0]);
    ExpectOffset(Layer(0, 0)->verticalOffset, startY[0]);
  }
  EXPECT_FLOAT_EQ(controller->MoveSpeed.y, 0.02f) << "the code never changes the step's y";
  // Group 1 is hidden throughout, so seven updates must leave its layers where they were.
  for (int layer = 0; layer < 3; ++layer) {
    ExpectOffset(Layer(1, layer)->verticalOffset, hiddenY[layer]);
  }
}

// A downward step wraps below zero onto the picture's top.
TEST_F(LevelSmallBackgroundTest, ANegativeVerticalStepWrapsAround) {
  controller->MoveSpeed.y = -0.5f;
  std::vector<float> startY = VerticalOffsets(0);
  // Half of -0.5 is applied per update, so the fourth reaches -1.0, a full turn back to the start,
  // and the fifth goes on to -1.25, which compares equal to -0.25.
  for (int update = 1; update <= 5; ++update) {
    controller->UpdatePosition();
    ExpectOffset(Layer(0, 2)->verticalOffset, startY[2] - 0.25f * static_cast<float>(update));
  }
}

// The group indices to ask for in order, and the visibility expected of the four groups
// afterwards. The calls must not be empty, since the test reads the last one.
struct SwitchCase {
  std::vector<int> calls;
  std::vector<bool> shown;
};

class LevelSmallBackgroundSwitchTest : public LevelSmallBackgroundTest,
                                       public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LevelSmallBackgroundSwitchTest, ShowsOnlyTheLastGroupAskedFor) {
  for (int index : GetParam().calls) controller->UpdateBackground(index);
  EXPECT_EQ(ShownGroups(), GetParam().shown);
  EXPECT_EQ(controller->layerIndex, GetParam().calls.back());
}

// The cases include asking twice for the same group, which must leave it shown, and going back to
// a lower index.
INSTANTIATE_TEST_SUITE_P(Calls, LevelSmallBackgroundSwitchTest,
                         ::testing::Values(SwitchCase{{0, 2}, {false, false, true, false}},
                                           SwitchCase{{0, 0}, {true, false, false, false}},
                                           SwitchCase{{2, 2}, {false, false, true, false}},
                                           SwitchCase{{3, 1}, {false, true, false, false}},
                                           SwitchCase{{1, 2, 3, 0}, {true, false, false, false}}),
                         [](const auto& info) {
                           std::string name = "groups";
                           // The whole call sequence goes into the name because GoogleTest needs a
                           // distinct name for each case of a suite.
                           for (int group : info.param.calls)
                             name += testing_support::JoinedName("_", std::to_string(group));
                           return name;
                         });

TEST_F(LevelSmallBackgroundTest, OnlyTheShownGroupScrolls) {
  // The switch comes before both snapshots, so group 0 is already hidden when its offsets are
  // taken and only the camera move can change them.
  controller->UpdateBackground(2);
  std::vector<float> hidden = Offsets(0);
  std::vector<float> shown = Offsets(2);
  MoveCameraBy(10, 1);
  ExpectOffset(Layer(2, 2)->offset, shown[2] + 0.35f);
  ExpectOffset(Layer(0, 2)->offset, hidden[2]);
  ExpectOffset(Layer(0, 1)->offset, hidden[1]);
}

// The seconds are counted before scaling; the test multiplies them by the time scale to get the
// expected drift.
struct DriftCase {
  float timeScale;
  float seconds;
};

class LevelSmallAutoScrollTest : public LevelSmallSceneTest,
                                 public ::testing::WithParamInterface<DriftCase> {};

TEST_P(LevelSmallAutoScrollTest, ScrollsBySpeedTimesGameTime) {
  GameObject& object = scene.CreateObject("Clouds");
  auto& picture = object.AddComponent<ScrollingBackground>();
  auto& drift = object.AddComponent<AutoScrollMaterial>();
  drift.Render = &picture;
  drift.Speed = {0.1f, -0.04f};
  engine::Time::SetTimeScale(GetParam().timeScale);
  Step(GetParam().seconds);
  ExpectOffset(picture.offset, 0.1f * GetParam().seconds * GetParam().timeScale);
  ExpectOffset(picture.verticalOffset, -0.04f * GetParam().seconds * GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(Times, LevelSmallAutoScrollTest,
                         ::testing::Values(DriftCase{1, 1}, DriftCase{1, 2.5f}, DriftCase{0.5f, 2},
                                           DriftCase{0, 1}),
                         [](const auto& info) {
                           return testing_support::JoinedName(
                               "scale_", testing_support::TestNameOf(info.param.timeScale), "_for_",
                               testing_support::TestNameOf(info.param.seconds), "s");
                         });

}  // namespace
}  // namespace level_small
