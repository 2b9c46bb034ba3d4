/*
 * Tests filling existing objects with services through their Inject method, whose parameter types
 * decide what is resolved. Plain objects go straight to Container::Inject, while classes built on
 * Injectable can also be reached through IInjectable, where the virtual InjectFrom selects the
 * right Inject. The fixture builds a fresh root for each test with Clock and Dash registered and
 * Absent left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Injectable.h"

using engine::Container;
using engine::ContainerBuilder;
using engine::Lifespan;

namespace injection_tests {

struct Clock {};
struct ISkill {
    virtual ~ISkill() = default;
};
struct Dash : ISkill {
    using Interfaces = engine::TypeList<ISkill>;
};
struct Absent {};

// A plain object built by hand whose services are filled in afterwards.
struct Node {
    void Inject(Clock& c, Absent* a, const std::vector<ISkill*>& s, Container& r) {
        clock = &c;
        absent = a;
        skills = s;
        resolver = &r;
        ++calls;
    }
    Clock* clock = nullptr;
    // Starts as a non-null marker that is only compared, so a null afterwards proves that Inject
    // wrote it and was not merely skipped.
    Absent* absent = reinterpret_cast<Absent*>(1);
    std::vector<ISkill*> skills;
    Container* resolver = nullptr;
    int calls = 0;
};

// Known to the caller only through its base, as a component of a copied hierarchy is.
struct IView {
    virtual ~IView() = default;
};
class View : public IView, public engine::Injectable<View> {
public:
    void Inject(Clock& c) { clock = &c; }
    Clock* clock = nullptr;
};
class DerivedView : public View {
public:
    // Hides View's Inject, so it has to call that one itself; otherwise clock would stay null.
    void Inject(Clock& c, Dash& d) {
        View::Inject(c);
        dash = &d;
    }
    // Passes *this as a DerivedView, so the two-parameter Inject is chosen. The version inherited
    // through View knows only View's Inject and would leave dash null.
    void InjectFrom(Container& c) override { engine::detail::InjectMethod(*this, c); }
    Dash* dash = nullptr;
};
// Adds no Inject of its own, so the InjectFrom it inherits from View is enough.
class InheritingView : public View {};

struct NeedsMissing {
    void Inject(Absent&) {}
};

class InjectionTests : public ::testing::Test {
protected:
    void SetUp() override {
        ContainerBuilder builder;
        builder.Register<Clock>(Lifespan::Singleton);
        builder.Register<Dash>(Lifespan::Singleton).AsSelfAndInterfaces();
        _root = builder.Build();
    }
    std::unique_ptr<Container> _root;
};

TEST_F(InjectionTests, InjectFillsAPlainObjectWithEveryKindOfParameter) {
    Node node;
    _root->Inject(node);
    EXPECT_EQ(node.calls, 1);
    EXPECT_EQ(node.clock, &_root->Resolve<Clock>());
    EXPECT_EQ(node.absent, nullptr);
    ASSERT_EQ(node.skills.size(), 1u);
    EXPECT_EQ(node.skills[0], &_root->Resolve<ISkill>());
    EXPECT_EQ(node.resolver, _root.get());
}

TEST_F(InjectionTests, AnInjectableKnownOnlyThroughABaseRunsItsMostDerivedInject) {
    View view;
    DerivedView derived;
    InheritingView inheriting;
    for (engine::IInjectable* target : std::vector<engine::IInjectable*>{&view, &derived, &inheriting}) {
        target->InjectFrom(*_root);
    }
    EXPECT_EQ(view.clock, &_root->Resolve<Clock>());
    EXPECT_EQ(derived.clock, &_root->Resolve<Clock>());
    EXPECT_EQ(derived.dash, &_root->Resolve<Dash>());
    EXPECT_EQ(inheriting.clock, &_root->Resolve<Clock>());
    DerivedView again;
    _root->Inject(static_cast<View&>(again));  // static type View, virtual dispatch to DerivedView
    EXPECT_EQ(again.dash, &_root->Resolve<Dash>());
}

// Nothing is being constructed here, so the class that owns the Inject method must appear in the
// message as the requester.
TEST_F(InjectionTests, AMissingServiceOfAnInjectMethodNamesTheInjectedClass) {
    NeedsMissing target;
    try {
        _root->Inject(target);
        FAIL() << "expected an error";
    } catch (const engine::ResolutionException& e) {
        EXPECT_NE(std::string(e.what()).find("requested by injection_tests::NeedsMissing"), std::string::npos)
            << e.what();
    }
}

}  // namespace injection_tests
