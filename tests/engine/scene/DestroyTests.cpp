/*
 * Checks when destroyed objects and components disappear, which callbacks they still get, and what
 * handles to them read afterwards. Destroy waits for the end of the frame or for a delay in scaled
 * time, while DestroyImmediate acts before it returns. Recorder components write their callbacks
 * into the fixture's event list, and Take returns that list and empties it, so a test calls Take
 * before the step it wants to look at. The tests also cover the order within a hierarchy, the
 * destroy token and repeated requests.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/DeathTestStyle.h"

using namespace engine;
using scene_tests::Recorder;
using Events = std::vector<std::string>;

class DestroyTests : public scene_tests::SceneFixture {};

namespace destroy_tests {

// Destroys its own object while its Update is still running.
class DestroysItselfInUpdate : public Component {
public:
    int* updates = nullptr;
    void Update() override {
        // Counted first and in the test's variable, since this component and its pointer are gone
        // after the next call.
        ++*updates;
        DestroyImmediate(GetObject());
    }
};

class ReadsTokenInOnDestroy : public Component {
public:
    // Points to a variable of the test, so the answer can be read after the component is gone.
    bool* cancelledInOnDestroy = nullptr;
    void OnDestroy() override {
        *cancelledInOnDestroy = DestroyCancellationToken().IsCancellationRequested();
    }
};

}  // namespace destroy_tests

TEST_F(DestroyTests, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& object = SceneObject::Create("Object");
    Recorder& a = Record(object, "A");
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> componentRef(a);
    world.Frames(1);
    a.onEvent = [](Recorder& self, const std::string& callback) {
        if (callback == "Update") Destroy(self.GetObject());
    };
    // Drops the events of creation and of the first frame, so the list below starts with the frame
    // that destroys.
    Take();
    bool aliveInLateUpdate = false;
    // The hook looks in the EndOfFrame stage, so the object must outlive even that.
    Scenes().Loop().AddHook(FrameStage::EndOfFrame, 0, [&] { aliveInLateUpdate = objectRef.IsAlive(); });
    world.Frames(1);
    EXPECT_TRUE(aliveInLateUpdate);
    // The LateUpdate still comes although Destroy was called in the Update before it.
    EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef, nullptr);
    EXPECT_EQ(Scenes().ActiveScene().RootCount(), 0);
}

TEST_F(DestroyTests, ChildrenGoWithTheirParentDisabledFirstThenDestroyed) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.GetTransform());
    SceneObject& inactive = SceneObject::Create("Inactive", &root.GetTransform());
    Record(root, "R");
    Record(child, "C");
    Record(inactive, "I");
    inactive.SetActive(false);
    Ref<SceneObject> childRef(child);
    Take();
    DestroyImmediate(root);
    // The inactive child had awoken before it was switched off, so it gets OnDestroy. Its
    // OnDisable came with SetActive(false) and was dropped by Take, so it does not come again.
    EXPECT_EQ(Take(), (Events{"R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy", "I.OnDestroy"}));
    EXPECT_FALSE(childRef);
}

TEST_F(DestroyTests, AComponentThatNeverAwokeGetsNoOnDestroy) {
    SceneObject& object = SceneObject::Create("Object");
    // Has to come before the component is added; on an active object the component would awake at
    // once.
    object.SetActive(false);
    Record(object, "A");
    DestroyImmediate(object);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DestroyTests, DestroyImmediateMakesEveryHandleReadAsNoneAtOnce) {
    SceneObject& object = SceneObject::Create("Object");
    Recorder& a = Record(object, "A");
    Ref<SceneObject> objectRef(object);
    // Handles held through a base type, or to the object's transform, must go dead along with the
    // object's own.
    Ref<Component> asBase(a);
    Ref<Transform> transformRef(object.GetTransform());
    DestroyImmediate(object);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_EQ(transformRef.Get(), nullptr);
    EXPECT_FALSE(objectRef.IsAlive());
    // A new object may reuse the slot; old handles still read as none.
    SceneObject& other = SceneObject::Create("Other");
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(Ref<SceneObject>(other));
}

#if ENGINE_DEVELOPMENT_BUILD
// Get() reads a destroyed target as none; the arrow has nothing to give and stops a development build.
TEST_F(DestroyTests, TheArrowOfARefToADestroyedTargetAsserts) {
    testing_support::UseFreshProcessDeathTests();
    SceneObject& object = SceneObject::Create("Object");
    Ref<SceneObject> ref(object);
    EXPECT_EQ(ref->Name(), "Object");
    DestroyImmediate(object);
    EXPECT_EQ(ref.Get(), nullptr);
    // A death test runs the statement in a child process, so the assertion stops the child and
    // this test goes on.
    EXPECT_DEATH(static_cast<void>(ref->Name()), "A Ref was dereferenced without a live target");
    EXPECT_DEATH(static_cast<void>(*Ref<Transform>()), "A Ref was dereferenced");
}
#endif

TEST_F(DestroyTests, DestroyingAComponentKeepsItsObject) {
    SceneObject& object = SceneObject::Create("Object");
    Recorder& a = Record(object, "A");
    Ref<Recorder> ref(a);
    world.Frames(1);
    Take();
    Destroy(a);
    // The component is only marked so far; it still gets the coming frame's Update and LateUpdate.
    EXPECT_TRUE(ref);
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object.IsAlive());
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The transform cannot be taken away from an object that lives on.
    EXPECT_THROW(DestroyImmediate(object.GetTransform()), InvalidOperationException);
}

TEST_F(DestroyTests, DelayedDestroyWaitsForScaledTime) {
    SceneObject& object = SceneObject::Create("Object");
    Ref<SceneObject> ref(object);
    Destroy(object, 0.5);
    // 0.45 seconds is short of the 0.5 delay, and the 0.1 below brings the total to 0.55.
    world.Seconds(0.45);
    EXPECT_TRUE(ref);
    world.Seconds(0.1);
    EXPECT_FALSE(ref);

    SceneObject& paused = SceneObject::Create("Paused");
    Ref<SceneObject> pausedRef(paused);
    Destroy(paused, 0.1);
    world.Loop().SetTimeScale(0);
    // A whole second passes at scale 0 without using up any of the 0.1 delay.
    world.Seconds(1);
    EXPECT_TRUE(pausedRef);
    world.Loop().SetTimeScale(1);
    world.Seconds(0.2);
    EXPECT_FALSE(pausedRef);
}

TEST_F(DestroyTests, TheDestroyTokenFiresWhenTheObjectIsDestroyed) {
    SceneObject& object = SceneObject::Create("Object");
    // Starts as true, so reading false at the end also proves that OnDestroy ran and wrote it.
    bool cancelledInOnDestroy = true;
    object.AddComponent<destroy_tests::ReadsTokenInOnDestroy>().cancelledInOnDestroy = &cancelledInOnDestroy;
    CancellationToken token = object.DestroyCancellationToken();
    int fired = 0;
    auto registration = token.Register([&fired] { ++fired; });
    Destroy(object);
    EXPECT_FALSE(token.IsCancellationRequested());
    world.Frames(1);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(cancelledInOnDestroy) << "the token fires after OnDestroy";
}

TEST_F(DestroyTests, AnObjectMayDestroyItselfImmediatelyInsideItsOwnUpdate) {
    int updates = 0;
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("Self").AddComponent<destroy_tests::DestroysItselfInUpdate>().updates = &updates;
    }
    world.Frames(2);
    // Each object leaves while the frame's updates are going round, and none of the others may be
    // skipped or called twice. The second frame finds nothing left to update.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Scenes().ActiveScene().RootCount(), 0);
}

TEST_F(DestroyTests, DestroyingTwiceIsHarmless) {
    SceneObject& object = SceneObject::Create("Object");
    Record(object, "A");
    Take();
    Destroy(object);
    // A later request with a longer delay does not postpone the first one. The four seconds below
    // go past its delay to show that it brings no second round of callbacks.
    Destroy(object, 3);
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    world.Seconds(4);
    EXPECT_TRUE(Take().empty());
}
