/*
 * Checks when component callbacks run and in which order, from Awake through LateUpdate, and how
 * activation, enabling, reparenting and exceptions change that. Most tests attach labelled
 * recorders that append "label.Callback" strings to a shared log, advance the world by whole
 * frames and compare the log with an exact list. Take() returns the log and empties it, so each
 * comparison covers just what happened since the previous Take(); a bare Take() throws away setup
 * noise. The small component classes serve the tests that count updates or need a component that
 * fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;
using scene_tests::Recorder;
using Events = std::vector<std::string>;

class LifecycleTests : public scene_tests::SceneFixture {};

namespace lifecycle_tests {

// Overrides Update and nothing else, so the tests can tell scheduling by overridden callback from
// scheduling every component.
class OnlyUpdates : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Overrides no callback, so adding one must leave the scheduler's update count unchanged.
class Quiet : public Component {};

// Inherits its Update without declaring one, so detection has to notice overrides made in a base
// class too.
class DerivedFromOnlyUpdates : public OnlyUpdates {};

// Fails in every Update, so the pass has to catch the exception for later components to run.
class Thrower : public Component {
public:
    void Update() override { throw InvalidOperationException("boom"); }
};

}  // namespace lifecycle_tests

TEST_F(LifecycleTests, AwakeAndOnEnableRunWhenAddedStartRunsBeforeTheFirstUpdate) {
    SceneObject& object = SceneObject::Create("Object");
    Record(object, "A");
    // No frame has run yet: adding a component to an active object calls both callbacks before
    // Record returns.
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTests, PerFrameCallbacksRunInCreationOrderAcrossObjects) {
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    // The components are made in the order B, A, C, with B and C on the second object. Ordering by
    // object would give A, B, C, so the expected list can only come from component creation order.
    Record(second, "B");
    Record(first, "A");
    Record(second, "C");
    // The first frame uses up the Start calls, leaving just the per-frame callbacks for the
    // comparison.
    world.Frames(1);
    Take();
    world.Frames(1);
    EXPECT_EQ(Take(),
              (Events{"B.Update", "A.Update", "C.Update", "B.LateUpdate", "A.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTests, AComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    SceneObject& object = SceneObject::Create("Object");
    Recorder& spawner = Record(object, "A");
    world.Frames(1);
    bool added = false;
    spawner.onEvent = [&](Recorder& self, const std::string& callback) {
        // Without the flag, A would add another B in every later Update and the third frame's list
        // would not match.
        if (callback == "Update" && !added) {
            added = true;
            Record(self.GetObject(), "B");
        }
    };
    Take();
    world.Frames(1);
    // B wakes in the middle of A.Update, but gets neither Start nor LateUpdate in the frame that
    // created it.
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTests, StartRunsBeforeTheFirstFixedUpdate) {
    SceneObject& object = SceneObject::Create("Object");
    // FixedUpdate is recorded on request, which keeps it out of the exact lists in the other
    // tests.
    Record(object, "A").recordFixed = true;
    Take();
    world.Loop().RunFrame(0.02);
    const Events frame = Take();
    // The number of fixed steps in the frame is left open, so the test requires two events, checks
    // those by index and then counts Start over the whole frame.
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0], "A.Start");
    EXPECT_EQ(frame[1], "A.FixedUpdate");
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "A.Start"), 1);
}

TEST_F(LifecycleTests, ComponentsOfAnInactiveObjectAwakeOnItsFirstActivation) {
    SceneObject& object = SceneObject::Create("Object");
    // Deactivated before the component is added, so even Awake has to wait.
    object.SetActive(false);
    Record(object, "A");
    world.Frames(1);
    EXPECT_TRUE(Take().empty());
    object.SetActive(true);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
    object.SetActive(false);
    object.SetActive(true);
    // Awake does not repeat on the second activation, and Start is still pending because no frame
    // has run while the object was active.
    EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnEnable"}));
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTests, DeactivationCascadesToTheSubtreeAndActivationRestoresOnlyActiveBranches) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.GetTransform());
    SceneObject& grandchild = SceneObject::Create("Grandchild", &child.GetTransform());
    SceneObject& offBranch = SceneObject::Create("Off", &root.GetTransform());
    Record(root, "R");
    Record(child, "C");
    Record(grandchild, "G");
    Record(offBranch, "O");
    // Switched off by its own flag before the root is, so O has no OnDisable or OnEnable to report
    // when the root changes.
    offBranch.SetActive(false);
    world.Frames(1);
    Take();

    root.SetActive(false);
    EXPECT_EQ(Take(), (Events{"R.OnDisable", "C.OnDisable", "G.OnDisable"}));
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    // ActiveSelf is the object's own flag and survives a parent's deactivation; ActiveInHierarchy
    // also depends on the ancestors.
    EXPECT_TRUE(grandchild.ActiveSelf());
    world.Frames(1);
    EXPECT_TRUE(Take().empty());

    root.SetActive(true);
    // Parents come before their children here as well, and O stays silent because its own flag is
    // still false.
    EXPECT_EQ(Take(), (Events{"R.OnEnable", "C.OnEnable", "G.OnEnable"}));
    EXPECT_FALSE(offBranch.ActiveInHierarchy());
}

TEST_F(LifecycleTests, ADisabledComponentGetsNoCallbacksAndStartsOnlyWhenEnabled) {
    SceneObject& object = SceneObject::Create("Object");
    Recorder& a = Record(object, "A");
    a.SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    // Disabled before its first frame, the component must have its Start postponed, not dropped.
    world.Frames(2);
    EXPECT_TRUE(Take().empty());
    a.SetEnabled(true);
    EXPECT_TRUE(a.IsActiveAndEnabled());
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
    a.SetEnabled(false);
    a.SetEnabled(true);
    world.Frames(1);
    // Start has already run, so enabling again brings back the updates without a second Start.
    EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTests, OnlyComponentsThatOverrideUpdateAreScheduledForIt) {
    SceneObject& object = SceneObject::Create("Object");
    // Counts are compared with this baseline, so whatever was scheduled beforehand does not
    // matter.
    const std::size_t before = Scenes().UpdateCount();
    object.AddComponent<lifecycle_tests::Quiet>();
    auto& updates = object.AddComponent<lifecycle_tests::OnlyUpdates>();
    auto& derived = object.AddComponent<lifecycle_tests::DerivedFromOnlyUpdates>();
    world.Frames(3);
    // Three components were added but the count rises by two, since Quiet has no Update.
    EXPECT_EQ(Scenes().UpdateCount(), before + 2);
    EXPECT_EQ(updates.updates, 3);
    EXPECT_EQ(derived.updates, 3);
    EXPECT_TRUE(HasCallback(ComponentTypeOf<lifecycle_tests::DerivedFromOnlyUpdates>().callbacks,
                            ComponentCallbacks::Update));
    EXPECT_FALSE(
        HasCallback(ComponentTypeOf<lifecycle_tests::OnlyUpdates>().callbacks, ComponentCallbacks::Start));
    updates.SetEnabled(false);
    // Disabling takes the component off the update list at once, with no frame in between.
    EXPECT_EQ(Scenes().UpdateCount(), before + 1);
}

TEST_F(LifecycleTests, AnExceptionInACallbackIsLoggedWithNamesAndTheFrameGoesOn) {
    SceneObject& object = SceneObject::Create("Turret");
    object.AddComponent<lifecycle_tests::Thrower>();
    // Added after the thrower, so its update comes later in the same pass. Two updates and two
    // messages after two frames show that the pass goes on and that the thrower stays scheduled.
    auto& after = object.AddComponent<lifecycle_tests::OnlyUpdates>();
    scene_tests::LogCapture log;
    world.Frames(2);
    EXPECT_EQ(after.updates, 2);
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_NE(log.messages[0].find("Update of 'Turret'"), std::string::npos) << log.messages[0];
    EXPECT_NE(log.messages[0].find("lifecycle_tests::Thrower"), std::string::npos) << log.messages[0];
    EXPECT_NE(log.messages[0].find("boom"), std::string::npos);
    EXPECT_EQ(log.types[0], LogType::Exception);
}

TEST_F(LifecycleTests, EachFailingCallbackIsLoggedOnceAndTheRestOfThePassRunsInOrder) {
    // Failures first, last, back to back and of a type that is no std::exception.
    const std::vector<std::pair<std::string, int>> components = {{"T1", 1}, {"A", 0}, {"T2", 1},
                                                                 {"T3", 2}, {"B", 0}, {"T4", 1}};
    // The number selects the failure: 0 throws nothing, 1 throws an InvalidOperationException and
    // 2 throws a plain int.
    for (const auto& [label, throws] : components) {
        Recorder& recorder = Record(SceneObject::Create(label), label);
        if (throws == 1) {
            recorder.onEvent = [](Recorder&, const std::string& callback) {
                if (callback == "Update" || callback == "LateUpdate") throw InvalidOperationException("boom");
            };
        } else if (throws == 2) {
            recorder.onEvent = [](Recorder&, const std::string& callback) {
                if (callback == "Update" || callback == "LateUpdate") throw 7;
            };
        }
    }
    // The throwers already fail in this frame; the log capture is created afterwards so that those
    // messages are not counted.
    world.Frames(1);
    Take();
    scene_tests::LogCapture log;
    world.Frames(1);
    Events expected;
    for (const char* pass : {"Update", "LateUpdate"}) {
        // Throwing components belong in the list too, because a recorder notes the event before it
        // calls onEvent. Six components in two passes make twelve entries.
        for (const auto& component : components) expected.push_back(component.first + "." + pass);
    }
    EXPECT_EQ(Take(), expected);
    Events logged;
    for (const char* pass : {"Update", "LateUpdate"}) {
        for (const char* thrower : {"T1", "T2", "T3", "T4"}) {
            logged.push_back(std::string("Exception in ") + pass + " of '" + thrower + "'");
        }
    }
    ASSERT_EQ(log.messages.size(), logged.size());
    for (std::size_t i = 0; i < logged.size(); ++i) {
        // rfind with position 0 tests for a prefix, so the rest of the message may vary.
        EXPECT_EQ(log.messages[i].rfind(logged[i], 0), 0u) << log.messages[i];
        EXPECT_EQ(log.types[i], LogType::Exception);
    }
    // Index 2 is T3 in the Update pass, the one that throws an int and therefore has no what()
    // text.
    EXPECT_NE(log.messages[2].find("not a std::exception"), std::string::npos) << log.messages[2];
}

TEST_F(LifecycleTests, DisablingAComponentDuringTheUpdatePassSkipsItThisFrame) {
    SceneObject& object = SceneObject::Create("Object");
    Recorder& a = Record(object, "A");
    Recorder& b = Record(object, "B");
    world.Frames(1);
    a.onEvent = [&b](Recorder&, const std::string& callback) {
        // A sits on the same object, so it switches itself off as well. B loses the Update it was
        // due in this pass, and neither component reaches LateUpdate.
        if (callback == "Update") b.GetObject().SetActive(false);
    };
    Take();
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.Update", "A.OnDisable", "B.OnDisable"}));
}

TEST_F(LifecycleTests, MovingUnderAnInactiveParentDisablesAndMovingOutEnables) {
    SceneObject& inactiveParent = SceneObject::Create("Parent");
    inactiveParent.SetActive(false);
    SceneObject& object = SceneObject::Create("Object");
    Record(object, "A");
    Take();
    object.GetTransform().SetParent(&inactiveParent.GetTransform());
    EXPECT_EQ(Take(), (Events{"A.OnDisable"}));
    EXPECT_FALSE(object.ActiveInHierarchy());
    // A null parent makes the object a root again, so its own active flag decides.
    object.GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Events{"A.OnEnable"}));

    Scene& other = Scenes().CreateScene("Other");
    SceneObject& holder = other.CreateObject("Holder");
    object.GetTransform().SetParent(&holder.GetTransform());
    EXPECT_EQ(&object.GetScene(), &other);
    // The holder is active, so the effective state does not change and the move to another scene
    // triggers no callbacks.
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTests, RefsCompareByTargetAndReadAsNullOnceDead) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    Ref<SceneObject> first(a), again(a), other(b), empty;
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(empty, nullptr);
    // Equal references must hash alike, or unordered containers could not find them.
    EXPECT_EQ(std::hash<Ref<SceneObject>>()(first), std::hash<Ref<SceneObject>>()(again));
    Ref<Component> transform(a.GetTransform());
    // Converting from a reference to the derived type must keep the same identity as one made
    // directly from the component.
    Ref<Component> fromDerived = Ref<Transform>(a.GetTransform());
    EXPECT_EQ(transform, fromDerived);
    DestroyImmediate(a);
    EXPECT_EQ(first, nullptr);
    // Both lost the same target, and they still compare equal after its destruction.
    EXPECT_EQ(first, again);
    EXPECT_FALSE(transform);
}
