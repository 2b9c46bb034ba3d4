/*
 * Tests the small scene components one by one: each test puts them on objects in a headless world,
 * steps a chosen number of frames and checks transforms, liveness, logs or callbacks. A frame
 * lasts 1/60 s, so the frame counts are picked to fall just before or just after a configured
 * time. Components that read their fields on being enabled are set up on an inactive object, which
 * is then activated. Tests that need a pool build a container for it, which the fixture keeps for
 * the rest of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Utils/ActivateAfterScript.h"
#include "game/Utils/AnimatorListener.h"
#include "game/Utils/CameraShake.h"
#include "game/Utils/DestroyAfterScript.h"
#include "game/Utils/DestroyIfProductionBuild.h"
#include "game/Utils/Float.h"
#include "game/Utils/ObjectRotator.h"
#include "game/Utils/ObjectSpawnByAnimation.h"
#include "game/Utils/Rotate.h"
#include "game/Utils/RotateUI.h"
#include "game/Utils/StartCameraShake.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/game/Utils/Support/PoolScope.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/HeadlessWorld.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace scene_components_tests {

// Angles of two rotations agree within a small tolerance (as a rotation of the forward axis).
inline void ExpectSameFacing(const engine::Quaternion& a, const engine::Quaternion& b) {
    // Two axes are needed, since a roll about forward leaves forward itself unchanged. Comparing
    // turned axes also accepts q and -q, which are the same rotation with different components.
    const Vector3 fa = a * engine::Axis::Forward, fb = b * engine::Axis::Forward;
    const Vector3 ua = a * engine::Axis::Up, ub = b * engine::Axis::Up;
    EXPECT_NEAR(glm::length(fa - fb), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(ua - ub), 0.0f, 1e-4f);
}

}  // namespace scene_components_tests

class SceneComponentsTests : public testing::Test {
protected:
    SceneComponentsTests() { engine::Log::SetConsoleEnabled(false); }
    ~SceneComponentsTests() override { engine::Log::SetConsoleEnabled(true); }

    SceneObject& Object(const std::string& name = "Object") { return SceneObject::Create(name); }
    // A scope with a pool, as scene scopes have one.
    game::ObjectPool& MakePool() {
        // The fixture owns the container, which keeps the returned pool usable after this call. A
        // second call replaces the container, so a pool reference from an earlier call must not be
        // used after it.
        container = game::test::BuildPoolScope(templates);
        return container->Resolve<game::ObjectPool>();
    }

    // An inactive object: components added to it are configured before they are enabled.
    SceneObject& Inactive(const std::string& name = "Object") {
        SceneObject& object = SceneObject::Create(name);
        // Deactivating before any component is added leaves time to fill in the fields; the caller
        // has to activate the object itself.
        object.SetActive(false);
        return object;
    }

    testing_support::HeadlessWorld world;
    game::test::TemplateProvider templates;
    std::unique_ptr<engine::Container> container;
};

TEST_F(SceneComponentsTests, ObjectRotatorFacesAgainstItsOffsetInTheGroundPlane) {
    SceneObject& still = Object();
    still.GetTransform().SetRotation(engine::Euler(10, 20, 30));
    // An offset of (0, 5, 0) has no part in the ground plane and so gives no direction; the
    // rotation set above must survive.
    still.AddComponent<game::ObjectRotator>()._disatnce = {0, 5, 0};
    SceneObject& turned = Object();
    turned.GetTransform().SetPosition({3, 1, -2});
    // The height of 7 is dropped and the rest negated, so (1, 7, 0) gives the forward (-1, 0, 0).
    // The object's own position has no influence.
    turned.AddComponent<game::ObjectRotator>()._disatnce = {1, 7, 0};
    world.Frames(1);
    scene_components_tests::ExpectSameFacing(still.GetTransform().Rotation(), engine::Euler(10, 20, 30));
    const Vector3 forward = turned.GetTransform().Forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

TEST_F(SceneComponentsTests, RotateSpinsAboutOneOwnAxisAndACombinationSpinsNothing) {
    SceneObject& spinner = Object();
    spinner.AddComponent<game::Rotate>();
    SceneObject& both = Object();
    // The value 3 is not a single axis but a combination of flags, and the component is expected
    // to leave the rotation alone.
    both.AddComponent<game::Rotate>()._axis = static_cast<game::AxisFlags>(3);
    SceneObject& roll = Object();
    auto& rollRotate = roll.AddComponent<game::Rotate>();
    rollRotate._axis = game::AxisFlags::Z;
    rollRotate._rotationSpeed = -90;
    world.Seconds(1);
    // The expected angles come from the engine's own clock rather than from the nominal second, so
    // they match the frames that really ran. The untouched spinner shows the defaults: 50 degrees
    // per second about Y.
    const double elapsed = engine::Time::TimeSinceStart();
    scene_components_tests::ExpectSameFacing(spinner.GetTransform().Rotation(),
                                             engine::Euler(0, static_cast<float>(50 * elapsed), 0));
    scene_components_tests::ExpectSameFacing(both.GetTransform().Rotation(), engine::Quaternion(1, 0, 0, 0));
    scene_components_tests::ExpectSameFacing(roll.GetTransform().Rotation(),
                                             engine::Euler(0, 0, static_cast<float>(-90 * elapsed)));
}

TEST_F(SceneComponentsTests, RotateStopsWithGameTimeButRotateUIKeepsTurning) {
    SceneObject& world3d = Object();
    world3d.AddComponent<game::Rotate>();
    SceneObject& spinner = Object();
    spinner.AddComponent<game::RotateUI>()._rotationSpeed = 90;
    // With a scale of 0 the scaled frame time is zero, which halts Rotate, while RotateUI goes on
    // by unscaled time. The scale is static state, so it is put back before the checks.
    engine::Time::SetTimeScale(0);
    world.Frames(30);
    engine::Time::SetTimeScale(1);
    scene_components_tests::ExpectSameFacing(world3d.GetTransform().Rotation(),
                                             engine::Quaternion(1, 0, 0, 0));
    const Vector3 up = spinner.GetTransform().Up();
    // 45 degrees in half a second.
    EXPECT_NEAR(glm::length(up - engine::Axis::Up), 2 * std::sin(22.5f * engine::kDegToRad), 1e-3f);
}

TEST_F(SceneComponentsTests, ActivateAfterScriptActivatesOncePerComponent) {
    SceneObject& target = Object("Target");
    target.SetActive(false);
    SceneObject& holder = Inactive("Holder");
    auto& activator = holder.AddComponent<game::ActivateAfterScript>();
    activator.lifeTime = 0.5f;
    activator.OBJToActivate = target;
    holder.SetActive(true);
    // 20 frames are 0.33 s, short of the 0.5 s; the 12 after them bring it to 0.53 s.
    world.Frames(20);
    EXPECT_FALSE(target.ActiveSelf());
    world.Frames(12);
    EXPECT_TRUE(target.ActiveSelf());
    target.SetActive(false);
    // Switching the holder off and on would restart a countdown tied to enabling. A full second
    // then passes without the target coming back, so the activation is used up.
    holder.SetActive(false);
    holder.SetActive(true);
    world.Frames(60);
    EXPECT_FALSE(target.ActiveSelf());
}

TEST_F(SceneComponentsTests, ActivateAfterScriptWithoutATargetLogsAConfigurationError) {
    game::test::LogCapture log;
    Object().AddComponent<game::ActivateAfterScript>();
    world.Frames(1);
    // This must be an ASSERT, because the next line reads the last entry and would have none to
    // read in an empty log.
    ASSERT_GE(log.Count(engine::LogType::Exception), 1);
    EXPECT_NE(log.Entries().back().message.find("OBJToActivate"), std::string::npos);
}

TEST_F(SceneComponentsTests, AnimatorListenerRelaysEventsByName) {
    auto& listener = Object().AddComponent<game::AnimatorListener>();
    std::vector<std::string> heard;
    // Raising a name without subscribers does nothing, and does not disturb the subscriptions made
    // later.
    listener.InvokeEvent("NeverSeen");
    listener.Subscribe("BoxOpened", [&heard] { heard.push_back("opened"); });
    // Subscribes to the event while that event is being raised. The new callback must wait for the
    // next raise, so "late" is missing from the list checked below, and the running loop over
    // callbacks must withstand the addition.
    listener.Subscribe("BoxOpened", [&heard, &listener] {
        heard.push_back("opened again");
        listener.Subscribe("BoxOpened", [&heard] { heard.push_back("late"); });
    });
    listener.Subscribe("Finished", [&heard] { heard.push_back("finished"); });
    listener.InvokeEvent("BoxOpened");
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "opened again"}));
    // Names are case-sensitive: this one matches no subscription, so the count stays at 2.
    listener.InvokeEvent("boxopened");
    EXPECT_EQ(heard.size(), 2u);
    listener.InvokeEvent("Finished");
    EXPECT_EQ(heard.back(), "finished");
}

TEST_F(SceneComponentsTests, AnimatorListenerDropsItsCallbacksWhenDestroyed) {
    auto& listener = Object().AddComponent<game::AnimatorListener>();
    int calls = 0;
    listener.Subscribe("Finished", [&calls] { ++calls; });
    // Called directly instead of destroying the object, so that the listener still exists and can
    // be asked to raise the event afterwards.
    listener.OnDestroy();
    listener.InvokeEvent("Finished");
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneComponentsTests, DestroyAfterScriptEndsItsObjectAfterItsLifetime) {
    SceneObject& effect = Inactive("Effect");
    effect.AddComponent<game::DestroyAfterScript>().lifeTime = 0.25f;
    effect.SetActive(true);
    const Ref<SceneObject> ref(effect);
    // 13 frames are 0.22 s, just under the lifetime of 0.25 s; 16 frames are 0.27 s, just over it.
    world.Frames(13);
    EXPECT_TRUE(ref.IsAlive());
    world.Frames(3);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(SceneComponentsTests, DestroyAfterScriptGivesItsObjectBackToAnInjectedPool) {
    game::ObjectPool& pool = MakePool();
    SceneObject& prototype = engine::SceneSystem::Current().AssetStorage().CreateObject("Effect");
    auto& script = prototype.AddComponent<game::DestroyAfterScript>();
    script.lifeTime = 0.1f;
    script.usePool = true;
    SceneObject& copy = pool.Get(&prototype);
    EXPECT_TRUE(copy.GetComponent<game::DestroyAfterScript>()->UsePool());
    // 10 frames are 0.17 s, enough for the 0.1 s lifetime. The pool then holds the copy, inactive
    // instead of destroyed.
    world.Frames(10);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(pool.PooledObjectCount("Effect"), 1u);
    // Handed out again, it counts down anew.
    EXPECT_EQ(&pool.Get(&prototype), &copy);
    // Taking the copy out lowered the count to 0, so a count of 1 after these frames proves that a
    // second countdown ran.
    world.Frames(10);
    EXPECT_EQ(pool.PooledObjectCount("Effect"), 1u);

    // Without a pool in its scope it destroys.
    SceneObject& plain = engine::Instantiate(prototype);
    const Ref<SceneObject> ref(plain);
    world.Frames(10);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(SceneComponentsTests, DestroyIfProductionBuildKeepsDebugObjectsOnlyInDevelopmentBuilds) {
    engine::Application& application = world.Engine().GetPlatform().GetApplication();
    application.SetDevelopmentBuild(true);
    SceneObject& kept = Object("Cheats");
    // The build flag counts as it stands at the moment of Inject. It is switched to false right
    // after this and to true before the frame runs, yet this object stays and the next one goes.
    kept.AddComponent<game::DestroyIfProductionBuild>().Inject(application);
    application.SetDevelopmentBuild(false);
    SceneObject& dropped = Object("Cheats");
    dropped.AddComponent<game::DestroyIfProductionBuild>().Inject(application);
    // Never injected: nothing says it is a development build.
    application.SetDevelopmentBuild(true);
    SceneObject& unknown = Object("Cheats");
    unknown.AddComponent<game::DestroyIfProductionBuild>();
    const Ref<SceneObject> keptRef(kept), droppedRef(dropped), unknownRef(unknown);
    world.Frames(1);
    EXPECT_TRUE(keptRef.IsAlive());
    EXPECT_FALSE(droppedRef.IsAlive());
    EXPECT_FALSE(unknownRef.IsAlive());
}

TEST_F(SceneComponentsTests, ObjectSpawnByAnimationCopiesAtTheSpawnPointPlainlyOrFromThePool) {
    SceneObject& prototype = engine::SceneSystem::Current().AssetStorage().CreateObject("Shell");
    SceneObject& gun = Object("Gun");
    SceneObject& muzzle = SceneObject::Create("Muzzle", &gun.GetTransform());
    // The gun stands at the origin without rotation, so the muzzle's world position and rotation
    // are plain numbers to compare with.
    muzzle.GetTransform().SetPosition({1, 2, 3});
    muzzle.GetTransform().SetRotation(engine::Euler(0, 90, 0));

    game::test::LogCapture log;
    auto& plain = gun.AddComponent<game::ObjectSpawnByAnimation>();
    plain._templateToSpawn = prototype;
    plain._spawnPoint = muzzle.GetTransform();
    // The first frame reports the missing pool, once and with the object's name. Spawning still
    // works afterwards and falls back to a plain copy, recognisable by the "(Clone)" suffix.
    world.Frames(1);
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log.Entries()[0].message, "Failed to inject ObjectPool in Gun");
    plain.SpawnObject();
    const SceneObject* shell = engine::SceneSystem::Current().FindObject("Shell(Clone)");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Parent(), nullptr);
    EXPECT_NEAR(glm::length(shell->GetTransform().Position() - Vector3(1, 2, 3)), 0.0f, 1e-5f);
    scene_components_tests::ExpectSameFacing(shell->GetTransform().Rotation(), engine::Euler(0, 90, 0));

    game::ObjectPool& pool = MakePool();
    SceneObject& other = Object("Launcher");
    other.GetTransform().SetPosition({-4, 0, 0});
    auto& pooled = other.AddComponent<game::ObjectSpawnByAnimation>();
    pooled._templateToSpawn = prototype;
    // No spawn point is set here, so the launcher's own transform serves as the point and becomes
    // the parent of the copy.
    pooled._setPointAsParent = true;
    pooled.Inject(&pool);
    world.Frames(1);
    // The log still holds just the warning from the gun: a spawner that has its pool adds none.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    pooled.SpawnObject();
    ASSERT_EQ(other.ChildCount(), 1);
    SceneObject& copy = other.GetChild(0);
    EXPECT_EQ(copy.Name(), "Shell");
    EXPECT_NEAR(glm::length(copy.GetTransform().Position() - Vector3(-4, 0, 0)), 0.0f, 1e-5f);
    pool.Release(&copy);
    pooled.SpawnObject();
    // The released copy is handed out again and put back under the launcher, not replaced by a new
    // object.
    EXPECT_EQ(&other.GetChild(0), &copy);
}

TEST_F(SceneComponentsTests, CameraShakeMovesThreeTimesWithFallingStrength) {
    SceneObject& camera = Object("Camera");
    auto& shake = camera.AddComponent<game::CameraShake>();
    shake.DelayBetweenShakes = 0.05f;
    shake.ShakesCount = 3;
    shake.ShakesStrength = 1;
    shake.StrengthDrop = 0.25f;
    world.Frames(1);
    // Seeding right before the start lets the test draw the same random numbers again below. A
    // random draw by anything else between here and the last shake would break the comparison.
    engine::Random::InitState(11);
    shake.StartShaking();
    std::vector<Vector3> positions{camera.GetTransform().Position()};
    for (int frame = 0; frame < 30; ++frame) {
        world.Frames(1);
        // Records just the changes, so the number of entries is the start plus the number of
        // shakes. 30 frames are 0.5 s, ample for three shakes 0.05 s apart.
        if (camera.GetTransform().Position() != positions.back())
            positions.push_back(camera.GetTransform().Position());
    }
    EXPECT_FALSE(shake.IsShaking());
    ASSERT_EQ(positions.size(), 4u);
    engine::Random::InitState(11);
    const float strengths[] = {1.0f, 0.75f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        // The draws have to follow the component's order, x before z, with both ranges at the
        // strength of that shake: 1, then 0.75, then 0.5.
        const float x = engine::Random::Range(-strengths[i], strengths[i]);
        const float z = engine::Random::Range(-strengths[i], strengths[i]);
        // Each shake is measured from the position before it, not from the starting point, so the
        // offsets add up.
        const Vector3 moved = positions[i + 1] - positions[i];
        EXPECT_NEAR(moved.x, x, 1e-5f) << i;
        EXPECT_EQ(moved.y, 0.0f);
        EXPECT_NEAR(moved.z, z, 1e-5f) << i;
    }
}

TEST_F(SceneComponentsTests, StartCameraShakeStartsTheShakeAndSwitchesItselfOff) {
    SceneObject& camera = Object("Camera");
    auto& shake = camera.AddComponent<game::CameraShake>();
    shake.ShakesCount = 1;
    SceneObject& trigger = Object("Trigger");
    trigger.SetActive(false);
    // The shaker is assigned while the trigger is off, since activating it starts the shake and
    // switches the trigger off again within the same SetActive call. That is why it can be fired
    // once more by another activation.
    trigger.AddComponent<game::StartCameraShake>().Shaker = shake;
    trigger.SetActive(true);
    EXPECT_TRUE(shake.IsShaking());
    EXPECT_FALSE(trigger.ActiveSelf());
    world.Frames(2);
    EXPECT_FALSE(shake.IsShaking());
    trigger.SetActive(true);
    EXPECT_TRUE(shake.IsShaking());
}

TEST_F(SceneComponentsTests, AnimationEventsReachTheListenerAndTheSpawner) {
    SceneObject& box = Object("Box");
    auto& listener = box.AddComponent<game::AnimatorListener>();
    std::vector<std::string> heard;
    listener.Subscribe("BoxOpened", [&heard] { heard.push_back("opened"); });
    engine::AnimationEvent opened;
    opened.functionName = "InvokeEvent";
    // The function name picks the method on the component, and the string parameter is the event
    // name that the method passes on to its subscribers.
    opened.stringParameter = "BoxOpened";
    EXPECT_EQ(engine::AnimationEventRegistry::Dispatch(box, opened, engine::AnimationNameHash("InvokeEvent")),
              1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened"}));

    SceneObject& prototype = engine::SceneSystem::Current().AssetStorage().CreateObject("Casing");
    SceneObject& gun = Object("Gun");
    auto& spawner = gun.AddComponent<game::ObjectSpawnByAnimation>();
    spawner._templateToSpawn = prototype;
    // With pooling off, the spawner needs no injected pool and makes a plain copy.
    spawner._usePool = false;
    world.Frames(1);
    engine::AnimationEvent spawn;
    spawn.functionName = "SpawnObject";
    EXPECT_EQ(engine::AnimationEventRegistry::Dispatch(gun, spawn, engine::AnimationNameHash("SpawnObject")),
              1);
    EXPECT_NE(engine::SceneSystem::Current().FindObject("Casing(Clone)"), nullptr);
}

class FloatTests : public SceneComponentsTests {
protected:
    game::Float& Bobbing(Vector3 localPosition, float step, float time) {
        SceneObject& object = Inactive("Buoy");
        // The height has to be in place before the activation below, because the swing is centred
        // on the height found when the component starts.
        object.GetTransform().SetLocalPosition(localPosition);
        auto& bobbing = object.AddComponent<game::Float>();
        bobbing._step = step;
        bobbing._time = time;
        bobbing._ease = engine::Ease::Linear;
        object.SetActive(true);
        return bobbing;
    }
    float Height(game::Float& bobbing) { return bobbing.GetTransform().LocalPosition().y; }
};

// Starting at 1 with a step of 0.5, the swing runs between 1.5 and 0.5. 120 frames are 2 s, enough
// for several moves of 0.5 s, and x and z must stay exactly as they were.
TEST_F(FloatTests, SwingsAboveAndBelowTheRememberedHeight) {
    game::Float& bobbing = Bobbing({2, 1, 3}, 0.5f, 0.5f);
    float highest = 1, lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        world.Frames(1);
        highest = std::max(highest, Height(bobbing));
        lowest = std::min(lowest, Height(bobbing));
        EXPECT_EQ(bobbing.GetTransform().LocalPosition().x, 2.0f);
        EXPECT_EQ(bobbing.GetTransform().LocalPosition().z, 3.0f);
    }
    EXPECT_NEAR(highest, 1.5f, 1e-4f);
    EXPECT_NEAR(lowest, 0.5f, 1e-4f);
}

TEST_F(FloatTests, DisablingJumpsToTheEndOfTheMoveAndStopsTheSwing) {
    game::Float& bobbing = Bobbing({0, 1, 0}, 0.5f, 0.5f);
    // 10 frames are 0.17 s, partway through the first move of 0.5 s, so the height lies strictly
    // between start and top.
    world.Frames(10);
    EXPECT_GT(Height(bobbing), 1.0f);
    EXPECT_LT(Height(bobbing), 1.5f);
    bobbing.GetObject().SetActive(false);
    EXPECT_NEAR(Height(bobbing), 1.5f, 1e-5f);
    world.Frames(60);
    EXPECT_NEAR(Height(bobbing), 1.5f, 1e-5f);
    // Enabled again it swings anew: up to the top (where it is), then down.
    bobbing.GetObject().SetActive(true);
    world.Frames(50);
    // Falling below 1 shows that the centre is still the first height. Had 1.5 been taken as the
    // new centre, the swing would run between 1 and 2. 50 frames are 0.83 s, so the downward move
    // is well under way.
    EXPECT_LT(Height(bobbing), 1.0f);
}

TEST_F(FloatTests, AnObjectAtItsParentsOriginDoesNotBob) {
    // Step and time are those of the tests above; the zero local position is what keeps the
    // component from moving.
    game::Float& bobbing = Bobbing({0, 0, 0}, 0.5f, 0.5f);
    world.Frames(30);
    EXPECT_EQ(bobbing.GetTransform().LocalPosition(), Vector3(0));
}
