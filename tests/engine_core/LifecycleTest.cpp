/*
 * Checks which component hooks the scene calls, and in what order, by comparing a journal of
 * strings with a literal list. Each table row supplies an action that builds objects, switches
 * them and drives frames; the parameterized body hands it a fresh scene and journal, and Recorder
 * components append a line as each hook arrives. The comparison runs while the scene is still
 * alive, so teardown hooks are not in the expected lists. The plain tests after the table cover
 * lookup by type, a component added mid-frame, and fixed steps under scaled and clamped time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine_core/Recorder.h"
#include "tests/support/CaseNames.h"

using engine::GameObject;
using engine::Scene;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

namespace {

// One table row. The action may clear the journal after its set-up, so that the expected list
// holds just what follows, and may push marker lines such as "--activate" to show on which side of
// a call a hook arrived.
struct LifecycleCase {
  const char* name;
  std::function<void(Scene&, Journal&)> act;
  Journal expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
  *os << c.name;
}

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, HooksArriveInOrder) {
  Journal journal;  // outlives the scene, which notes OnDisable/OnDestroy when it goes
  Scene scene;
  GetParam().act(scene, journal);
  EXPECT_EQ(journal, GetParam().expected);
}

const float kFrame = 1.0f / 60.0f;

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Lifecycle,
    ::testing::Values(
        LifecycleCase{"CreatedActive",
                      [](Scene& s, Journal& j) {
                        // The object is active, so Awake and OnEnable run inside AddComponent;
                        // Start waits for the first frame and is not repeated in the second.
                        s.CreateObject("a").AddComponent<Recorder>(j, "a");
                        s.Frame(kFrame);
                        s.Frame(kFrame);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                       "a.LateUpdate"}},
        LifecycleCase{
            "CreatedInactiveWakesOnActivation",
            [](Scene& s, Journal& j) {
              // The third argument creates the object inactive, which holds back even Awake: the
              // frame below leaves no line before the marker.
              GameObject& o = s.CreateObject("a", nullptr, false);
              o.AddComponent<Recorder>(j, "a");
              s.Frame(kFrame);
              j.push_back("--activate");
              o.SetActive(true);
              s.Frame(kFrame);
            },
            {"--activate", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        LifecycleCase{"DeactivatedParentDisablesSubtree",
                      [](Scene& s, Journal& j) {
                        GameObject& parent = s.CreateObject("p");
                        parent.AddComponent<Recorder>(j, "p");
                        // The child is switched on itself, so whatever happens to it below comes
                        // from the parent alone.
                        GameObject& child = s.CreateObject("c", &parent.transform());
                        child.AddComponent<Recorder>(j, "c");
                        s.Frame(kFrame);
                        // Drops the wake-up and first-frame lines, leaving the effects of the two
                        // SetActive calls.
                        j.clear();
                        parent.SetActive(false);
                        s.Frame(kFrame);
                        // The two flags part here: activeInHierarchy takes the ancestors into
                        // account, while activeSelf keeps the child's own switch. That kept switch
                        // is why reactivating the parent brings the child back.
                        j.push_back(child.activeInHierarchy() ? "child active" : "child inactive");
                        j.push_back(child.activeSelf() ? "child self on" : "child self off");
                        parent.SetActive(true);
                      },
                      {"p.OnDisable", "c.OnDisable", "child inactive", "child self on",
                       "p.OnEnable", "c.OnEnable"}},
        LifecycleCase{"ReEnabledComponentGetsOnEnableNotStartAgain",
                      [](Scene& s, Journal& j) {
                        auto& r = s.CreateObject("a").AddComponent<Recorder>(j, "a");
                        s.Frame(kFrame);
                        j.clear();
                        r.SetEnabled(false);
                        // Adds nothing to the journal, since a disabled component gets no Update;
                        // the one Update and LateUpdate expected come from the last frame.
                        s.Frame(kFrame);
                        r.SetEnabled(true);
                        s.Frame(kFrame);
                      },
                      {"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}},
        LifecycleCase{"DisabledComponentStartsWhenFirstEnabled",
                      [](Scene& s, Journal& j) {
                        GameObject& o = s.CreateObject("a", nullptr, false);
                        auto& r = o.AddComponent<Recorder>(j, "a");
                        // Disabled before it ever woke, so no OnDisable is noted. Activating the
                        // object still runs Awake, but OnEnable and Start wait for the component's
                        // own switch.
                        r.SetEnabled(false);
                        o.SetActive(true);
                        s.Frame(kFrame);
                        j.push_back("--enable");
                        r.SetEnabled(true);
                        s.Frame(kFrame);
                      },
                      {"a.Awake", "--enable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        LifecycleCase{
            "ObjectDeactivatingItselfInAwake",
            [](Scene& s, Journal& j) {
              GameObject& o = s.CreateObject("a", nullptr, false);
              // Added first, so it wakes first and switches the object off before "b" has been
              // reached.
              o.AddComponent<Recorder>(j, "a", /*deactivateInAwake=*/true);
              o.AddComponent<Recorder>(j, "b");
              o.SetActive(true);
              s.Frame(kFrame);
              j.push_back(o.activeSelf() ? "active" : "inactive");
              j.push_back("--activate again");
              // Picks up where the first activation broke off: "a" has had its Awake and gets just
              // OnEnable, while "b" gets both. No frame follows, hence no Start.
              o.SetActive(true);
            },
            {"a.Awake", "inactive", "--activate again", "a.OnEnable", "b.Awake", "b.OnEnable"}},
        LifecycleCase{"ActivatingAnActiveObjectDoesNothing",
                      [](Scene& s, Journal& j) {
                        GameObject& o = s.CreateObject("a");
                        o.AddComponent<Recorder>(j, "a");
                        // The object is active from its creation, so neither call may wake or
                        // enable the component a second time.
                        o.SetActive(true);
                        o.SetActive(true);
                      },
                      {"a.Awake", "a.OnEnable"}},
        LifecycleCase{
            "DestroyAtFrameEndDisablesThenDestroys",
            [](Scene& s, Journal& j) {
              GameObject& o = s.CreateObject("a");
              o.AddComponent<Recorder>(j, "a");
              s.CreateObject("c", &o.transform()).AddComponent<Recorder>(j, "c");
              s.Frame(kFrame);
              j.clear();
              // Only requests the removal. The object and its child still get Update and
              // LateUpdate in the coming frame, and the hooks follow at its end: OnDisable for the
              // whole subtree first, then OnDestroy, parent before child in both passes.
              s.Destroy(o);
              j.push_back("--destroy requested");
              s.Frame(kFrame);
              j.push_back(s.Find("a") ? "still found" : "gone");
            },
            {"--destroy requested", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate",
             "a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy", "gone"}},
        LifecycleCase{"ReparentingUnderInactiveParentDisables",
                      [](Scene& s, Journal& j) {
                        GameObject& hidden = s.CreateObject("h", nullptr, false);
                        GameObject& o = s.CreateObject("a");
                        o.AddComponent<Recorder>(j, "a");
                        // The object's own switch is untouched; the inactive ancestor alone causes
                        // OnDisable. Moving back to the root removes that cause, and OnEnable
                        // comes without a second Awake.
                        o.transform().SetParent(&hidden.transform());
                        o.transform().SetParent(nullptr);
                      },
                      {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}}),
    testing_support::CaseName());

TEST(Scene, FindObjectOfTypeSkipsInactiveObjects) {
  Journal journal;  // outlives the scene, which notes OnDisable/OnDestroy when it goes
  Scene scene;
  GameObject& inactive = scene.CreateObject("x", nullptr, false);
  inactive.AddComponent<Recorder>(journal, "x");
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  auto& live = scene.CreateObject("y").AddComponent<Recorder>(journal, "y");
  // The inactive object was created first and still exists, so getting the second one shows that
  // it was passed over.
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &live);
}

TEST(Scene, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    Journal* journal;
    bool done = false;
    void Update() override {
      // Without this guard each later frame would add another Recorder and the second expected
      // list would not hold.
      if (done) return;
      done = true;
      gameObject().AddComponent<Recorder>(*journal, "late");
    }
  };
  Journal journal;  // outlives the scene, which notes OnDisable/OnDestroy when it goes
  Scene scene;
  // The pointer has no initial value and Update dereferences it, so it must be set before the
  // first frame.
  scene.CreateObject("s").AddComponent<Spawner>().journal = &journal;
  scene.Frame(kFrame);
  // Awake and OnEnable run at once, even in the middle of Update, but the newcomer gets neither
  // Start nor LateUpdate in the frame that added it.
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
  scene.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                              "late.LateUpdate"}));
}

TEST(Scene, FixedStepsFollowScaledTimeAndClampedFrames) {
  struct Counter : engine::Component {
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside FixedUpdate, deltaTime reads as the fixed step of 0.02, not as the frame's 1/60.
      seenDelta = engine::Time::deltaTime();
    }
  };
  Scene scene;
  auto& counter = scene.CreateObject("c").AddComponent<Counter>();
  scene.Frame(kFrame);  // starts the component; its first step comes next frame
  counter.steps = 0;
  // 60 frames of 1/60 s make one second, and 1 / 0.02 gives the 50 steps expected below. A frame
  // is shorter than a step, so some frames run none.
  for (int i = 0; i < 60; ++i) scene.Frame(kFrame);  // one second
  EXPECT_EQ(counter.steps, 50);
  EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f);

  // At scale 0 no scaled time builds up and no step falls due, while the unscaled delta goes on
  // measuring the frame.
  engine::Time::SetTimeScale(0);
  counter.steps = 0;
  for (int i = 0; i < 30; ++i) scene.Frame(kFrame);
  EXPECT_EQ(counter.steps, 0);
  EXPECT_GT(engine::Time::unscaledDeltaTime(), 0.0f);

  engine::Time::SetTimeScale(1);
  scene.Frame(5.0f);  // a stall is clamped to a third of a second
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::kMaxFrameTime);
}

}  // namespace
