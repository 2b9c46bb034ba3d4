/*
 * Ties container scopes to scene objects in a headless world: a scope component builds its
 * container when its object awakes, takes an explicit scope, an override or the root as parent,
 * and disposes the container when its object is destroyed. MakeScope puts the component on an
 * inactive object, sets it up and activates the object last, because the build runs inside that
 * activation. The tests then compare container parents, the identity of resolved services and what
 * the services wrote to the journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/IDisposable.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/di/DiTesting.h"
#include "tests/support/HeadlessWorld.h"

namespace scope_tests {

using di_testing::Journal;
using engine::Container;
using engine::ContainerBuilder;
using engine::ContainerScope;
using engine::Lifespan;
using engine::SceneObject;

// A scope whose configuration the test supplies before the object awakes.
class TestScope : public ContainerScope {
public:
    std::function<void(ContainerBuilder&)> configure;

protected:
    void Configure(ContainerBuilder& builder) override {
        // MakeScope is often given an empty function, and calling an empty std::function throws
        // std::bad_function_call.
        if (configure) configure(builder);
    }
};
// The chain TestScope, BattleScope, BossScope lets the lookups by class be tried on exact and on
// derived matches.
class BattleScope : public TestScope {};
class BossScope : public BattleScope {};

class Service : public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<Journal&, Container&>;
    Service(Journal& journal, Container& resolver) : scope(resolver), _journal(journal) {}
    void Dispose() override { _journal.lines.push_back("Service.Dispose"); }
    // The container that made this service, kept public so that a test can tell in which scope an
    // instance was made.
    Container& scope;

private:
    Journal& _journal;
};

class ScopeFixture : public ::testing::Test {
protected:
    // An object with a scope of class S that awakes (and builds) when activated at the end.
    template <class S = TestScope>
    S& MakeScope(std::string name, std::function<void(ContainerBuilder&)> configure, bool root = false,
                 ContainerScope* parent = nullptr) {
        SceneObject& object = SceneObject::Create(std::move(name));
        // On an active object AddComponent would awake the scope at once, before its
        // configuration, root flag and parent are set.
        object.SetActive(false);
        S& scope = object.AddComponent<S>();
        scope.configure = std::move(configure);
        scope.SetRoot(root);
        scope.SetParent(parent);
        object.SetActive(true);
        return scope;
    }
    TestScope& MakeRoot() {
        return MakeScope(
            "Root",
            [this](ContainerBuilder& b) {
                b.RegisterInstance(journal);
                b.Register<Service>(Lifespan::Scoped);
            },
            true);
    }

    // Before the world: the world's teardown disposes scopes that still write to it.
    Journal journal;
    testing_support::HeadlessWorld world;
};

class ContainerScopeTests : public ScopeFixture {};

TEST_F(ContainerScopeTests, AScopeBuildsWhenItsObjectAwakesAndTheRootIsTheDefaultParent) {
    TestScope& root = MakeRoot();
    ASSERT_TRUE(root.IsBuilt());
    EXPECT_EQ(ContainerScope::Root(), &root);
    TestScope& scene = MakeScope("Scene", {});
    ASSERT_TRUE(scene.IsBuilt());
    EXPECT_EQ(scene.GetContainer().Parent(), &root.GetContainer());
    // The root's scoped registration gives the scene scope its own instance, made in the scene scope.
    Service& inScene = scene.GetContainer().Resolve<Service>();
    EXPECT_NE(&inScene, &root.GetContainer().Resolve<Service>());
    EXPECT_EQ(&inScene.scope, &scene.GetContainer());
    // The journal is registered in the root alone, so this lookup has to go on from the scene
    // scope to its parent.
    EXPECT_EQ(&scene.GetContainer().Resolve<Journal>(), &journal);
}

TEST_F(ContainerScopeTests, DestroyingTheObjectDisposesTheScopeAndItsChildren) {
    TestScope& root = MakeRoot();
    TestScope& scene = MakeScope("Scene", {});
    // The service is resolved in the scene scope and not in the root, so a single Dispose line is
    // expected below.
    scene.GetContainer().Resolve<Service>();
    const engine::CancellationToken token = scene.GetContainer().Token();
    // "Scene" is an object of its own, not a child of "Root" in the hierarchy. Its container ends
    // because the root's container is its parent, while its component lives on and can still be
    // asked for the disposed container.
    engine::Destroy(root.GetObject());
    EXPECT_FALSE(token.IsCancellationRequested());  // destruction waits for the end of the frame
    world.Frames(1);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(journal.Text(), "Service.Dispose ");
    EXPECT_EQ(ContainerScope::Root(), nullptr);
    EXPECT_TRUE(scene.GetContainer().IsDisposed());
}

TEST_F(ContainerScopeTests, AParentOverrideChoosesTheParentOfScopesBuiltWhileItLives) {
    TestScope& root = MakeRoot();
    TestScope& run = MakeScope("Run", [](ContainerBuilder& b) { b.Register<Service>(Lifespan::Singleton); });
    engine::ParentOverride handle = ContainerScope::OverrideParent(run);
    BattleScope& battle = MakeScope<BattleScope>("Battle", {});
    // Ends the override before "Meta" is made, so that scope falls back to the root as its parent.
    handle.Dispose();
    TestScope& meta = MakeScope("Meta", {});
    EXPECT_EQ(battle.GetContainer().Parent(), &run.GetContainer());
    EXPECT_EQ(run.GetContainer().Parent(), &root.GetContainer());
    EXPECT_EQ(meta.GetContainer().Parent(), &root.GetContainer());
    // root -> run -> battle: the run's singleton is shared by every battle under it.
    EXPECT_EQ(&battle.GetContainer().Resolve<Service>(), &run.GetContainer().Resolve<Service>());
    // Disposing the run scope disposes the battle scope under it.
    engine::DestroyImmediate(run.GetObject());
    EXPECT_TRUE(battle.GetContainer().IsDisposed());
    // The meta scope hangs under the root beside the run, so the end of the run does not touch it.
    EXPECT_FALSE(meta.GetContainer().IsDisposed());
}

TEST_F(ContainerScopeTests, AnExplicitParentIsBuiltFirstWhenItHasNotAwokenYet) {
    MakeRoot();
    SceneObject& waiting = SceneObject::Create("Waiting");
    waiting.SetActive(false);
    TestScope& parent = waiting.AddComponent<TestScope>();
    // The waiting object is never activated, so its scope can be built here only on demand, by the
    // child that names it as parent.
    TestScope& child = MakeScope("Child", {}, false, &parent);
    ASSERT_TRUE(parent.IsBuilt());
    EXPECT_EQ(child.GetContainer().Parent(), &parent.GetContainer());
}

TEST_F(ContainerScopeTests, AnOverrideParentThatIsNotBuiltYetGetsTheRootAsItsOwnParent) {
    TestScope& root = MakeRoot();
    SceneObject& runObject = SceneObject::Create("Run");
    runObject.SetActive(false);
    TestScope& run = runObject.AddComponent<TestScope>();
    // The override is still in force while the run scope itself gets built, and it names that very
    // scope. The run must not become its own parent, so it takes the root, while the battle scope
    // takes the run.
    engine::ParentOverride handle = ContainerScope::OverrideParent(run);
    TestScope& battle = MakeScope("Battle", {});
    EXPECT_EQ(battle.GetContainer().Parent(), &run.GetContainer());
    EXPECT_EQ(run.GetContainer().Parent(), &root.GetContainer());
}

TEST_F(ContainerScopeTests, ASecondRootFailsItsBuildAndKeepsTheError) {
    di_testing::LogCapture log;
    TestScope& first = MakeRoot();
    TestScope& second = MakeScope("Second", {}, true);
    EXPECT_FALSE(second.IsBuilt());
    // ASSERT, because the next line must not hand a null exception pointer to
    // std::rethrow_exception.
    ASSERT_TRUE(second.BuildError());
    EXPECT_THROW(std::rethrow_exception(second.BuildError()), engine::InvalidOperationException);
    // A scope whose build failed has no container to give, so asking for it throws instead of
    // returning a reference to nothing.
    EXPECT_THROW(second.GetContainer(), engine::InvalidOperationException);
    EXPECT_EQ(ContainerScope::Root(), &first);
    EXPECT_FALSE(log.lines.empty());  // the failed Awake was reported
    // The scene cannot run without its scope: the run ends as failed, saying why.
    EXPECT_TRUE(world.Loop().QuitRequested());
    EXPECT_EQ(world.Loop().ExitCode(), 1);
    EXPECT_NE(world.Loop().QuitReason().find("'Second' could not be built: A root scope exists already"),
              std::string::npos)
        << world.Loop().QuitReason();
}

TEST_F(ContainerScopeTests, ResolversTellWhichClassOfScopeBuiltThem) {
    MakeRoot();
    BattleScope& battle = MakeScope<BattleScope>("Battle", {});
    BossScope& boss = MakeScope<BossScope>("Boss", {});
    TestScope& meta = MakeScope("Meta", {});
    // Starts from the resolver that a service was given, the way a service would ask for its
    // scope. Service is scoped, so the instance resolved here holds the boss scope's own
    // container.
    Container& inBoss = boss.GetContainer().Resolve<Service>().scope;
    // A derived scope counts as a match: asking for a BattleScope finds the BossScope that built
    // this container.
    EXPECT_EQ(engine::ScopeOf<BattleScope>(inBoss), &boss);
    EXPECT_EQ(engine::ScopeOf<BattleScope>(battle.GetContainer()), &battle);
    EXPECT_EQ(engine::ScopeOf<BattleScope>(meta.GetContainer()), nullptr);
    EXPECT_EQ(engine::ScopeOf<BossScope>(battle.GetContainer()), nullptr);
    EXPECT_EQ(ContainerScope::Find<BossScope>(), &boss);
    // The boss scope is a BattleScope too, so both fit this question; the expected answer is the
    // one made first.
    EXPECT_EQ(ContainerScope::Find<BattleScope>(), &battle);
}

// Holds engine systems by reference, as services of the root scope do, and uses them when disposed.
class SystemsUser : public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<Journal&, engine::TweenSystem&, engine::AudioSystem&>;
    SystemsUser(Journal& journal, engine::TweenSystem& tweens, engine::AudioSystem& audio)
        : _journal(journal), _tweens(tweens), _audio(audio) {}
    void Dispose() override {
        // Compares the systems that are current now with the references taken at construction, so
        // a system that is gone or replaced counts as not alive.
        const bool alive =
            engine::TweenSystem::TryCurrent() == &_tweens && engine::AudioSystem::TryCurrent() == &_audio;
        _journal.lines.push_back(alive ? "disposed with the systems alive" : "disposed after the systems");
        // Also calls into the tween system through the kept reference, which needs the object
        // itself and not just its registration; no tween was started, hence 0.
        _journal.lines.push_back("tweens " + std::to_string(_tweens.ActiveCount()));
    }

private:
    Journal& _journal;
    engine::TweenSystem& _tweens;
    engine::AudioSystem& _audio;
};

TEST(ContainerScopeEngineTests, ScopesEndingWithTheEngineFindItsSystemsAlive) {
    Journal journal;
    // Held by pointer so that the test can end the engine at a chosen point and read the journal,
    // which is declared first, afterwards.
    auto world = std::make_unique<testing_support::HeadlessWorld>();
    SceneObject& object = SceneObject::Create("Root");
    object.SetActive(false);
    TestScope& root = object.AddComponent<TestScope>();
    root.SetRoot(true);
    // Captures the world by reference and runs inside SetActive(true) below, while the pointer is
    // still set.
    root.configure = [&](ContainerBuilder& b) {
        b.RegisterInstance(journal);
        b.RegisterInstance(world->Engine().Tweens());
        b.RegisterInstance(world->Engine().Audio());
        b.Register<SystemsUser>(Lifespan::Singleton).AsSelf();
    };
    object.SetActive(true);
    // Makes sure the service exists before the engine ends; without an instance there would be
    // nothing to dispose and no line to compare.
    root.GetContainer().Resolve<SystemsUser>();
    // Ends the engine with the scope still built, so the scope is disposed as part of the teardown
    // and not by a call of the test.
    world.reset();
    EXPECT_EQ(journal.Text(), "disposed with the systems alive tweens 0 ");
}

}  // namespace scope_tests
