/*
 * Checks a pool that copies templates, hands the copies out with Get and takes them back with
 * Release. Waiting entries lie on stacks found by name, with scene objects and components kept
 * apart. The fixture builds a container, because new copies get their dependencies injected and a
 * template asked for by id is loaded through a resource provider. Other tests leave the simple
 * cycle: destroyed or renamed entries, second releases, a component of another type, low memory
 * and missing templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Injectable.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"

using engine::SceneObject;
using engine::Vector3;
using game::ObjectPool;
using game::test::LogCapture;

namespace object_pool_tests {

// The fixture registers one instance, so a test can check injection by comparing addresses.
struct Sparks {
    int intensity = 3;
};

// A pooled effect that takes a service by injection.
class HitEffect : public engine::Component, public engine::Injectable<HitEffect> {
public:
    void Inject(Sparks& s) { sparks = &s; }
    Sparks* sparks = nullptr;
};

// A component type that HitEffect is not, used to ask a stack for the wrong type.
class Projectile : public engine::Component {};

}  // namespace object_pool_tests

using object_pool_tests::HitEffect;
using object_pool_tests::Projectile;

class ObjectPoolTests : public testing::Test {
protected:
    ObjectPoolTests() {
        engine::ContainerBuilder builder;
        game::EngineServicesInstaller::InstallEngineServices(builder, world.Engine());
        builder.RegisterInstance(sparks);
        builder.RegisterInstance<game::IResourceProvider>(provider);
        builder.Register<game::ResourcePrototypeProvider>(engine::Lifespan::Singleton).AsInterfaces();
        engine::RegisterComponentOnNewObject<ObjectPool>(builder, engine::Lifespan::Scoped, "Pool");
        container = builder.Build();
        pool = &container->Resolve<ObjectPool>();
    }
    // Disposed here, while the world and the other members still exist.
    ~ObjectPoolTests() override { container->Dispose(); }

    // Adds the template to the provider, so it can be asked for by id as well as passed by
    // pointer.
    SceneObject& Template(const std::string& name) { return provider.Add(name); }
    SceneObject& Parent(const std::string& name = "Parent") { return SceneObject::Create(name); }

    // The order of the members matters: they are destroyed from last to first, so the container
    // goes before the provider and the sparks registered with it, and the world goes last.
    testing_support::HeadlessWorld world;
    object_pool_tests::Sparks sparks;
    game::test::TemplateProvider provider;
    std::unique_ptr<engine::Container> container;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTests, ThePoolLivesOnItsOwnObjectNamedPool) {
    EXPECT_EQ(pool->GetObject().Name(), "Pool");
    // Resolving again gives the same pool, so its users in this container share the stacks.
    EXPECT_EQ(&container->Resolve<ObjectPool>(), pool);
}

TEST_F(ObjectPoolTests, AnEmptyKeyMakesAnInjectedCopyNamedExactlyWithTheKey) {
    SceneObject& bullet = Template("Bullet");
    SceneObject& parent = Parent();
    SceneObject& copy = pool->Get(&bullet, &parent.GetTransform());
    // With no key given, the template's name serves as the key. The copy's name must match it
    // exactly, because Release files an object under the name it has at that moment.
    EXPECT_EQ(copy.Name(), "Bullet");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_NE(&copy, &bullet);

    HitEffect& effect =
        pool->Get(Template("Hit").AddComponent<HitEffect>().GetObject().GetComponent<HitEffect>());
    EXPECT_EQ(effect.GetObject().Name(), "Hit");
    EXPECT_EQ(effect.sparks, &sparks);
}

TEST_F(ObjectPoolTests, AReleasedComponentComesBackActiveUnderTheNewParentWithItsPlacementReset) {
    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    SceneObject& first = Parent("First");
    HitEffect& effect = pool->Get(&prototype, &first.GetTransform());
    // Position, rotation and scale are all moved off their defaults, so a reset that forgets one
    // of them shows below.
    effect.GetTransform().SetLocalPosition({4, 5, 6});
    effect.GetTransform().SetLocalEulerAngles({0, 90, 0});
    effect.GetTransform().SetLocalScale({2, 2, 2});
    pool->Release(&effect);
    EXPECT_FALSE(effect.GetObject().ActiveSelf());
    // A waiting object has no parent, so destroying the parent it was used under does not take it
    // along.
    EXPECT_EQ(effect.GetObject().Parent(), nullptr);

    SceneObject& second = Parent("Second");
    HitEffect& again = pool->Get(&prototype, &second.GetTransform());
    EXPECT_EQ(&again, &effect);
    EXPECT_TRUE(again.GetObject().ActiveSelf());
    EXPECT_EQ(again.GetObject().Parent(), &second);
    EXPECT_EQ(again.GetTransform().LocalPosition(), Vector3(0));
    // The w part comes first, so this is the identity rotation.
    EXPECT_EQ(again.GetTransform().LocalRotation(), engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(again.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(ObjectPoolTests, AReleasedSceneObjectKeepsItsLocalPlacementUnderTheNextParent) {
    SceneObject& bullet = Template("Bullet");
    SceneObject& first = Parent("First");
    first.GetTransform().SetPosition({10, 0, 0});
    SceneObject& copy = pool->Get(&bullet, &first.GetTransform());
    copy.GetTransform().SetLocalPosition({2, 0, 0});
    pool->Release(&copy);
    // The first parent stands at x 10 and the copy at a local 2. Keeping the world position on
    // release would give 12; the 2 shows that the local values are kept instead.
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(2, 0, 0));
    SceneObject& second = Parent("Second");
    second.GetTransform().SetPosition({0, 0, 7});
    SceneObject& again = pool->Get(&bullet, &second.GetTransform());
    EXPECT_EQ(&again, &copy);
    EXPECT_TRUE(again.ActiveSelf());
    // Unlike a component, a scene object is not reset by Get, so the local position set by its
    // last user is still there. A caller that needs another placement has to set it.
    EXPECT_EQ(again.GetTransform().LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(ObjectPoolTests, AWarmPoolHandsOutAndTakesBackWithoutAllocating) {
    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    SceneObject& bullet = Template("Bullet");
    SceneObject::Create("Child", &bullet.GetTransform());
    SceneObject& first = Parent("First");
    SceneObject& second = Parent("Second");
    // One full cycle for a component and for a scene object. The child of the bullet shows that
    // the copy's whole hierarchy is active while it is out.
    auto round = [&](SceneObject& parent) {
        HitEffect& effect = pool->Get(&prototype, &parent.GetTransform());
        SceneObject& object = pool->Get(&bullet, &parent.GetTransform());
        ASSERT_TRUE(effect.GetObject().ActiveInHierarchy());
        ASSERT_TRUE(object.GetTransform().GetChild(0).GetObject().ActiveInHierarchy());
        pool->Release(&effect);
        pool->Release(&object);
    };
    // Warm the stacks, the lookups and the parents' child lists.
    round(first);
    round(second);

    // Counting starts after the two warming rounds, so only the 20 repeats that follow are
    // measured.
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 20; ++i) round(i % 2 ? first : second);
    EXPECT_EQ(allocations.Count(), 0u);

    // The counter does see allocations: an empty stack makes a new copy.
    pool->Get(&prototype, &first.GetTransform());
    // The Get before this one took the only waiting effect, so this call has to make a copy and
    // allocate.
    pool->Get(&prototype, &first.GetTransform());
    EXPECT_GT(allocations.Count(), 0u);
}

TEST_F(ObjectPoolTests, ActivateFalseGivesInactiveObjectsReusedOrNew) {
    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    HitEffect& made = pool->Get(&prototype, nullptr, false);
    EXPECT_FALSE(made.GetObject().ActiveSelf());
    pool->Release(&made);
    // The stack holds the one inactive object, and with false it is handed out still switched off,
    // for the caller to activate.
    HitEffect& reused = pool->Get(&prototype, nullptr, false);
    EXPECT_EQ(&reused, &made);
    EXPECT_FALSE(reused.GetObject().ActiveSelf());
}

TEST_F(ObjectPoolTests, ANewCopyOfAnInactiveTemplateStaysInactive) {
    SceneObject& bullet = Template("Bullet");
    bullet.SetActive(false);
    // A new copy keeps the template's own active state, even though this call does not ask for an
    // inactive object.
    EXPECT_FALSE(pool->Get(&bullet).ActiveSelf());
}

TEST_F(ObjectPoolTests, TemplatesOfTheSameNameShareOneStack) {
    SceneObject& a = Template("Coin");
    SceneObject& b = engine::SceneSystem::Current().AssetStorage().CreateObject("Coin");
    SceneObject& fromA = pool->Get(&a);
    pool->Release(&fromA);
    // The stack is found by name and not by template, so asking for b hands out a copy made from
    // a. Templates that share a name must therefore be interchangeable.
    EXPECT_EQ(&pool->Get(&b), &fromA);
}

TEST_F(ObjectPoolTests, ComponentsAndSceneObjectsArePooledApart) {
    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    SceneObject& asObject = pool->Get(&prototype.GetObject());
    pool->Release(&asObject);
    HitEffect& component = pool->Get(&prototype);
    // The released object waits on the stack for scene objects, so the request for a component
    // does not find it and makes a second copy.
    EXPECT_NE(&component.GetObject(), &asObject);
    pool->Release(&component);
    // The reverse also holds: the released component is not handed out as a scene object and is
    // still there for the next component request.
    EXPECT_NE(&pool->Get(&prototype.GetObject()), &component.GetObject());
    EXPECT_EQ(&pool->Get(&prototype), &component);
}

TEST_F(ObjectPoolTests, ADestroyedEntryIsLoggedAndSkippedOnce) {
    SceneObject& bullet = Template("Bullet");
    SceneObject& live = pool->Get(&bullet);
    SceneObject& doomed = pool->Get(&bullet);
    pool->Release(&live);
    // Released last, so it lies on top of live and is the entry the next Get meets.
    pool->Release(&doomed);
    engine::DestroyImmediate(doomed);
    LogCapture log;
    SceneObject& fresh = pool->Get(&bullet);
    // The dead entry is taken off, logged and answered with a new copy. Get does not go on to live
    // below it, which the following call hands out without another error.
    EXPECT_NE(&fresh, &live);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "try get empty from pool Bullet");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);
    EXPECT_EQ(&pool->Get(&bullet), &live);

    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    HitEffect& effect = pool->Get(&prototype);
    pool->Release(&effect);
    engine::DestroyImmediate(effect.GetObject());
    HitEffect& made = pool->Get(&prototype);
    EXPECT_EQ(log.Entries().back().message, "try get empty from pool Hit");
    EXPECT_EQ(made.GetObject().Name(), "Hit");
}

TEST_F(ObjectPoolTests, ARenamedObjectIsFiledUnderItsNewName) {
    SceneObject& bullet = Template("Bullet");
    SceneObject& copy = pool->Get(&bullet);
    // Release files by the current name and not by the key used in Get. The renamed copy therefore
    // misses the Bullet stack and is later handed out as a Rocket.
    copy.SetName("Rocket");
    pool->Release(&copy);
    EXPECT_EQ(pool->PooledObjectCount("Rocket"), 1u);
    EXPECT_EQ(pool->PooledObjectCount("Bullet"), 0u);
    EXPECT_NE(&pool->Get(&bullet), &copy);
    EXPECT_EQ(&pool->Get(&Template("Rocket")), &copy);
}

TEST_F(ObjectPoolTests, ClearPoolDestroysWhatWaitsAndLeavesWhatIsInUse) {
    SceneObject& bullet = Template("Bullet");
    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    SceneObject& inUse = pool->Get(&bullet);
    SceneObject& waiting = pool->Get(&bullet);
    HitEffect& waitingEffect = pool->Get(&prototype);
    pool->Release(&waiting);
    pool->Release(&waitingEffect);
    // The references are taken beforehand, so that IsAlive can be asked later without touching a
    // destroyed object.
    const engine::Ref<SceneObject> waitingRef(waiting), effectRef(waitingEffect.GetObject()), inUseRef(inUse);
    pool->ClearPool();
    EXPECT_EQ(pool->PooledObjectCount("Bullet"), 0u);
    EXPECT_EQ(pool->PooledComponentCount("Hit"), 0u);
    // The stacks are empty at once, but the objects are checked only after a frame, which gives a
    // deferred destruction time to happen.
    world.Frames(1);
    EXPECT_FALSE(waitingRef.IsAlive());
    EXPECT_FALSE(effectRef.IsAlive());
    EXPECT_TRUE(inUseRef.IsAlive());
    LogCapture log;
    EXPECT_NE(&pool->Get(&bullet), &inUse);
    // No error means that the stack was really emptied; destroyed entries left on it would have
    // been logged by this Get.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ObjectPoolTests, TheLowMemoryNotificationClearsThePool) {
    SceneObject& bullet = Template("Bullet");
    SceneObject& copy = pool->Get(&bullet);
    pool->Release(&copy);
    const engine::Ref<SceneObject> ref(copy);
    // The test never calls ClearPool itself: the pool has to react to the application's
    // notification.
    world.Engine().GetPlatform().GetApplication().RaiseLowMemory();
    world.Frames(1);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(pool->PooledObjectCount("Bullet"), 0u);
}

TEST_F(ObjectPoolTests, ReleasingNothingDoesNothingAndLogsNothing) {
    LogCapture log;
    // The casts choose between the overloads, which a bare nullptr could not do.
    pool->Release(static_cast<SceneObject*>(nullptr));
    pool->Release(static_cast<engine::Component*>(nullptr));
    pool->Release(engine::Ref<SceneObject>());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ObjectPoolTests, ASecondReleaseNeverHandsOneObjectToTwoUsers) {
    SceneObject& bullet = Template("Bullet");
    HitEffect& prototype = Template("Hit").AddComponent<HitEffect>();
    // Both kinds of build must ignore the second release, but only a development build reports it.
    for (bool development : {true, false}) {
        world.Engine().GetPlatform().GetApplication().SetDevelopmentBuild(development);
        SceneObject& copy = pool->Get(&bullet);
        HitEffect& effect = pool->Get(&prototype);
        LogCapture log;
        pool->Release(&copy);
        pool->Release(&copy);
        pool->Release(&effect);
        pool->Release(&effect);
        // One assert for the scene object and one for the component make 2 in a development build.
        EXPECT_EQ(log.Count(engine::LogType::Assert), development ? 2 : 0);
        EXPECT_EQ(pool->PooledObjectCount("Bullet"), 1u);
        EXPECT_EQ(pool->PooledComponentCount("Hit"), 1u);
        // An object filed twice would come out of both calls. Neither copy is given back, so the
        // next pass starts with empty stacks again.
        EXPECT_NE(&pool->Get(&bullet), &pool->Get(&bullet));
        EXPECT_NE(&pool->Get(&prototype), &pool->Get(&prototype));
    }
}

TEST_F(ObjectPoolTests, AnIdWithoutATemplateLoadsItFromTheResources) {
    Template("Hit").AddComponent<HitEffect>();
    HitEffect& effect = pool->Get<HitEffect>("Hit");
    EXPECT_EQ(effect.GetObject().Name(), "Hit");
    EXPECT_EQ(effect.sparks, &sparks);
    EXPECT_EQ(provider.loads, 1);
    pool->Release(&effect);
    EXPECT_EQ(&pool->Get<HitEffect>("Hit"), &effect);
    // The second request was served from the stack, so the provider was not asked again.
    EXPECT_EQ(provider.loads, 1);
    // An id with no template behind it throws, so callers of this form do not get a null to test
    // for.
    EXPECT_THROW(pool->Get<HitEffect>("Missing"), engine::InvalidOperationException);
}

TEST_F(ObjectPoolTests, APooledComponentOfAnotherTypeIsTakenOffItsStackThenRefused) {
    HitEffect& effect = pool->Get(&Template("Shared").AddComponent<HitEffect>());
    pool->Release(&effect);
    SceneObject& parent = Parent();
    // The waiting entry is a HitEffect, so a request for a Projectile fails. By then the entry is
    // already off its stack, under the new parent and active, as the checks below hold: it does
    // not return to the pool after the throw.
    EXPECT_THROW(pool->Get<Projectile>("Shared", &parent.GetTransform()), engine::InvalidOperationException);
    EXPECT_EQ(pool->PooledComponentCount("Shared"), 0u);
    EXPECT_EQ(effect.GetObject().Parent(), &parent);
    EXPECT_TRUE(effect.GetObject().ActiveSelf());
}

TEST_F(ObjectPoolTests, AMissingTemplateIsANullArgumentAndChangesNothing) {
    // The casts pick the scene object form and the component form of Get; both refuse null with
    // the same exception.
    EXPECT_THROW(pool->Get(static_cast<const SceneObject*>(nullptr)), engine::ArgumentNullException);
    EXPECT_THROW(pool->Get(static_cast<const HitEffect*>(nullptr)), engine::ArgumentNullException);
}
