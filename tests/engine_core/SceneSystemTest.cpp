#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

using engine::GameObject;
using engine::Scene;

namespace {

const float kFrame = 1.0f / 60.0f;

// Counts the scene's calls: one SampleInput a frame, one OnObjectDestroyed per object.
struct CountingSystem : engine::SceneSystem {
  int frames = 0;
  int destroyedObjects = 0;
  void SampleInput() override { ++frames; }
  void OnObjectDestroyed(GameObject&) override { ++destroyedObjects; }
};

// A system destroyed while its scene goes on is never called again, neither by the frames nor
// by the scene's teardown. The scene would still hold the old system's place, so a new system
// built in the same storage (and never added) would receive those calls.
TEST(SceneSystemLifetime, ASystemDestroyedBeforeItsSceneIsNotCalledAgain) {
  std::optional<Scene> scene(std::in_place);
  scene->CreateObject("survivor");
  std::optional<CountingSystem> slot(std::in_place);
  scene->AddSystem(*slot);
  scene->Frame(kFrame);
  EXPECT_EQ(slot->frames, 1);

  slot.reset();
  slot.emplace();
  scene->Frame(kFrame);
  scene->Destroy(*scene->Find("survivor"));
  scene->Frame(kFrame);
  scene.reset();
  EXPECT_EQ(slot->frames, 0);
  EXPECT_EQ(slot->destroyedObjects, 0);
}

// A scene torn down first lets go of its systems: each still hears the teardown of the objects,
// then can join a new scene, even one built where the old one was.
TEST(SceneSystemLifetime, ASceneDestroyedFirstLetsItsSystemsJoinANewScene) {
  CountingSystem system;
  std::optional<Scene> scene(std::in_place);
  scene->CreateObject("a");
  scene->CreateObject("b");
  scene->AddSystem(system);
  scene.reset();
  EXPECT_EQ(system.destroyedObjects, 2);

  scene.emplace();
  scene->AddSystem(system);
  scene->Frame(kFrame);
  scene->Frame(kFrame);
  EXPECT_EQ(system.frames, 2);
}

// Adding a system twice runs it once a frame; adding it to another scene takes it out of the
// first; removing it from a scene it is no longer in leaves it where it is.
TEST(SceneSystemLifetime, ASystemRunsInOneSceneAtATime) {
  CountingSystem system;
  Scene first;
  Scene second;
  first.AddSystem(system);
  first.AddSystem(system);
  first.Frame(kFrame);
  EXPECT_EQ(system.frames, 1);

  second.AddSystem(system);
  first.Frame(kFrame);
  EXPECT_EQ(system.frames, 1);
  first.RemoveSystem(system);
  second.Frame(kFrame);
  EXPECT_EQ(system.frames, 2);

  second.RemoveSystem(system);
  second.Frame(kFrame);
  EXPECT_EQ(system.frames, 2);
}

}  // namespace
