#include "engine/core/Transform.h"
#include "level/Finish.h"
#include "tests/level_small/LevelSmallSceneTest.h"
#include "tests/support/CaseNames.h"

namespace level_small {
namespace {

using engine::GameObject;

// The flag's resting place at the top of the pole, in the pole's frame.
constexpr engine::Vec3 kFlagTop{-0.3f, 3.2f, 0};

/// The pole as the game scene makes it: created inactive with its flag, then activated once so
/// that it registers, and left where a level builder would place it.
class LevelSmallFinishTest : public LevelSmallSceneTest {
 protected:
  LevelSmallFinishTest() {
    pole = &scene.CreateObject("Finish", nullptr, false);
    GameObject& flagObject = scene.CreateObject("Flag", &pole->transform());
    flagObject.transform().SetLocalPosition(kFlagTop);
    flag = &flagObject.transform();
    finish = &pole->AddComponent<Finish>();
    finish->Flag = flag;
    pole->SetActive(true);
  }

  GameObject* pole = nullptr;
  engine::Transform* flag = nullptr;
  Finish* finish = nullptr;
};

TEST_F(LevelSmallFinishTest, RegistersItselfAndRemembersTheTopOfThePole) {
  EXPECT_EQ(Finish::Instance, finish);
  EXPECT_EQ(finish->FinishTransform, &pole->transform());
  EXPECT_EQ(finish->_normalLocalPositionOfFlag, kFlagTop);
}

struct SlideCase {
  float poleY;
  float heroY;
  /// (heroY - poleY) / 4 world units per second.
  float seconds;
};

class LevelSmallFlagSlideTest : public LevelSmallFinishTest,
                                public ::testing::WithParamInterface<SlideCase> {};

TEST_P(LevelSmallFlagSlideTest, StartsAtTheHerosHeightAndSlidesEvenlyToTheFootOfThePole) {
  const SlideCase& c = GetParam();
  pole->transform().SetPosition({12, c.poleY, 0});
  finish->SetFlagMoveDown(c.heroY);
  float end = c.poleY + 0.8f;
  EXPECT_NEAR(flag->position().y, c.heroY, 1e-5f);
  EXPECT_NEAR(flag->position().x, 12 + kFlagTop.x, 1e-5f);

  Step(c.seconds / 2);
  EXPECT_NEAR(flag->position().y, (c.heroY + end) / 2, 0.02f);
  Step(c.seconds / 2);
  EXPECT_NEAR(flag->position().y, end, 1e-4f);
  Step(0.5f);
  EXPECT_NEAR(flag->position().y, end, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Heights, LevelSmallFlagSlideTest,
                         ::testing::Values(SlideCase{1, 5, 1.0f}, SlideCase{0, 2.8f, 0.7f},
                                           SlideCase{-3, 3, 1.5f}),
                         [](const auto& info) {
                           return testing_support::JoinedName(
                               "pole_", testing_support::TestNameOf(info.param.poleY), "_hero_",
                               testing_support::TestNameOf(info.param.heroY));
                         });

TEST_F(LevelSmallFinishTest, PlacingThePoleAgainPutsTheFlagBackOnTopEvenMidSlide) {
  pole->transform().SetPosition({0, 1, 0});
  finish->SetFlagMoveDown(5);
  Step(0.5f);
  pole->SetActive(false);
  pole->transform().SetPosition({30, -1, 0});
  pole->SetActive(true);
  EXPECT_EQ(flag->localPosition(), kFlagTop);
  // The old slide does not carry on.
  Step(1.0f);
  EXPECT_EQ(flag->localPosition(), kFlagTop);
}

TEST_F(LevelSmallSceneTest, AFlagWiredAfterThePoleAwokeStillReturnsToTheTop) {
  // The other way a scene may wire the pole: created active, the flag set afterwards, hidden
  // until a level places it.
  GameObject& pole = scene.CreateObject("Finish");
  GameObject& flagObject = scene.CreateObject("Flag", &pole.transform());
  flagObject.transform().SetLocalPosition(kFlagTop);
  auto& finish = pole.AddComponent<Finish>();
  finish.Flag = &flagObject.transform();
  pole.SetActive(false);
  pole.transform().SetPosition({20, 0, 0});
  pole.SetActive(true);
  finish.SetFlagMoveDown(4);
  Step(1.0f);
  pole.SetActive(false);
  pole.SetActive(true);
  EXPECT_EQ(flagObject.transform().localPosition(), kFlagTop);
}

TEST_F(LevelSmallFinishTest, ForgetsItselfWhenDestroyed) {
  scene.DestroyImmediate(*pole);
  EXPECT_EQ(Finish::Instance, nullptr);
}

}  // namespace
}  // namespace level_small
