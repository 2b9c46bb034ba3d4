/*
 * Covers how containers and scene objects meet: components taken from the hierarchy, registered as
 * instances or made on new objects, and the injection of hierarchies, template copies and
 * auto-inject lists. The components record whether Inject came before Awake, how often it ran or
 * on which object, and the journal's text gives the order of injection, Start, Tick and Dispose.
 * MakeScope builds the scope by activating its object, so what the build has to find must be in
 * the scene before that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "tests/engine/di/DiTesting.h"
#include "tests/support/HeadlessWorld.h"

namespace scene_injection_tests {

using di_testing::Journal;
using engine::Container;
using engine::ContainerBuilder;
using engine::ContainerScope;
using engine::Lifespan;
using engine::SceneObject;

struct Clock {};

// Notes whether it had its service when it awoke and when it was enabled.
class Hud : public engine::Component, public engine::Injectable<Hud> {
public:
    void Inject(Clock& c, Journal& j) {
        clock = &c;
        journal = &j;
        // Counted, so that a component injected twice is told apart from one injected once.
        ++injections;
    }
    // Stays false for good when Awake comes before Inject, since a later injection does not change
    // it.
    void Awake() override { awokeInjected = clock != nullptr; }
    Clock* clock = nullptr;
    Journal* journal = nullptr;
    int injections = 0;
    bool awokeInjected = false;
};

// Runs `onInject` when injected: an injection that instantiates in turn.
class Nester : public engine::Component, public engine::Injectable<Nester> {
public:
    void Inject(Journal& j) {
        j.lines.push_back(GetObject().Name() + ".Inject");
        // Empties onInject before calling it. The callback instantiates another Nester, whose own
        // Inject then finds nothing to run; otherwise the two would go on without end.
        if (onInject) std::exchange(onInject, {})();
    }
    // Static, because the copies that run it are made inside Instantiate, where a test cannot
    // reach them before they are injected.
    static inline std::function<void()> onInject;
};

// A component that is not injectable: left alone.
class Plain : public engine::Component {};

struct ITicker {
    virtual ~ITicker() = default;
};
class Spinner : public engine::Component,
                public engine::Injectable<Spinner>,
                public ITicker,
                public engine::IStartEntry,
                public engine::ITickEntry,
                public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<ITicker>;
    void Inject(Journal& j) { journal = &j; }
    void Start() override { journal->lines.push_back(GetObject().Name() + ".Start"); }
    void Tick() override { journal->lines.push_back(GetObject().Name() + ".Tick"); }
    void Dispose() override { journal->lines.push_back(GetObject().Name() + ".Dispose"); }
    // Null until Inject runs or a test sets it; Start, Tick and Dispose use it unchecked.
    Journal* journal = nullptr;
};

// Writes its injection to the journal, to show when it happens.
class Label : public engine::Component, public engine::Injectable<Label> {
public:
    void Inject(Journal& j) { j.lines.push_back(GetObject().Name() + ".Inject"); }
};

class TestScope : public ContainerScope {
public:
    std::function<void(ContainerBuilder&)> configure;

protected:
    void Configure(ContainerBuilder& builder) override {
        builder.Register<Clock>(Lifespan::Singleton);
        // Needs the journal pointer during the build, so it has to be set before the scope's
        // object is activated.
        builder.RegisterInstance(*journal);
        if (configure) configure(builder);
    }

public:
    Journal* journal = nullptr;
};

class SceneInjectionTests : public ::testing::Test {
protected:
    TestScope& MakeScope(std::function<void(ContainerBuilder&)> configure = {},
                         std::function<void(TestScope&)> before = {}) {
        SceneObject& object = SceneObject::Create("Scope");
        object.SetActive(false);
        TestScope& scope = object.AddComponent<TestScope>();
        scope.journal = &journal;
        scope.configure = std::move(configure);
        // Last chance to change the scope: the activation on the next line builds it.
        if (before) before(scope);
        object.SetActive(true);
        return scope;
    }
    // The clock is a singleton of the scope, so an equal address shows that a component was
    // injected from this very container.
    Clock* TheClock(TestScope& scope) { return &scope.GetContainer().Resolve<Clock>(); }

    // Before the world: the world's teardown disposes scopes that still write to it.
    Journal journal;
    testing_support::HeadlessWorld world;
};

TEST_F(SceneInjectionTests, AComponentInTheHierarchyIsFoundInjectedAndStartedAtTheBuild) {
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& hidden = SceneObject::Create("Hidden", &holder.GetTransform());
    // The object stays inactive for the whole test: the search still finds its component, and the
    // scope starts and ticks it all the same.
    hidden.SetActive(false);
    Spinner& spinner = hidden.AddComponent<Spinner>();
    TestScope& scope = MakeScope([](ContainerBuilder& b) {
        engine::RegisterComponentInHierarchy<Spinner>(b).AsSelfAndInterfaces();
        engine::RegisterComponentInHierarchy<ITicker>(b);  // found through an interface of the component
    });
    // One Start, although two registrations lead to the same component.
    EXPECT_EQ(journal.Text(), "Hidden.Start ");
    EXPECT_EQ(&scope.GetContainer().Resolve<Spinner>(), &spinner);
    ASSERT_EQ(scope.GetContainer().ResolveAll<ITicker>().size(), 2u);
    // Index 1 belongs to the second registration. ITicker is one of several bases, so the address
    // is compared after a cast to that base.
    EXPECT_EQ(scope.GetContainer().ResolveAll<ITicker>()[1], static_cast<ITicker*>(&spinner));
    world.Frames(1);
    EXPECT_EQ(journal.Text(), "Hidden.Start Hidden.Tick ");
}

TEST_F(SceneInjectionTests, AMissingComponentFailsTheBuildNamingTypeAndScene) {
    di_testing::LogCapture log;
    TestScope& scope = MakeScope([](ContainerBuilder& b) { engine::RegisterComponentInHierarchy<Hud>(b); });
    // Stops the test when no error was kept, since rethrowing a null exception pointer is not
    // allowed.
    ASSERT_TRUE(scope.BuildError());
    try {
        std::rethrow_exception(scope.BuildError());
    } catch (const engine::ResolutionException& e) {
        EXPECT_NE(std::string(e.what()).find("No scene_injection_tests::Hud found in the hierarchy of scene"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(SceneInjectionTests, ADestroyedComponentIsNeitherTickedNorDisposedByItsScope) {
    SceneObject& object = SceneObject::Create("Spinner");
    object.AddComponent<Spinner>();
    TestScope& scope = MakeScope(
        [](ContainerBuilder& b) { engine::RegisterComponentInHierarchy<Spinner>(b).AsInterfaces(); });
    // The component goes after its Start and before the first frame, so the scope has to notice by
    // itself that it is gone: no Tick in the two frames and no Dispose at the end.
    engine::DestroyImmediate(object);
    world.Frames(2);
    engine::DestroyImmediate(scope.GetObject());
    EXPECT_EQ(journal.Text(), "Spinner.Start ");
}

TEST_F(SceneInjectionTests, AComponentRegisteredAsAnInstanceStopsBeingCalledOnceDestroyed) {
    SceneObject& object = SceneObject::Create("Spinner");
    object.SetActive(false);  // only the scope calls it
    Spinner& spinner = object.AddComponent<Spinner>();
    // Set by hand, so that Start and Tick have their journal whether or not an instance is
    // injected.
    spinner.journal = &journal;
    TestScope& scope =
        MakeScope([&spinner](ContainerBuilder& b) { b.RegisterInstance(spinner).AsInterfaces(); });
    world.Frames(1);
    engine::DestroyImmediate(object);
    // The first frame gave one Tick; this one must add none, since the component was destroyed
    // between them.
    world.Frames(1);
    engine::DestroyImmediate(scope.GetObject());
    EXPECT_EQ(journal.Text(), "Spinner.Start Spinner.Tick ");
}

TEST_F(SceneInjectionTests, AComponentOnANewObjectIsInjectedBeforeItAwakesAndGoesWithItsScope) {
    TestScope& scope = MakeScope([](ContainerBuilder& b) {
        // No entry point, unlike the spinner below: the build starts the spinner, while the Hud is
        // resolved by the test itself.
        engine::RegisterComponentOnNewObject<Hud>(b, Lifespan::Scoped, "Hud");
        engine::RegisterComponentOnNewObject<Spinner>(b, Lifespan::Singleton, "Spinner").AsInterfaces();
    });
    EXPECT_EQ(journal.Text(), "Spinner.Start ");
    Hud& hud = scope.GetContainer().Resolve<Hud>();
    EXPECT_EQ(hud.GetObject().Name(), "Hud");
    EXPECT_TRUE(hud.awokeInjected);
    EXPECT_EQ(hud.clock, TheClock(scope));
    EXPECT_TRUE(hud.GetObject().ActiveSelf());
    EXPECT_EQ(&hud.GetObject().GetScene(), &scope.GetObject().GetScene());
    // A Ref can be asked whether its object is still alive, which a plain reference could not tell
    // after the destruction.
    engine::Ref<SceneObject> made(hud.GetObject());
    engine::DestroyImmediate(scope.GetObject());
    // The scope made this component, which is still alive when the scope ends, so it gets its
    // Dispose call.
    EXPECT_EQ(journal.Text(), "Spinner.Start Spinner.Dispose ");
    // The made object is looked at after a frame, as ordinary destruction takes effect at the end
    // of one.
    world.Frames(1);
    EXPECT_FALSE(made.IsAlive());
}

TEST_F(SceneInjectionTests, InjectingAHierarchyCallsEveryInjectableOnceInactiveOnesIncluded) {
    TestScope& scope = MakeScope();
    SceneObject& root = SceneObject::Create("Window");
    Hud& top = root.AddComponent<Hud>();
    // Sits in the same hierarchy without being injectable, so the injection has to pass over it.
    root.AddComponent<Plain>();
    SceneObject& child = SceneObject::Create("Child", &root.GetTransform());
    child.SetActive(false);
    Hud& nested = child.AddComponent<Hud>();
    // Called directly on objects that were not made through the container; the inactive child has
    // to be reached as well.
    engine::InjectHierarchy(scope.GetContainer(), root);
    EXPECT_EQ(top.injections, 1);
    EXPECT_EQ(nested.injections, 1);
    EXPECT_EQ(nested.clock, TheClock(scope));
}

TEST_F(SceneInjectionTests, InstantiatingThroughAResolverInjectsTheCopyBeforeItAwakes) {
    TestScope& scope = MakeScope();
    SceneObject& prototype = engine::SceneSystem::Current().AssetStorage().CreateObject("Popup");
    prototype.AddComponent<Hud>();
    // Created under the prototype, so it is part of the template and is not awake either.
    SceneObject& body = SceneObject::Create("Body", &prototype.GetTransform());
    Hud& bodyHud = body.AddComponent<Hud>();
    SceneObject& copy = engine::Instantiate(scope.GetContainer(), prototype);
    EXPECT_EQ(copy.Name(), "Popup(Clone)");
    Hud* copied = copy.GetComponent<Hud>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->awokeInjected);
    EXPECT_EQ(copied->clock, TheClock(scope));
    // The component form gives the copy's counterpart of the component it was given.
    Hud& second = engine::Instantiate(scope.GetContainer(), bodyHud);
    EXPECT_NE(&second, &bodyHud);
    EXPECT_EQ(second.GetObject().Name(), "Body(Clone)");
    EXPECT_TRUE(second.awokeInjected);
    EXPECT_EQ(bodyHud.injections, 0);  // the template itself is left alone
}

TEST_F(SceneInjectionTests, AnInjectionThatInstantiatesLeavesTheRestOfItsHierarchyToBeInjected) {
    TestScope& scope = MakeScope();
    auto& assets = engine::SceneSystem::Current().AssetStorage();
    SceneObject& inner = assets.CreateObject("Inner");
    inner.AddComponent<Nester>();
    SceneObject& outer = assets.CreateObject("Outer");
    outer.AddComponent<Nester>();
    for (const char* name : {"A", "B", "C"})
        SceneObject::Create(name, &outer.GetTransform()).AddComponent<Nester>();
    SceneObject* innerCopy = nullptr;
    // Runs in the middle of injecting the outer copy. The inner Instantiate does an injection of
    // its own, which must not disturb the list that the outer one is still going through.
    Nester::onInject = [&] { innerCopy = &engine::Instantiate(scope.GetContainer(), inner); };
    journal.lines.clear();
    engine::Instantiate(scope.GetContainer(), outer);
    ASSERT_NE(innerCopy, nullptr);
    // The inner copy is complete before A, B and C get their turn. Copied children keep their
    // names; "(Clone)" is added to the top object alone.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Outer(Clone).Inject", "Inner(Clone).Inject",
                                                       "A.Inject", "B.Inject", "C.Inject"}));
    // And the kept lists serve the next copies as well.
    journal.lines.clear();
    // onInject was emptied by its first use, so this copy makes no inner object and shows the
    // plain order.
    engine::Instantiate(scope.GetContainer(), outer);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Outer(Clone).Inject", "A.Inject", "B.Inject", "C.Inject"}));
}

TEST_F(SceneInjectionTests, AutoInjectObjectsAreInjectedAfterTheBuildBeforeStart) {
    SceneObject& window = SceneObject::Create("Window");
    window.AddComponent<Label>();
    SceneObject::Create("Title", &window.GetTransform()).AddComponent<Label>();
    SceneObject::Create("Spinner").AddComponent<Spinner>();
    // Not in the auto-inject list and not under the window, so it must leave no line in the
    // journal.
    SceneObject::Create("Elsewhere").AddComponent<Label>();
    // The window is added through the second function, while the scope is still inactive; its
    // child "Title" is injected along with it.
    MakeScope([](ContainerBuilder& b) { engine::RegisterComponentInHierarchy<Spinner>(b).AsInterfaces(); },
              [&](TestScope& s) { s.AddAutoInject(window); });
    EXPECT_EQ(journal.Text(), "Window.Inject Title.Inject Spinner.Start ");
}

TEST_F(SceneInjectionTests, AScopeMadeFromATemplateKeepsItsRootFlagAndInjectsItsOwnCopiedObjects) {
    SceneObject& prototype = engine::SceneSystem::Current().AssetStorage().CreateObject("AppRoot");
    TestScope& templateScope = prototype.AddComponent<TestScope>();
    templateScope.SetRoot(true);
    SceneObject& label = SceneObject::Create("Label", &prototype.GetTransform());
    label.AddComponent<Label>();
    // The reference names the template's own child; a copy has to point at its own child instead.
    templateScope.AddAutoInject(label);
    EXPECT_FALSE(templateScope.IsBuilt());  // templates never awake

    // The copy awakes at once and builds; its journal must be set before, so copy it inactive.
    prototype.SetActive(false);
    SceneObject& copy = engine::Instantiate(prototype);
    // Switches the template back on without touching the copy, which was made inactive and stays
    // so until its own SetActive.
    prototype.SetActive(true);
    TestScope& scope = *copy.GetComponent<TestScope>();
    scope.journal = &journal;
    // The new name makes the journal tell the two apart: injecting the template's child would
    // write "Label.Inject".
    copy.GetChild(0).SetName("CopiedLabel");
    copy.SetActive(true);
    ASSERT_TRUE(scope.IsBuilt());
    EXPECT_TRUE(scope.IsRoot());
    EXPECT_EQ(ContainerScope::Root(), &scope);
    EXPECT_EQ(journal.Text(), "CopiedLabel.Inject ");  // the reference was remapped to the copy's child
}

}  // namespace scene_injection_tests
