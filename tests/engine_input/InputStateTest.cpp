#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputTestScene.h"

namespace engine {
namespace {

using testing::InputTestScene;

// What Input reports for one key in one frame.
struct KeyView {
  bool held, down, up;
  bool operator==(const KeyView&) const = default;
};

KeyView View(Key key) {
  return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

std::string Describe(const KeyView& v) {
  return std::string(v.held ? "held " : "") + (v.down ? "down " : "") + (v.up ? "up" : "");
}

struct KeyStep {
  std::function<void(VirtualInput&)> before;
  KeyView space;
  KeyView left;
};

// Each step acts between two frames, then checks what the next frame reports for two keys.
TEST(InputKeys, DownHeldAndUpAcrossFrames) {
  const std::vector<KeyStep> steps = {
      {[](VirtualInput&) {}, {false, false, false}, {false, false, false}},
      {[](VirtualInput& in) { in.Press(Key::Space); }, {true, true, false}, {false, false, false}},
      {[](VirtualInput&) {}, {true, false, false}, {false, false, false}},
      {[](VirtualInput& in) { in.Press(Key::Left); }, {true, false, false}, {true, true, false}},
      {[](VirtualInput& in) { in.Release(Key::Space); },
       {false, false, true},
       {true, false, false}},
      {[](VirtualInput&) {}, {false, false, false}, {true, false, false}},
      // A press and release between two frames is still seen: down and up, not held.
      {[](VirtualInput& in) { in.Tap(Key::Space); }, {false, true, true}, {true, false, false}},
      // Released and pressed again between frames: held, and both transitions happened.
      {[](VirtualInput& in) {
         in.Release(Key::Left);
         in.Press(Key::Left);
       },
       {false, false, false},
       {true, true, true}},
      // Pressing a held key again changes nothing.
      {[](VirtualInput& in) { in.Press(Key::Left); }, {false, false, false}, {true, false, false}},
      {[](VirtualInput& in) { in.ReleaseAll(); }, {false, false, false}, {false, false, true}},
  };
  InputTestScene scene;
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].before(scene.input());
    scene.Frame();
    EXPECT_EQ(View(Key::Space), steps[i].space)
        << "step " << i << ": " << Describe(View(Key::Space));
    EXPECT_EQ(View(Key::Left), steps[i].left) << "step " << i << ": " << Describe(View(Key::Left));
  }
}

TEST(InputKeys, StateStaysTheSameForTheWholeFrame) {
  // Input is latched at the start of the frame: acting during the frame shows next frame.
  InputTestScene scene;
  scene.input().Press(Key::P);
  scene.Frame();
  scene.input().Release(Key::P);
  EXPECT_TRUE(Input::GetKey(Key::P));
  EXPECT_TRUE(Input::GetKeyDown(Key::P));
  scene.Frame();
  EXPECT_FALSE(Input::GetKey(Key::P));
  EXPECT_TRUE(Input::GetKeyUp(Key::P));
}

TEST(InputKeys, NamesRoundTripAndUnknownNamesAreRefused) {
  for (size_t i = 0; i < kKeyCount; ++i) {
    Key key = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_FALSE(KeyFromName("left").has_value());
  EXPECT_FALSE(KeyFromName("").has_value());
}

// Two fingers on screen at once, one tapping while the other holds.
TEST(InputPointers, SeveralPointersWithPressHeldAndRelease) {
  InputTestScene scene;
  VirtualInput& in = scene.input();
  in.PointerDown(1, {100, 600});
  scene.Frame();
  ASSERT_EQ(Input::pointers().size(), 1u);
  const Pointer* right = Input::GetPointer(1);
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->pressed && right->held && !right->released);
  EXPECT_EQ(right->position, Vec2(100, 600));

  in.PointerMove(1, {120, 610});
  in.PointerDown(2, {1100, 620});
  scene.Frame();
  ASSERT_EQ(Input::pointers().size(), 2u);
  right = Input::GetPointer(1);
  EXPECT_TRUE(right->held && !right->pressed);
  EXPECT_EQ(right->position, Vec2(120, 610));
  EXPECT_EQ(right->pressPosition, Vec2(100, 600));
  EXPECT_TRUE(Input::GetPointer(2)->pressed);

  in.PointerUp(2, {1105, 625});
  scene.Frame();
  const Pointer* jump = Input::GetPointer(2);
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(jump->released && !jump->held);
  EXPECT_EQ(jump->position, Vec2(1105, 625));
  EXPECT_TRUE(Input::GetPointer(1)->held);

  // A released pointer is gone the frame after.
  scene.Frame();
  EXPECT_EQ(Input::GetPointer(2), nullptr);
  EXPECT_EQ(Input::pointers().size(), 1u);
}

TEST(InputPointers, QuickTapBetweenFramesIsPressedAndReleased) {
  InputTestScene scene;
  scene.input().PointerDown(0, {10, 20});
  scene.input().PointerUp(0, {12, 22});
  scene.Frame();
  const Pointer* mouse = Input::GetPointer(0);
  ASSERT_NE(mouse, nullptr);
  EXPECT_TRUE(mouse->pressed && mouse->released && !mouse->held);
  EXPECT_EQ(mouse->pressPosition, Vec2(10, 20));
  EXPECT_EQ(Input::pointerEvents().size(), 2u);
}

TEST(InputPointers, StrayMovesAndReleasesAreIgnored) {
  InputTestScene scene;
  scene.input().PointerMove(3, {1, 1});
  scene.input().PointerUp(4, {1, 1});
  scene.Frame();
  EXPECT_TRUE(Input::pointers().empty());
  // The events themselves are still reported in order, as they happened.
  EXPECT_EQ(Input::pointerEvents().size(), 2u);
}

}  // namespace
}  // namespace engine
