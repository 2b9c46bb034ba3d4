/*
 * Checks what Instantiate makes from an object and its children: names, flags, fields, references,
 * placement and the order of callbacks. A component lists its fields in Visit, and the copy gets
 * the listed ones. A reference to something inside the copied hierarchy is turned to its
 * counterpart in the copy, while one to anything outside stays as it is. Further tests cover the
 * number of allocations, refused originals, a copy started during another copy, and a copy made
 * after one that failed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <tuple>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using scene_tests::Recorder;
using Events = std::vector<std::string>;

class InstantiateTests : public scene_tests::SceneFixture {};

namespace instantiate_tests {

// A plain struct that is no component. Its fields are reached because Weapon's Visit lists the
// struct, so references inside a nested vector have to be remapped too.
struct Stats {
    int damage = 1;
    std::vector<Ref<SceneObject>> targets;
    template <class V>
    void Visit(V& v) {
        v("damage", damage);
        v("targets", targets);
    }
};

// Holds one field of each kind the copy test looks at: plain values, references inside and outside
// the hierarchy, a nested struct and an optional reference.
class Weapon : public Component {
public:
    float rate = 1;
    std::string label;
    Ref<Transform> muzzle;
    Ref<SceneObject> outside;
    Ref<Weapon> partner;
    Stats stats;
    std::optional<Ref<Component>> maybe;
    // Left out of Visit on purpose of the test: the copy keeps the default 0 although the original
    // is set to 99.
    int notSerialised = 0;
    // Visit hands this constant to the visitor like a field, so a visitor must accept a value it
    // cannot write to.
    static constexpr int Version = 3;
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("rate", rate);
        v("label", label);
        v("muzzle", muzzle);
        v("outside", outside);
        v("partner", partner);
        v("stats", stats);
        v("maybe", maybe);
    }
};

// Many fields, nested three deep, each level with a reference into the hierarchy.
struct Leaf {
    // Visit lists these in the order of declaration. The nested copy test gives each a different
    // number, so a swapped or skipped field shows.
    int a = 0, b = 0, c = 0;
    Ref<Transform> at;
    template <class V>
    void Visit(V& v) {
        v("a", a);
        v("b", b);
        v("c", c);
        v("at", at);
    }
};
struct Branch {
    std::array<Leaf, 6> leaves;
    int weight = 0;
    template <class V>
    void Visit(V& v) {
        v("leaves", leaves);
        v("weight", weight);
    }
};
// Four branches of six leaves make 24 references and 72 numbers; with the weights, the root and
// the tail that is 25 references and 77 numbers.
class Tree : public Component {
public:
    std::array<Branch, 4> branches;
    Ref<SceneObject> root;
    int tail = 0;
    template <class V>
    void Visit(V& v) {
        v("branches", branches);
        v("root", root);
        v("tail", tail);
    }
};
// The small counterpart of Tree, with one number and one reference. Its root shows which hierarchy
// a copy's reference points into.
class Twig : public Component {
public:
    int a = 0;
    Ref<SceneObject> root;
    template <class V>
    void Visit(V& v) {
        v("a", a);
        v("root", root);
    }
};

class NeedsArgument : public Component {
public:
    // With this constructor the class has no default one, so a copy of it cannot be made and
    // Instantiate has to refuse.
    explicit NeedsArgument(int) {}
};

}  // namespace instantiate_tests

using instantiate_tests::Leaf;
using instantiate_tests::Tree;
using instantiate_tests::Twig;
using instantiate_tests::Weapon;

TEST_F(InstantiateTests, TheCopyIsNamedWithCloneAndKeepsFlagsAndHierarchy) {
    SceneObject& original = SceneObject::Create("Enemy");
    original.SetLayer(8);
    original.SetTag("Enemy");
    SceneObject& body = SceneObject::Create("Body", &original.GetTransform());
    SceneObject& hidden = SceneObject::Create("Hidden", &original.GetTransform());
    hidden.SetActive(false);
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.Name(), "Enemy(Clone)");
    EXPECT_EQ(copy.Layer(), 8);
    EXPECT_EQ(copy.Tag(), "Enemy");
    ASSERT_EQ(copy.ChildCount(), 2);
    EXPECT_EQ(copy.GetChild(0).Name(), "Body");
    EXPECT_FALSE(copy.GetChild(1).ActiveSelf());
    // The child is a new object and not the original moved or shared.
    EXPECT_NE(&copy.GetChild(0), &body);
    EXPECT_EQ(&copy.GetScene(), &Scenes().ActiveScene());
}

TEST_F(InstantiateTests, FieldsAreCopiedAndInnerReferencesPointIntoTheCopy) {
    SceneObject& outsider = SceneObject::Create("Outsider");
    SceneObject& original = SceneObject::Create("Turret");
    SceneObject& muzzle = SceneObject::Create("Muzzle", &original.GetTransform());
    Weapon& left = original.AddComponent<Weapon>();
    Weapon& right = muzzle.AddComponent<Weapon>();
    left.rate = 2.5f;
    left.label = "left";
    left.muzzle = Ref<Transform>(muzzle.GetTransform());
    left.outside = Ref<SceneObject>(outsider);
    left.partner = Ref<Weapon>(right);
    left.stats.damage = 7;
    // One inner and one outer target in the same list: the first must be remapped, the second left
    // alone, and their order kept.
    left.stats.targets = {Ref<SceneObject>(muzzle), Ref<SceneObject>(outsider)};
    // The field's type is the base class, yet the copy must find the Weapon that corresponds to
    // it.
    left.maybe = Ref<Component>(right);
    left.notSerialised = 99;
    // The enabled state is not among the fields in Visit, so it has to be carried over separately.
    right.SetEnabled(false);

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    Weapon& copy = Instantiate(left);
    SceneObject& copyRoot = copy.GetObject();
    SceneObject& copyMuzzle = copyRoot.GetChild(0);
    Weapon* copyRight = copyMuzzle.GetComponent<Weapon>();
    ASSERT_NE(copyRight, nullptr);
    EXPECT_NE(&copy, &left);
    EXPECT_EQ(copy.rate, 2.5f);
    EXPECT_EQ(copy.label, "left");
    EXPECT_EQ(copy.muzzle.Get(), &copyMuzzle.GetTransform());
    EXPECT_EQ(copy.outside.Get(), &outsider);
    EXPECT_EQ(copy.partner.Get(), copyRight);
    EXPECT_EQ(copy.stats.damage, 7);
    ASSERT_EQ(copy.stats.targets.size(), 2u);
    EXPECT_EQ(copy.stats.targets[0].Get(), &copyMuzzle);
    EXPECT_EQ(copy.stats.targets[1].Get(), &outsider);
    ASSERT_TRUE(copy.maybe.has_value());
    EXPECT_EQ(copy.maybe->Get(), copyRight);
    EXPECT_EQ(copy.notSerialised, 0);
    EXPECT_FALSE(copyRight->Enabled());
}

TEST_F(InstantiateTests, NestedFieldsAreCopiedInOrderWithTheirReferencesRemapped) {
    SceneObject& original = SceneObject::Create("Oak");
    SceneObject& knot = SceneObject::Create("Knot", &original.GetTransform());
    Tree& tree = original.AddComponent<Tree>();
    int n = 0;
    for (auto& branch : tree.branches) {
        for (auto& leaf : branch.leaves) {
            // A braced list is evaluated from left to right, so the first leaf gets 1, 2, 3, and
            // the test of n then sees 3. Odd means a reference to the knot and even means none:
            // the second leaf ends at 6 and stays empty. A branch uses 6 x 3 + 1 = 19 numbers, so
            // the tail becomes 4 x 19 + 1 = 77.
            leaf = {++n, ++n, ++n, n % 2 ? Ref<Transform>(&knot.GetTransform()) : Ref<Transform>()};
        }
        branch.weight = ++n;
    }
    tree.root = Ref<SceneObject>(&original);
    tree.tail = ++n;
    SceneObject& copy = Instantiate(original);
    const Tree& copied = *copy.GetComponent<Tree>();
    const Transform* copiedKnot = &copy.GetChild(0).GetTransform();
    for (std::size_t i = 0; i < tree.branches.size(); ++i) {
        for (std::size_t j = 0; j < tree.branches[i].leaves.size(); ++j) {
            const Leaf& from = tree.branches[i].leaves[j];
            const Leaf& to = copied.branches[i].leaves[j];
            EXPECT_EQ(std::tie(to.a, to.b, to.c), std::tie(from.a, from.b, from.c)) << i << "," << j;
            // An empty reference must stay empty and not pick up a neighbour's target.
            EXPECT_EQ(to.at.Get(), from.at ? copiedKnot : nullptr) << i << "," << j;
        }
        EXPECT_EQ(copied.branches[i].weight, tree.branches[i].weight);
    }
    EXPECT_EQ(copied.root.Get(), &copy);
    EXPECT_EQ(copied.tail, tree.tail);
}

TEST_F(InstantiateTests, ACopyAllocatesForWhatItMakesNotForHowManyFieldsItCopies) {
    // Names short enough to stay inline, so that only objects, components and their lists allocate.
    SceneObject& small = SceneObject::Create("S");
    small.AddComponent<Twig>().root = Ref<SceneObject>(&small);
    SceneObject& large = SceneObject::Create("L");
    large.AddComponent<Tree>().root = Ref<SceneObject>(&large);
    auto allocationsOfACopy = [](const SceneObject& original) {
        testing_support::AllocationCounter allocations;
        SceneObject& copy = Instantiate(original);
        // Read before the copy is destroyed, so that the destruction is not counted.
        const std::uint64_t count = allocations.Count();
        // Gone again, so that the scene's list of roots keeps its length.
        DestroyImmediate(copy);
        return count;
    };
    // The first copies may set up what later copies reuse.
    allocationsOfACopy(large);
    // Both originals are copied once without looking at the count, so that one-time set-up does
    // not fall into the figures compared below.
    allocationsOfACopy(small);
    const std::uint64_t ofSmall = allocationsOfACopy(small);
    // Guards the comparisons below, which would also hold if nothing were being counted at all.
    EXPECT_GT(ofSmall, 0u);
    // Each copy makes one object with one component, so the counts must match although Tree has 25
    // references to Twig's one.
    EXPECT_EQ(allocationsOfACopy(large), ofSmall);
    EXPECT_EQ(allocationsOfACopy(small), ofSmall);
}

TEST_F(InstantiateTests, PlacementIsLocalUnderAParentUnlessWorldPositionStays) {
    SceneObject& original = SceneObject::Create("Original");
    original.GetTransform().SetPosition({1, 2, 3});
    original.GetTransform().SetLocalScale({2, 2, 2});
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});

    // Without the world position kept, the original's (1, 2, 3) is read as local to the parent at
    // (10, 0, 0), which puts the copy at (11, 2, 3).
    SceneObject& local = Instantiate(original, &parent, false);
    EXPECT_EQ(local.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local.GetTransform().Position(), Vector3(11, 2, 3));
    EXPECT_EQ(local.GetTransform().Parent(), &parent);
    // Here the world position wins: the copy stays at (1, 2, 3) although it has the same parent.
    SceneObject& stays = Instantiate(original, &parent, true);
    EXPECT_EQ(stays.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(stays.GetTransform().LocalScale(), Vector3(2, 2, 2));

    SceneObject& child = SceneObject::Create("Child", &parent);
    child.GetTransform().SetLocalPosition({0, 1, 0});
    // A copy without a parent takes the world position of the original: local (0, 1, 0) under a
    // parent at (10, 0, 0) becomes (10, 1, 0).
    SceneObject& rootCopy = Instantiate(child);
    EXPECT_EQ(rootCopy.GetTransform().Parent(), nullptr);
    EXPECT_EQ(rootCopy.GetTransform().Position(), Vector3(10, 1, 0));
}

TEST_F(InstantiateTests, CallbacksRunAfterTheHookAndTheCopyTakesTheOriginalsActiveState) {
    SceneObject& original = SceneObject::Create("Original");
    Record(original, "A");
    Take();
    InstantiateOptions options;
    // Runs when the copy exists but has not awoken, so the label and list set here already apply
    // to its Awake.
    options.beforeActivation = [this](SceneObject& copy) {
        events.push_back("hook");
        copy.GetComponent<Recorder>()->label = "Copy";
        copy.GetComponent<Recorder>()->events = &events;
    };
    Instantiate(original, nullptr, false, options);
    EXPECT_EQ(Take(), (Events{"hook", "Copy.Awake", "Copy.OnEnable"}));

    original.SetActive(false);
    Take();
    SceneObject& inactiveCopy = Instantiate(original, nullptr, false, options);
    // The hook runs for an inactive copy too, while Awake and OnEnable wait for the
    // SetActive(true) below.
    EXPECT_EQ(Take(), (Events{"hook"}));
    EXPECT_FALSE(inactiveCopy.ActiveSelf());
    inactiveCopy.SetActive(true);
    EXPECT_EQ(Take(), (Events{"Copy.Awake", "Copy.OnEnable"}));
}

TEST_F(InstantiateTests, RectTransformsAreCopied) {
    SceneObject& original = SceneObject::Create("Panel");
    RectTransform& rect = original.AddRectTransform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({-10, 40});
    rect.SetAnchoredPosition({5, -6});
    SceneObject& copy = Instantiate(original);
    RectTransform* copied = copy.GetRectTransform();
    // The copy must get a RectTransform as the original has, not a plain Transform.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(copied->Pivot(), Vector2(0, 1));
    EXPECT_EQ(copied->SizeDelta(), Vector2(-10, 40));
    EXPECT_EQ(copied->AnchoredPosition(), Vector2(5, -6));
}

TEST_F(InstantiateTests, ADestroyedOriginalOrAComponentWithoutDefaultConstructorIsRefused) {
    SceneObject& original = SceneObject::Create("Original");
    original.AddComponent<instantiate_tests::NeedsArgument>(1);
    // Compared again after the refusal, so that a half-made copy left in the scene would show.
    const int roots = Scenes().ActiveScene().RootCount();
    EXPECT_THROW(Instantiate(original), NotSupportedException);
    EXPECT_EQ(Scenes().ActiveScene().RootCount(), roots);
    SceneObject& gone = SceneObject::Create("Gone");
    DestroyImmediate(gone);
    EXPECT_THROW(Instantiate(gone), ArgumentException);
}

namespace instantiate_tests {
// A component whose making copies another object (once armed) and which refers to its own object.
class CopyingOnConstruction : public Component {
public:
    // Runs for the original as well as for its copy, so it does nothing until the test arms it. It
    // disarms itself before it copies, which keeps it to one nested copy.
    CopyingOnConstruction() {
        if (!armed) return;
        armed = false;
        made = &Instantiate(*toCopy);
    }
    Ref<SceneObject> self;
    template <class V>
    void Visit(V& v) {
        v("self", self);
    }
    // These are static because Instantiate makes the component with its default constructor, which
    // leaves no other way to hand it anything.
    static inline SceneObject* toCopy = nullptr;
    static inline bool armed = false;
    static inline SceneObject* made = nullptr;
};
}  // namespace instantiate_tests

// A copy made while another is half-way (here from a component's constructor) has working room of
// its own: each copy's references point into that copy.
TEST_F(InstantiateTests, ACopyMadeWhileAnotherIsUnderWayKeepsBothCopiesReferences) {
    using instantiate_tests::CopyingOnConstruction;
    SceneObject& inner = SceneObject::Create("Inner");
    inner.AddComponent<Twig>().root = Ref<SceneObject>(&inner);
    SceneObject& outer = SceneObject::Create("Outer");
    outer.AddComponent<CopyingOnConstruction>().self = Ref<SceneObject>(&outer);
    SceneObject& child = SceneObject::Create("Child", &outer.GetTransform());
    child.AddComponent<Twig>().root = Ref<SceneObject>(&outer);
    CopyingOnConstruction::toCopy = &inner;
    CopyingOnConstruction::made = nullptr;
    // Set only now, after the original's own component was constructed; otherwise the nested copy
    // would be made during the set-up and not inside Instantiate.
    CopyingOnConstruction::armed = true;
    SceneObject& copy = Instantiate(outer);
    ASSERT_NE(CopyingOnConstruction::made, nullptr);
    EXPECT_EQ(copy.GetComponent<CopyingOnConstruction>()->self.Get(), &copy);
    // The child's reference leads up to the root, so the outer copy's mapping must still be intact
    // after the nested copy has come and gone.
    EXPECT_EQ(copy.GetChild(0).GetComponent<Twig>()->root.Get(), &copy);
    EXPECT_EQ(CopyingOnConstruction::made->GetComponent<Twig>()->root.Get(), CopyingOnConstruction::made);
}

// A copy that fails half-way leaves nothing of its own behind: a later copy's reference to the failed
// original stays on the original.
TEST_F(InstantiateTests, AFailedCopyLeavesNoReferenceMapBehind) {
    SceneObject& failing = SceneObject::Create("Failing");
    SceneObject& failingChild = SceneObject::Create("FailingChild", &failing.GetTransform());
    failingChild.AddComponent<Twig>().root = Ref<SceneObject>(&failing);
    // The refused component sits on the child, next to a reference to the root, so the failure
    // falls in a hierarchy that has references to map.
    failingChild.AddComponent<instantiate_tests::NeedsArgument>(1);
    EXPECT_THROW(Instantiate(failing), NotSupportedException);
    SceneObject& referring = SceneObject::Create("Referring");
    referring.AddComponent<Twig>().root = Ref<SceneObject>(&failing);
    SceneObject& copy = Instantiate(referring);
    // The failed original lies outside the hierarchy copied here, so the reference must be left
    // alone. A leftover entry would turn it to an object of the abandoned copy.
    EXPECT_EQ(copy.GetComponent<Twig>()->root.Get(), &failing);
}
