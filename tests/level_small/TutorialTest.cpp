/*
 * Covers the tutorial hint in two stages: first the text itself, with its line breaks, placing and
 * hiding, then the zones that show it when a body walks in. The zone fixture builds on the text
 * fixture, so all zones of a test drive the same single text object. A test places zones, moves
 * the walker, and lets a few frames pass so that physics can report entering and leaving before
 * the text is checked.
 */
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "level/TextTutorial.h"
#include "level/TutorialBox.h"
#include "tests/level_small/LevelSmallSceneTest.h"

namespace level_small {
namespace {

using engine::GameObject;
using engine::Vec2;

/// `length` letters with spaces at the given positions.
std::string Letters(int length, std::initializer_list<int> spaces) {
  // Positions count from zero and must be below the length. Spaces replace letters, so the length
  // stays as asked: Letters(5, {2}) gives "ab de".
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
  for (int space : spaces) text[static_cast<size_t>(space)] = ' ';
  return text;
}

/// The scene's tutorial text, as the game scene makes it.
class LevelSmallTutorialTest : public LevelSmallSceneTest {
 protected:
  LevelSmallTutorialTest() {
    GameObject& object = scene.CreateObject("TextTutorial");
    view = &object.AddComponent<engine::TextMesh>();
    tutorial = &object.AddComponent<TextTutorial>();
  }

  engine::TextMesh* view = nullptr;
  TextTutorial* tutorial = nullptr;
};

struct WrapCase {
  const char* name;
  std::string content;
  std::string shown;
};

class LevelSmallTutorialWrapTest : public LevelSmallTutorialTest,
                                   public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LevelSmallTutorialWrapTest, BreaksAfterTheFirstSpaceTwentyOrMoreCharactersIntoALine) {
  tutorial->Show(GetParam().content, {0, 0});
  EXPECT_EQ(view->text, GetParam().shown);
}

// A break is added after the space, which is kept. A space at index 19 is too early and one at 20
// is enough; a text without a late enough space stays on one line however long it is. In
// "SecondLine" the first break is at index 21, so the space at 39 counts 18 and stays, while the
// one at 42 counts 21 and breaks.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelSmallTutorialWrapTest,
    ::testing::Values(
        WrapCase{"SpaceAt25", Letters(30, {25}),
                 Letters(30, {25}).substr(0, 26) + "\n" + Letters(30, {25}).substr(26)},
        WrapCase{"OnlySpaceAt10", Letters(30, {10}), Letters(30, {10})},
        WrapCase{"SpaceAt19StaysSpaceAt20Breaks", Letters(30, {19, 20}),
                 Letters(30, {19, 20}).substr(0, 21) + "\n" + Letters(30, {19, 20}).substr(21)},
        WrapCase{"NoSpaces", Letters(60, {}), Letters(60, {})},
        WrapCase{"EndsWithTheSpace", Letters(21, {20}), Letters(21, {20}) + "\n"},
        WrapCase{"Empty", "", ""},
        // The count starts again after a break, the break itself counting as one character:
        // the space 18 characters after the first one stays, the one after "cc" breaks.
        WrapCase{"SecondLine", std::string(20, 'a') + " " + std::string(17, 'b') + " cc d",
                 std::string(20, 'a') + " \n" + std::string(17, 'b') + " cc \nd"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(LevelSmallTutorialTest, HidesItselfWhenCreatedAndShowsAtTheGivenPoint) {
  // No frame has run, so creating the component is enough to hide the object, and it is registered
  // as the instance even while hidden.
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
  EXPECT_EQ(TextTutorial::Instance, tutorial);
  tutorial->Show("hello", {3.5f, -1});
  EXPECT_TRUE(tutorial->gameObject().activeSelf());
  EXPECT_EQ(tutorial->transform().position(), (engine::Vec3{3.5f, -1, 0}));
  tutorial->Hide();
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

/// Tutorial zones from the game's template and a walker with a body that the test moves.
class LevelSmallTutorialZoneTest : public LevelSmallTutorialTest {
 protected:
  LevelSmallTutorialZoneTest() {
    walker = &scene.CreateObject("Walker");
    // Far to the left of every zone the tests place, so the walker starts outside all of them.
    walker->transform().SetPosition({-20, 0, 0});
    auto& body = walker->AddComponent<engine::Rigidbody>();
    // Kinematic, so gravity and contacts do not move the walker and it stays where the test puts
    // it.
    body.SetKinematic(true);
    walker->AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f});
  }

  // Spawns a zone at the scene root with its box centred on the given point. Size and content are
  // set on the instance after the spawn, so this must be done before the walker enters.
  GameObject& Zone(Vec2 centre, Vec2 size, const std::string& content) {
    GameObject* zone = pool.Spawn("HuongDan", nullptr, engine::Vec3{centre, 0});
    zone->GetComponent<engine::BoxCollider>()->SetSize(size);
    zone->GetComponent<TutorialBox>()->Content = content;
    return *zone;
  }
  void WalkTo(Vec2 point) {
    walker->transform().SetPosition({point, 0});
    // Three frames, for physics to notice the new position. The walker jumps there and does not
    // touch what lies between.
    Step(0.05f);
  }

  GameObject* walker = nullptr;
};

TEST_F(LevelSmallTutorialZoneTest, ShowsTheHintOneUnitAboveTheBottomWhileInsideAndHidesOnLeaving) {
  Zone({3, 2}, {2, 4}, "Press jump");
  // Frames pass with the walker still far away, so a zone that showed its hint merely by existing
  // would fail here.
  Step(0.05f);
  EXPECT_FALSE(tutorial->gameObject().activeSelf());

  WalkTo({3, 1});
  EXPECT_TRUE(tutorial->gameObject().activeSelf());
  EXPECT_EQ(view->text, "Press jump");
  // Bottom edge at 2 - 4/2 = 0, one unit above it.
  EXPECT_NEAR(tutorial->transform().position().x, 3, 1e-4f);
  EXPECT_NEAR(tutorial->transform().position().y, 1, 1e-4f);

  // Still inside the box, which spans x 2 to 4 and y 0 to 4: moving about within a zone must not
  // hide the hint.
  WalkTo({3.5f, 2.5f});
  EXPECT_TRUE(tutorial->gameObject().activeSelf());

  WalkTo({10, 1});
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST_F(LevelSmallTutorialZoneTest, ASecondZoneTakesTheTextAndLeavingEitherHidesIt) {
  // The first zone spans x -1 to 1 and the second 0.5 to 2.5. The walker is 0.5 wide, so at -0.5
  // it touches only the first, at 0.75 both, and at 2 only the second.
  Zone({0, 0}, {2, 2}, "first");
  Zone({1.5f, 0}, {2, 3}, "second");
  WalkTo({-0.5f, 0});
  EXPECT_EQ(view->text, "first");
  WalkTo({0.75f, 0});
  EXPECT_EQ(view->text, "second");
  EXPECT_NEAR(tutorial->transform().position().x, 1.5f, 1e-4f);
  // The second zone's bottom edge is at 0 - 3/2 = -1.5, and one unit above it is -0.5.
  EXPECT_NEAR(tutorial->transform().position().y, -0.5f, 1e-4f);
  // Out of the first zone, still inside the second: the text goes all the same.
  WalkTo({2, 0});
  // The walker entered the second zone earlier and has not left it, so no new entry brings the
  // text back.
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

}  // namespace
}  // namespace level_small
