/*
 * Checks how objects and components are found: on one object, up through its parents, down through
 * its children, across scenes, and by name or path. Each test builds a small hierarchy and
 * compares the returned addresses, so a match must be that very instance and not an equal one.
 * Inactive objects are left out of the parent, child and type searches unless the caller passes
 * true, and several tests switch an object off midway to show the difference.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

class QueryTests : public scene_tests::SceneFixture {};

namespace query_tests {

// Does not derive from Component, so a query for it cannot rely on a plain upcast from the
// component type.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

// Reachable both as a component class and through the interface, so one instance can answer both
// kinds of query.
class Unit : public Component, public IDamageable {
public:
    int health = 10;
    int Health() const override { return health; }
};

class Marker : public Component {};

}  // namespace query_tests

using query_tests::IDamageable;
using query_tests::Marker;
using query_tests::Unit;

TEST_F(QueryTests, GetComponentAnswersForClassesAndInterfaces) {
    SceneObject& object = SceneObject::Create("Object");
    EXPECT_EQ(object.GetComponent<Unit>(), nullptr);
    Unit& unit = object.AddComponent<Unit>();
    Unit& second = object.AddComponent<Unit>();
    EXPECT_EQ(object.GetComponent<Unit>(), &unit);
    EXPECT_EQ(object.GetComponent<IDamageable>(), static_cast<IDamageable*>(&unit));
    // Every component matches this query, and the transform comes first, ahead of the ones added
    // later.
    EXPECT_EQ(object.GetComponent<Component>(), &object.GetTransform());
    EXPECT_EQ(object.GetComponents<IDamageable>().size(), 2u);
    EXPECT_EQ(object.GetComponents<Unit>()[1], &second);
    // TryGetComponent takes the type to look for from the pointer passed in.
    IDamageable* found = nullptr;
    EXPECT_TRUE(object.TryGetComponent(found));
    EXPECT_EQ(found->Health(), 10);
    // A reference held through the interface still follows the life of the component behind it,
    // and reads as null once that is destroyed.
    Ref<IDamageable> viaInterface(found);
    EXPECT_TRUE(viaInterface);
    DestroyImmediate(unit);
    EXPECT_FALSE(viaInterface);
    EXPECT_EQ(object.GetComponent<Unit>(), &second);
}

TEST_F(QueryTests, GetComponentInParentWalksUpAndSkipsInactiveUnlessAsked) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = SceneObject::Create("Middle", &root.GetTransform());
    SceneObject& leaf = SceneObject::Create("Leaf", &middle.GetTransform());
    Unit& rootUnit = root.AddComponent<Unit>();
    Unit& middleUnit = middle.AddComponent<Unit>();
    EXPECT_EQ(leaf.GetComponentInParent<Unit>(), &middleUnit);
    // The search begins at the object itself, before any parent.
    EXPECT_EQ(middle.GetComponentInParent<Unit>(), &middleUnit);
    middle.SetActive(false);
    // The leaf is now inactive through its parent, yet the search still climbs past the middle
    // object to the active root.
    EXPECT_EQ(leaf.GetComponentInParent<Unit>(), &rootUnit);
    EXPECT_EQ(leaf.GetComponentInParent<Unit>(true), &middleUnit);
    middle.SetActive(true);
    DestroyImmediate(middleUnit);
    EXPECT_EQ(leaf.GetComponentInParent<IDamageable>(), static_cast<IDamageable*>(&rootUnit));
}

TEST_F(QueryTests, ComponentsInChildrenComeInHierarchyOrderActiveOnlyOrAll) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root.GetTransform());
    SceneObject& a1 = SceneObject::Create("A1", &a.GetTransform());
    SceneObject& b = SceneObject::Create("B", &root.GetTransform());
    // Components are added in the order A1, B, A, Root, so the expected order can only come from
    // the hierarchy: a parent, then its whole subtree, then the next sibling.
    Unit& ua1 = a1.AddComponent<Unit>();
    Unit& ub = b.AddComponent<Unit>();
    Unit& ua = a.AddComponent<Unit>();
    Unit& uroot = root.AddComponent<Unit>();
    EXPECT_EQ(root.GetComponentsInChildren<Unit>(), (std::vector<Unit*>{&uroot, &ua, &ua1, &ub}));
    EXPECT_EQ(root.GetComponentInChildren<Unit>(), &uroot);
    a.SetActive(false);
    // Switching A off hides A1 with it, leaving two of the four units.
    EXPECT_EQ(root.GetComponentsInChildren<Unit>(), (std::vector<Unit*>{&uroot, &ub}));
    EXPECT_EQ(root.GetComponentsInChildren<Unit>(true).size(), 4u);
    // The object asked is itself inactive, so it does not even find its own component unless
    // inactive ones are included.
    EXPECT_EQ(a.GetComponentInChildren<Unit>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Unit>(true), &ua);
}

TEST_F(QueryTests, FindFirstObjectOfTypeSearchesActiveObjectsOfLoadedScenes) {
    SceneObject& inactive = SceneObject::Create("Inactive");
    Marker& hidden = inactive.AddComponent<Marker>();
    inactive.SetActive(false);
    EXPECT_EQ(Scenes().FindFirstObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Scenes().FindFirstObjectOfType<Marker>(true), &hidden);
    SceneObject& kept = SceneObject::Create("Kept");
    Marker& persistent = kept.AddComponent<Marker>();
    // Moves the object into the persistent scene, which the type search below must still cover.
    DontDestroyOnLoad(kept);
    EXPECT_TRUE(kept.GetScene().IsPersistent());
    EXPECT_EQ(Scenes().FindFirstObjectOfType<Marker>(), &persistent);
    SceneObject& child = SceneObject::Create("Child", &SceneObject::Create("Holder").GetTransform());
    Marker& nested = child.AddComponent<Marker>();
    // The nested marker is newer and deeper than the persistent one, yet it is found first.
    EXPECT_EQ(Scenes().FindFirstObjectOfType<Marker>(), &nested);
}

TEST_F(QueryTests, FindObjectByNameOrPath) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.GetTransform());
    SceneObject& leaf = SceneObject::Create("Leaf", &child.GetTransform());
    EXPECT_EQ(Scenes().FindObject("Leaf"), &leaf);
    EXPECT_EQ(Scenes().FindObject("Root/Child/Leaf"), &leaf);
    child.SetActive(false);
    // A bare name skips the leaf because its parent is inactive, while the full path on the next
    // line still reaches it.
    EXPECT_EQ(Scenes().FindObject("Leaf"), nullptr);
    EXPECT_EQ(Scenes().FindObject("Root/Child/Leaf"), &leaf);
    EXPECT_EQ(Scenes().FindObject("Nothing"), nullptr);
}

TEST_F(QueryTests, LayersAreLimitedToThirtyTwo) {
    SceneObject& object = SceneObject::Create("Object");
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    // 32 and -1 are the nearest values outside the accepted range of 0 to 31.
    EXPECT_THROW(object.SetLayer(32), ArgumentOutOfRangeException);
    EXPECT_THROW(object.SetLayer(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(object.Tag(), "Untagged");
    object.SetTag("Player");
    EXPECT_TRUE(object.CompareTag("Player"));
}
