/*
 * Tests the container through its public calls: a ContainerBuilder collects registrations, Build
 * turns them into a root scope, and CreateChild makes nested scopes that see their parent's
 * registrations. The small types at the top supply the shapes the tests need, such as two
 * interfaces on one object, a dependency cycle and a destructor that counts. Identity is mostly
 * checked by comparing addresses, ownership by counting destructor calls. Objects registered by
 * reference are declared before the builder, so they outlive the scopes that refer to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"

using engine::Container;
using engine::ContainerBuilder;
using engine::Lifespan;

namespace container_tests {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct ICounter {
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

// Two interfaces with state in each base, so that a wrong pointer adjustment reads the wrong subobject.
class Greeter : public IGreeter, public ICounter {
public:
    using Interfaces = engine::TypeList<IGreeter, ICounter>;
    std::string Greet() const override { return "hello"; }
    int Next() override { return ++_count; }

private:
    int _count = 0;
};

// The Dependencies list repeats the constructor's parameter types in the same order, and each form
// asks for something different: a reference must be resolvable, a pointer may end up null, a
// vector takes all registrations of its type, and Container& receives the scope that makes the
// object.
struct Service {
    using Dependencies = engine::TypeList<IGreeter&, ICounter*, std::vector<IGreeter*>, Container&>;
    Service(IGreeter& g, ICounter* c, std::vector<IGreeter*> all, Container& r)
        : greeter(g), counter(c), greeters(std::move(all)), resolver(r) {}
    IGreeter& greeter;
    ICounter* counter;
    std::vector<IGreeter*> greeters;
    Container& resolver;
};

struct Plain {};

struct Named : IGreeter {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string Greet() const override { return name; }
    std::string name;
};

// Takes ICounter by reference, which makes it mandatory. The tests that register this type
// register no ICounter, so making it fails.
struct NeedsMissing {
    using Dependencies = engine::TypeList<ICounter&>;
    explicit NeedsMissing(ICounter&) {}
};
struct Outer {
    using Dependencies = engine::TypeList<NeedsMissing&>;
    explicit Outer(NeedsMissing&) {}
};

struct CycleB;
struct CycleA {
    using Dependencies = engine::TypeList<CycleB&>;
    explicit CycleA(CycleB&) {}
};
struct CycleC;
struct CycleB {
    using Dependencies = engine::TypeList<CycleC&>;
    explicit CycleB(CycleC&) {}
};
// Closes the loop with a pointer. A pointer dependency tolerates a missing registration, but
// CycleA is registered, so the container follows it back to CycleA and meets the cycle.
struct CycleC {
    using Dependencies = engine::TypeList<CycleA*>;
    explicit CycleC(CycleA*) {}
};

struct Counts {
    int destroyed = 0;
};
struct Tracked {
    explicit Tracked(Counts& counts) : _counts(counts) {}
    ~Tracked() { ++_counts.destroyed; }
    Counts& _counts;
};

TEST(ContainerTests, SingletonIsSharedByTheRootAndEveryChild) {
    ContainerBuilder builder;
    builder.Register<Plain>(Lifespan::Singleton);
    auto root = builder.Build();
    auto a = root->CreateChild({});
    auto b = root->CreateChild({});
    EXPECT_EQ(&root->Resolve<Plain>(), &a->Resolve<Plain>());
    EXPECT_EQ(&a->Resolve<Plain>(), &b->Resolve<Plain>());
}

// A scoped object is made once per scope that resolves it, not once per scope that registered it.
// The grandchild matters most: its parent already holds an instance, yet it must make its own
// rather than borrow inA.
TEST(ContainerTests, ScopedRegistrationOfTheRootGivesEachResolvingScopeItsOwnInstance) {
    ContainerBuilder builder;
    builder.Register<Plain>(Lifespan::Scoped);
    auto root = builder.Build();
    auto a = root->CreateChild({});
    auto b = root->CreateChild({});
    auto grandchild = a->CreateChild({});
    Plain* inRoot = &root->Resolve<Plain>();
    Plain* inA = &a->Resolve<Plain>();
    Plain* inB = &b->Resolve<Plain>();
    Plain* inGrandchild = &grandchild->Resolve<Plain>();
    EXPECT_NE(inRoot, inA);
    EXPECT_NE(inA, inB);
    EXPECT_NE(inA, inGrandchild);
    EXPECT_EQ(inA, &a->Resolve<Plain>());
    EXPECT_EQ(inRoot, &root->Resolve<Plain>());
}

TEST(ContainerTests, TransientGivesANewObjectPerRequest) {
    ContainerBuilder builder;
    builder.Register<Plain>(Lifespan::Transient);
    auto root = builder.Build();
    // Different addresses prove something only while both objects are alive, since a freed address
    // can be reused. The first result must therefore survive the second request.
    EXPECT_NE(&root->Resolve<Plain>(), &root->Resolve<Plain>());
}

// Each row registers the same class with different exposure calls, then probes its own type and
// both interfaces. With no call the type answers only as itself; naming interfaces drops that
// default, and AsSelf adds it back.
TEST(ContainerTests, ExposureDecidesWhichTypesAnswer) {
    struct Case {
        const char* name;
        void (*reg)(ContainerBuilder&);
        bool self, greeter, counter;
    };
    // The three flags stand in the order self, greeter, counter. The row "listed" calls only
    // As<ICounter>, so it expects false, false, true: neither Greeter nor IGreeter answers.
    const Case cases[] = {
        {"default", [](ContainerBuilder& b) { b.Register<Greeter>(Lifespan::Singleton); }, true, false,
         false},
        {"self", [](ContainerBuilder& b) { b.Register<Greeter>(Lifespan::Singleton).AsSelf(); }, true, false,
         false},
        {"interfaces", [](ContainerBuilder& b) { b.Register<Greeter>(Lifespan::Singleton).AsInterfaces(); },
         false, true, true},
        {"both", [](ContainerBuilder& b) { b.Register<Greeter>(Lifespan::Singleton).AsSelfAndInterfaces(); },
         true, true, true},
        {"listed", [](ContainerBuilder& b) { b.Register<Greeter>(Lifespan::Singleton).As<ICounter>(); },
         false, false, true},
        {"listed and self",
         [](ContainerBuilder& b) { b.Register<Greeter>(Lifespan::Singleton).AsSelf().As<IGreeter>(); }, true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerBuilder builder;
        c.reg(builder);
        auto root = builder.Build();
        EXPECT_EQ(root->TryResolve<Greeter>() != nullptr, c.self);
        EXPECT_EQ(root->TryResolve<IGreeter>() != nullptr, c.greeter);
        EXPECT_EQ(root->TryResolve<ICounter>() != nullptr, c.counter);
    }
}

// The two bases sit at different addresses inside a Greeter, so the expected pointers come from
// static_cast, which applies the right offset for each base.
TEST(ContainerTests, EveryExposedTypeReachesTheSameObjectThroughItsOwnBase) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifespan::Singleton).AsSelfAndInterfaces();
    auto root = builder.Build();
    Greeter& self = root->Resolve<Greeter>();
    EXPECT_EQ(&root->Resolve<IGreeter>(), static_cast<IGreeter*>(&self));
    EXPECT_EQ(&root->Resolve<ICounter>(), static_cast<ICounter*>(&self));
    EXPECT_EQ(root->Resolve<IGreeter>().Greet(), "hello");
    // The count is shared state: Next through ICounter gives 1, then Next on the object itself
    // gives 2. A separate object would have given 1 again.
    EXPECT_EQ(root->Resolve<ICounter>().Next(), 1);
    EXPECT_EQ(self.Next(), 2);
}

// Greeter is registered in the root and Service is resolved in a child, so the arguments come from
// different places: the greeter is the root's singleton, while the resolver is the child.
TEST(ContainerTests, ConstructorReceivesReferencesOptionalPointersListsAndTheResolver) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifespan::Singleton).As<IGreeter>();
    builder.Register<Service>(Lifespan::Scoped);
    auto root = builder.Build();
    auto child = root->CreateChild({});
    Service& s = child->Resolve<Service>();
    EXPECT_EQ(&s.greeter, &root->Resolve<IGreeter>());
    EXPECT_EQ(s.counter, nullptr);  // Greeter is not exposed as ICounter here
    ASSERT_EQ(s.greeters.size(), 1u);
    EXPECT_EQ(s.greeters[0], &s.greeter);
    EXPECT_EQ(&s.resolver, child.get());  // the scope that made the scoped object
}

TEST(ContainerTests, FactoryReceivesTheResolverAndItsUniquePtrResultIsOwned) {
    Counts counts;
    ContainerBuilder builder;
    builder.RegisterInstance(counts);
    // The registered type comes from the factory's result: unique_ptr<Tracked> answers
    // Resolve<Tracked>, and the scope that made the object destroys it.
    builder.RegisterFactory(Lifespan::Scoped,
                            [](Container& c) { return std::make_unique<Tracked>(c.Resolve<Counts>()); });
    auto root = builder.Build();
    auto child = root->CreateChild({});
    Tracked& made = child->Resolve<Tracked>();
    EXPECT_EQ(&made._counts, &counts);
    child->Dispose();
    EXPECT_EQ(counts.destroyed, 1);
    root->Dispose();
    EXPECT_EQ(counts.destroyed, 1);  // the root never resolved it
}

// The transient factory runs once per request, so one request as Named and one as IGreeter give
// two calls, though both return the same object.
TEST(ContainerTests, FactoryReturningAReferenceIsCalledPerLifespanAndNotOwned) {
    auto keep = std::make_unique<Named>("kept");
    int calls = 0;
    ContainerBuilder builder;
    builder
        .RegisterFactory(Lifespan::Transient,
                         [&](Container&) -> Named& {
                             ++calls;
                             // The explicit Named& result type is needed: without it the lambda
                             // would deduce Named and return a copy.
                             return *keep;
                         })
        .AsSelf()
        .As<IGreeter>();
    auto root = builder.Build();
    EXPECT_EQ(&root->Resolve<Named>(), keep.get());
    EXPECT_EQ(root->Resolve<IGreeter>().Greet(), "kept");
    EXPECT_EQ(calls, 2);
    root.reset();
    EXPECT_EQ(keep->name, "kept");  // still alive: not the scope's
}

TEST(ContainerTests, ATransientProviderThatKeepsItsObjectAnswersEveryTypeWithOneLazilyMadeObject) {
    // The shape of a registration of a loaded-on-demand asset: made on the first request, then the
    // same object for its own type, each interface, and the lists of those interfaces.
    std::unique_ptr<Greeter> asset;
    int loads = 0;
    ContainerBuilder builder;
    builder
        .RegisterFactory(Lifespan::Transient,
                         [&](Container&) -> Greeter& {
                             // This guard, not the lifespan, makes the object shared: the
                             // container calls the factory on each request, and after the first
                             // call it just returns asset.
                             if (!asset) {
                                 ++loads;
                                 asset = std::make_unique<Greeter>();
                             }
                             return *asset;
                         })
        .AsSelfAndInterfaces();
    auto root = builder.Build();
    EXPECT_EQ(loads, 0);
    Greeter& self = root->Resolve<Greeter>();
    auto child = root->CreateChild({});
    EXPECT_EQ(&child->Resolve<IGreeter>(), static_cast<IGreeter*>(&self));
    EXPECT_EQ(&root->Resolve<ICounter>(), static_cast<ICounter*>(&self));
    // The braces convert &self to ICounter*, so the comparison uses the address of that base and
    // also checks that the list holds exactly one entry.
    EXPECT_EQ(child->ResolveAll<ICounter>(), std::vector<ICounter*>{&self});
    EXPECT_EQ(loads, 1);
}

TEST(ContainerTests, FactoryReturningNullIsAnErrorNamingTheType) {
    ContainerBuilder builder;
    builder.RegisterFactory(Lifespan::Singleton, [](Container&) -> Named* { return nullptr; });
    auto root = builder.Build();
    try {
        root->Resolve<Named>();
        FAIL() << "expected an error";
    } catch (const engine::ResolutionException& e) {
        EXPECT_NE(std::string(e.what()).find("container_tests::Named"), std::string::npos) << e.what();
    }
}

// The form of the argument decides ownership: an object passed by reference is borrowed, a
// unique_ptr is taken over. The destructor count tells the two apart.
TEST(ContainerTests, InstancesAreNotOwnedUnlessHandedOver) {
    Counts counts;
    Tracked borrowed(counts);
    {
        ContainerBuilder builder;
        builder.RegisterInstance(borrowed);
        builder.RegisterInstance(std::make_unique<Named>("owned")).As<IGreeter>();
        auto root = builder.Build();
        EXPECT_EQ(&root->Resolve<Tracked>(), &borrowed);
        EXPECT_EQ(root->Resolve<IGreeter>().Greet(), "owned");
    }
    EXPECT_EQ(counts.destroyed, 0);
    {
        // An owned instance of a builder that never builds is destroyed with the builder.
        ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<Tracked>(counts));
    }
    EXPECT_EQ(counts.destroyed, 1);
}

// Registrations flow only downwards: the child sees the root's two and its own, while the root and
// the sibling do not see child1. The grandchild gets all five, ordered from the root down.
TEST(ContainerTests, ListsHoldTheParentsRegistrationsFirstThenEachScopeInRegistrationOrder) {
    ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<Named>("root1")).As<IGreeter>();
    builder.RegisterInstance(std::make_unique<Named>("root2")).As<IGreeter>();
    auto root = builder.Build();
    auto child = root->CreateChild(
        [](ContainerBuilder& b) { b.RegisterInstance(std::make_unique<Named>("child1")).As<IGreeter>(); });
    auto sibling = root->CreateChild({});
    auto grandchild = child->CreateChild([](ContainerBuilder& b) {
        b.RegisterInstance(std::make_unique<Named>("grand1")).As<IGreeter>();
        b.RegisterInstance(std::make_unique<Named>("grand2")).As<IGreeter>();
    });
    auto names = [](Container& c) {
        std::string text;
        for (IGreeter* g : c.ResolveAll<IGreeter>()) text += g->Greet() + " ";
        return text;
    };
    EXPECT_EQ(names(*root), "root1 root2 ");
    EXPECT_EQ(names(*child), "root1 root2 child1 ");
    EXPECT_EQ(names(*sibling), "root1 root2 ");
    EXPECT_EQ(names(*grandchild), "root1 root2 child1 grand1 grand2 ");
    // A single resolve takes the last registration of the nearest scope that has one.
    EXPECT_EQ(root->Resolve<IGreeter>().Greet(), "root2");
    EXPECT_EQ(grandchild->Resolve<IGreeter>().Greet(), "grand2");
    EXPECT_EQ(sibling->Resolve<IGreeter>().Greet(), "root2");
    // A list of a type that nobody registered is empty, where a single Resolve would throw.
    EXPECT_TRUE(root->ResolveAll<ICounter>().empty());
}

// The three registrations differ only in lifespan, and list positions follow registration order: 0
// is the singleton, 1 the scoped one, 2 the transient one. Between two lists from the child only
// entry 2 changes; between child and root the scoped entry 1 differs as well.
TEST(ContainerTests, ListsMakeEachEntryByItsLifespan) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifespan::Singleton).As<IGreeter>();
    builder.Register<Greeter>(Lifespan::Scoped).As<IGreeter>();
    builder.Register<Greeter>(Lifespan::Transient).As<IGreeter>();
    auto root = builder.Build();
    auto child = root->CreateChild({});
    auto first = child->ResolveAll<IGreeter>();
    auto second = child->ResolveAll<IGreeter>();
    auto fromRoot = root->ResolveAll<IGreeter>();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[0], fromRoot[0]);
    EXPECT_EQ(first[1], second[1]);
    EXPECT_NE(first[1], fromRoot[1]);
    EXPECT_NE(first[2], second[2]);
}

// Resolving Outer leads to NeedsMissing, which asks for the unregistered ICounter. The message
// must name the missing type, the type that asked for it and the path that led there.
TEST(ContainerTests, MissingRegistrationNamesTheRequestedAndTheRequestingType) {
    ContainerBuilder builder;
    builder.Register<NeedsMissing>(Lifespan::Transient);
    builder.Register<Outer>(Lifespan::Transient);
    auto root = builder.Build();
    try {
        root->Resolve<Outer>();
        FAIL() << "expected an error";
    } catch (const engine::ResolutionException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("No registration of container_tests::ICounter"), std::string::npos) << message;
        EXPECT_NE(message.find("requested by container_tests::NeedsMissing"), std::string::npos) << message;
        EXPECT_NE(message.find("container_tests::Outer -> container_tests::NeedsMissing"), std::string::npos)
            << message;
    }
    try {
        root->Resolve<ICounter>();
        FAIL() << "expected an error";
    } catch (const engine::ResolutionException& e) {
        EXPECT_NE(std::string(e.what()).find("resolved directly"), std::string::npos) << e.what();
    }
}

// The three types have different lifespans, so the cycle has to be found across a mix of
// singleton, transient and scoped objects.
TEST(ContainerTests, CycleIsAnErrorNamingTheChain) {
    ContainerBuilder builder;
    builder.Register<CycleA>(Lifespan::Singleton);
    builder.Register<CycleB>(Lifespan::Transient);
    builder.Register<CycleC>(Lifespan::Scoped);
    auto root = builder.Build();
    try {
        root->Resolve<CycleA>();
        FAIL() << "expected an error";
    } catch (const engine::ResolutionException& e) {
        EXPECT_STREQ(e.what(),
                     "Circular dependency: container_tests::CycleA -> container_tests::CycleB -> "
                     "container_tests::CycleC -> container_tests::CycleA");
    }
    // The failed attempt leaves nothing half made behind: the next attempt fails the same way.
    EXPECT_THROW(root->Resolve<CycleB>(), engine::ResolutionException);
}

// Null means only that nothing is registered. NeedsMissing is registered but cannot be made, so
// the exception gets through instead of looking like an absent type.
TEST(ContainerTests, TryResolveGivesNullForMissingButPassesOnErrorsOfMaking) {
    ContainerBuilder builder;
    builder.Register<NeedsMissing>(Lifespan::Singleton);
    auto root = builder.Build();
    EXPECT_EQ(root->TryResolve<Plain>(), nullptr);
    EXPECT_THROW(root->TryResolve<NeedsMissing>(), engine::ResolutionException);
}

TEST(ContainerTests, ResolvingADisposedContainerThrows) {
    ContainerBuilder builder;
    builder.Register<Plain>(Lifespan::Singleton);
    auto root = builder.Build();
    // Makes the singleton before disposal, so the checks below also show that an existing instance
    // is no longer handed out.
    root->Resolve<Plain>();
    root->Dispose();
    EXPECT_TRUE(root->IsDisposed());
    EXPECT_THROW(root->Resolve<Plain>(), engine::ObjectDisposedException);
    EXPECT_THROW(root->TryResolve<Plain>(), engine::ObjectDisposedException);
    EXPECT_THROW(root->ResolveAll<Plain>(), engine::ObjectDisposedException);
    EXPECT_THROW(root->CreateChild({}), engine::ObjectDisposedException);
}

TEST(ContainerTests, ABuilderBuildsOnce) {
    ContainerBuilder builder;
    auto root = builder.Build();
    EXPECT_THROW(builder.Build(), engine::InvalidOperationException);
}

}  // namespace container_tests
