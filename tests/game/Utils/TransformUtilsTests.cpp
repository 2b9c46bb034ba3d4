/*
 * Checks the transform helpers against real scene objects in a headless world. The first group
 * covers list views that are reused or copied from a template, child search, counting and
 * destruction; two derived fixtures add builders for meshes and rectangles to check world bounds
 * and pivot changes. Expected boxes and corners are worked out by hand from the positions,
 * rotations and scales set in each test. Destruction through the helper is deferred, so those
 * tests step the world by a frame before they look at the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quaternions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Utils/TransformUtils.h"
#include "tests/support/HeadlessWorld.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::TransformUtils;

namespace transform_utils_tests {

struct Theme {
    std::string name = "dark";
};

// A list item; notes its injection and whether it was injected when it awoke.
class ItemView : public engine::Component, public engine::Injectable<ItemView> {
public:
    void Inject(Theme& t) { theme = &t; }
    // Records the state at the moment of the call, since `theme` alone, read after the fact, could
    // not tell whether injection came before or after awakening.
    void Awake() override {
        awokeWithTheme = theme != nullptr;
        ++awakeCount;
    }
    Theme* theme = nullptr;
    bool awokeWithTheme = false;
    int awakeCount = 0;
};

class Marker : public engine::Component {};

}  // namespace transform_utils_tests

using transform_utils_tests::ItemView;
using transform_utils_tests::Marker;

class TransformUtilsTests : public testing::Test {
protected:
    // Console output is a process-wide switch, so the destructor turns it back on for the tests
    // that follow.
    TransformUtilsTests() { engine::Log::SetConsoleEnabled(false); }
    ~TransformUtilsTests() override { engine::Log::SetConsoleEnabled(true); }

    SceneObject& Child(SceneObject& parent, std::string name) {
        return SceneObject::Create(std::move(name), &parent.GetTransform());
    }
    // Builds the prototype in the scene system's asset storage, apart from the scene objects the
    // tests create. The active flag is set before the component is added, so an inactive
    // template's view is never on an active object.
    ItemView& Template(bool active) {
        SceneObject& object = engine::SceneSystem::Current().AssetStorage().CreateObject("Item");
        object.SetActive(active);
        return object.AddComponent<ItemView>();
    }

    testing_support::HeadlessWorld world;
};

// The cursor selects the slot and moves on by one with each call. With two listed views, calls at
// 0 and 1 return those views; the call at 2 finds no slot, so it copies the prototype under the
// list, appends the copy and leaves the cursor at 3.
TEST_F(TransformUtilsTests, ViewsAreReusedByCursorThenCopiedAndAppended) {
    SceneObject& list = SceneObject::Create("List");
    ItemView& prototype = Template(true);
    std::vector<Ref<ItemView>> views;
    views.emplace_back(Child(list, "A").AddComponent<ItemView>());
    views.emplace_back(Child(list, "B").AddComponent<ItemView>());
    std::int32_t cursor = 0;
    EXPECT_EQ(
        &TransformUtils::GetOrCreateViewInChildren(list.GetTransform(), prototype, views, cursor, nullptr),
        views[0].Get());
    EXPECT_EQ(
        &TransformUtils::GetOrCreateViewInChildren(list.GetTransform(), prototype, views, cursor, nullptr),
        views[1].Get());
    ItemView& made =
        TransformUtils::GetOrCreateViewInChildren(list.GetTransform(), prototype, views, cursor, nullptr);
    EXPECT_EQ(cursor, 3);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[2].Get(), &made);
    EXPECT_EQ(made.GetObject().Parent(), &list);
    EXPECT_TRUE(made.GetObject().ActiveSelf());
    // Exactly one awakening: the copy must not be woken once while it is being prepared and again
    // when it is shown.
    EXPECT_EQ(made.awakeCount, 1);
    // The prototype's own flag must come out of the call as it went in, whatever is done to delay
    // the copy's callbacks.
    EXPECT_TRUE(prototype.GetObject().ActiveSelf());
}

// With a resolver the copy must receive its dependencies before it awakes, so `Awake` can already
// use them. The pointer comparison also shows that the container hands out the registered instance
// itself and not a copy of it.
TEST_F(TransformUtilsTests, AResolverInjectsTheCopyBeforeItsCallbacks) {
    // Declared ahead of the container, which refers to it, so it is destroyed after the container.
    transform_utils_tests::Theme theme;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(theme);
    std::unique_ptr<engine::Container> container = builder.Build();
    SceneObject& list = SceneObject::Create("List");
    std::vector<Ref<ItemView>> views;
    std::int32_t cursor = 0;
    ItemView& made = TransformUtils::GetOrCreateViewInChildren(list.GetTransform(), Template(true), views,
                                                               cursor, container.get());
    EXPECT_EQ(made.theme, &theme);
    EXPECT_TRUE(made.awokeWithTheme);
    container->Dispose();
}

// The copy takes over the template's inactive flag, and an inactive object does not awake. A
// caller that fills such a view has to activate it before relying on anything `Awake` sets up.
TEST_F(TransformUtilsTests, AnInactiveTemplateGivesInactiveCopiesThatHaveNotAwoken) {
    SceneObject& list = SceneObject::Create("List");
    ItemView& prototype = Template(false);
    std::vector<Ref<ItemView>> views;
    std::int32_t cursor = 0;
    ItemView& made =
        TransformUtils::GetOrCreateViewInChildren(list.GetTransform(), prototype, views, cursor, nullptr);
    EXPECT_FALSE(made.GetObject().ActiveSelf());
    EXPECT_EQ(made.awakeCount, 0);
    EXPECT_FALSE(prototype.GetObject().ActiveSelf());
}

// A slot whose view has been destroyed counts as empty: the new copy goes into slot 0 and the list
// stays at one element. Appending instead would leave the dead reference in front and shift the
// later views away from their cursor positions.
TEST_F(TransformUtilsTests, ADestroyedListedViewIsReplacedInItsSlot) {
    SceneObject& list = SceneObject::Create("List");
    std::vector<Ref<ItemView>> views;
    views.emplace_back(Child(list, "Gone").AddComponent<ItemView>());
    // Immediate destruction makes the reference dead before the call; the deferred kind would
    // leave the view alive until the end of the frame.
    engine::DestroyImmediate(views[0]->GetObject());
    std::int32_t cursor = 0;
    ItemView& made = TransformUtils::GetOrCreateViewInChildren(list.GetTransform(), Template(true), views,
                                                               cursor, nullptr);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].Get(), &made);
}

// The root is itself named "Target" but is not a candidate, as the search starts with its
// children. First's whole branch is visited before Second, so the inactive "Target" under First
// wins over the active one under Second. An unknown name and an empty one both give null.
TEST_F(TransformUtilsTests, RecursiveFindChildSearchesDepthFirstBelowTheParent) {
    SceneObject& root = SceneObject::Create("Target");
    SceneObject& first = Child(root, "First");
    SceneObject& second = Child(root, "Second");
    SceneObject& early = Child(first, "Target");
    Child(second, "Target");
    early.SetActive(false);
    EXPECT_EQ(TransformUtils::RecursiveFindChild(root.GetTransform(), "Target"), &early.GetTransform());
    EXPECT_EQ(TransformUtils::RecursiveFindChild(root.GetTransform(), "Second"), &second.GetTransform());
    EXPECT_EQ(TransformUtils::RecursiveFindChild(root.GetTransform(), "None"), nullptr);
    EXPECT_EQ(TransformUtils::RecursiveFindChild(root.GetTransform(), ""), nullptr);
}

// The root is inactive, so no child is active in the hierarchy; A and C still count because the
// child's own flag decides. Destruction with `false` removes those two and leaves the inactive B,
// while `true` removes B as well.
TEST_F(TransformUtilsTests, ChildCountsAndDestructionFollowTheChildrensOwnFlags) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    Child(root, "A");
    Child(root, "B").SetActive(false);
    Child(root, "C");
    EXPECT_EQ(TransformUtils::GetActiveChildrenCount(root.GetTransform()), 2);
    EXPECT_EQ(&TransformUtils::DestroyAllChild(root.GetTransform(), false), &root.GetTransform());
    EXPECT_EQ(root.ChildCount(), 3);  // destroyed at the end of the frame
    world.Frames(1);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.GetChild(0).Name(), "B");
    TransformUtils::DestroyAllChild(root.GetTransform(), true);
    world.Frames(1);
    EXPECT_EQ(root.ChildCount(), 0);
}

// From the root, A and C are found, and B contributes nothing because its marker sits one level
// deeper. Asked from B, that same marker belongs to a direct child and is returned.
TEST_F(TransformUtilsTests, ComponentsOfDirectChildrenOnlyInSiblingOrder) {
    SceneObject& root = SceneObject::Create("Root");
    Marker& a = Child(root, "A").AddComponent<Marker>();
    SceneObject& b = Child(root, "B");
    Child(b, "Grandchild").AddComponent<Marker>();
    Marker& c = Child(root, "C").AddComponent<Marker>();
    EXPECT_EQ(TransformUtils::GetComponentsInChildrenNonRecursive<Marker>(root.GetTransform()),
              (std::vector<Marker*>{&a, &c}));
    EXPECT_TRUE(TransformUtils::GetComponentsInChildrenNonRecursive<Marker>(b.GetTransform()).size() == 1u);
}

class WorldBoundsTests : public TransformUtilsTests {
protected:
    // A mesh filter on a new object under `parent` whose mesh is a triangle of `vertices`.
    engine::MeshFilter& Filter(SceneObject& object, std::vector<Vector3> vertices) {
        // Each call makes a separate mesh, so the vertices given to one filter cannot affect
        // another.
        auto mesh = std::make_shared<engine::Mesh>("Piece");
        mesh->SetVertices(std::move(vertices));
        auto& filter = object.AddComponent<engine::MeshFilter>();
        filter.SetSharedMesh(mesh);
        return filter;
    }
    static void ExpectBounds(const engine::Bounds& bounds, Vector3 min, Vector3 max) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.Min()[axis], min[axis], 1e-4f) << axis;
            EXPECT_NEAR(bounds.Max()[axis], max[axis], 1e-4f) << axis;
        }
    }
};

// The root's triangle covers x 9 to 11 and y 0 to 2 at z = 0, and the arm extends the box to z =
// 5, which gives (9, 0, 0) to (11, 2, 5). The hidden child's vertex near 100 would stretch the box
// far beyond that if inactive objects were counted.
TEST_F(WorldBoundsTests, TheBoxEnclosesEveryVertexOfTheActiveFiltersInWorldSpace) {
    SceneObject& root = SceneObject::Create("Chair");
    root.GetTransform().SetPosition({10, 0, 0});
    Filter(root, {{-1, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    SceneObject& arm = Child(root, "Arm");
    arm.GetTransform().SetLocalPosition({0, 0, 5});
    arm.GetTransform().SetLocalRotation(engine::Euler(0, 90, 0));
    arm.GetTransform().SetLocalScale({2, 2, 2});
    // Its own X, turned to world -Z and doubled, reaches z = 3; its Y reaches y = 2 at z = 5.
    Filter(arm, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    SceneObject& hidden = Child(root, "Hidden");
    Filter(hidden, {{100, 100, 100}});
    hidden.SetActive(false);

    ExpectBounds(TransformUtils::GetWorldBounds(root.GetTransform()), {9, 0, 0}, {11, 2, 5});
    ExpectBounds(TransformUtils::GetWorldBounds(arm.GetTransform()), {10, 0, 3}, {10, 2, 5});
    const engine::MeshFilter& own = *root.GetComponent<engine::MeshFilter>();
    EXPECT_EQ(own.SharedMesh()->Name(), "Piece") << "the shared mesh is read, not copied";
}

// A filter without a mesh and a mesh without vertices each add only the point where their
// transform stands. Blank at (-4, 0, 0) and Hollow six units along z therefore give a box from z =
// 0 to z = 6, not an empty or infinite one.
TEST_F(WorldBoundsTests, WithoutMeshesTheBoxIsAPointAtTheTransform) {
    SceneObject& empty = SceneObject::Create("Empty");
    empty.GetTransform().SetPosition({1, 2, 3});
    ExpectBounds(TransformUtils::GetWorldBounds(empty.GetTransform()), {1, 2, 3}, {1, 2, 3});
    SceneObject& blank = SceneObject::Create("Blank");
    blank.GetTransform().SetPosition({-4, 0, 0});
    blank.AddComponent<engine::MeshFilter>();
    SceneObject& hollow = Child(blank, "Hollow");
    hollow.GetTransform().SetLocalPosition({0, 0, 6});
    Filter(hollow, {});
    ExpectBounds(TransformUtils::GetWorldBounds(blank.GetTransform()), {-4, 0, 0}, {-4, 0, 6});
}

// A covers (0, 0, 0) to (1, 1, 1) and B, having no mesh, is the point (5, -1, 0), so the union
// runs from (0, -1, 0) to (5, 1, 1). An empty list has no box to start from and throws.
TEST_F(WorldBoundsTests, CombinedBoundsGrowOverTheListAndAnEmptyListIsRefused) {
    SceneObject& a = SceneObject::Create("A");
    Filter(a, {{0, 0, 0}, {1, 1, 1}});
    SceneObject& b = SceneObject::Create("B");
    b.GetTransform().SetPosition({5, -1, 0});
    const std::vector<const engine::Transform*> list{&a.GetTransform(), &b.GetTransform()};
    ExpectBounds(TransformUtils::GetCombinedWorldBounds(list), {0, -1, 0}, {5, 1, 1});
    EXPECT_THROW(TransformUtils::GetCombinedWorldBounds({}), engine::ArgumentOutOfRangeException);
}

class RectTransformUtilsTests : public TransformUtilsTests {
protected:
    // A rectangle of `size` centred on `position` at the root (parent rectangle of zero size).
    engine::RectTransform& Rect(engine::Vector2 position, engine::Vector2 size,
                                engine::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Rect", parent);
        engine::RectTransform& rect = object.AddRectTransform();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
};

// The content spans x -100 to 100 in the world. Seen from the view, 50 is subtracted and the
// result halved, which gives -75 to 25: centre -25, width 100. Vertically, -500 to 500 becomes
// -250 to 250, so the height is 500.
TEST_F(RectTransformUtilsTests, BoundsOfARectangleInAnotherSpace) {
    engine::RectTransform& content = Rect({0, 0}, {200, 1000});
    SceneObject& view = SceneObject::Create("View");
    view.GetTransform().SetPosition({50, 0, 0});
    view.GetTransform().SetLocalScale({2, 2, 1});
    const engine::Bounds bounds = TransformUtils::TransformBoundsTo(&content, view.GetTransform());
    EXPECT_EQ(bounds.center, Vector3(-25, 0, 0));
    EXPECT_EQ(bounds.Size(), Vector3(100, 500, 0));
    // The static corner buffer still holds the world corners of the last rectangle; in the view's
    // space this corner would be (25, 250, 0).
    EXPECT_EQ(TransformUtils::corners[2], Vector3(100, 500, 0));
    EXPECT_EQ(TransformUtils::TransformBoundsTo(nullptr, view.GetTransform()), engine::Bounds());
}

// Outer covers -50 to 50 on both axes. Inner covers 0 to 50 and so touches two edges, which still
// counts as inside, as does a rectangle tested against itself. Across covers x 35 to 85 and sticks
// out past 50.
TEST_F(RectTransformUtilsTests, InsideMeansWithinTheOtherRectangleEdgesIncluded) {
    engine::RectTransform& outer = Rect({0, 0}, {100, 100});
    engine::RectTransform& inner = Rect({25, 25}, {50, 50});
    engine::RectTransform& across = Rect({60, 0}, {50, 50});
    EXPECT_TRUE(TransformUtils::IsRectTransformInside(outer, outer));
    EXPECT_TRUE(TransformUtils::IsRectTransformInside(inner, outer));
    EXPECT_FALSE(TransformUtils::IsRectTransformInside(outer, inner));
    EXPECT_FALSE(TransformUtils::IsRectTransformInside(across, outer));
}

// In the world the rectangle is centred on (20, 30) and measures 200 by 100, so its lower-left
// corner is (-80, -20). Making that corner the pivot changes it from (0.5, 0.5) to (0, 0), and the
// position has to shift by the same amount or the corners would move.
TEST_F(RectTransformUtilsTests, MovingThePivotInWorldSpaceKeepsTheRectangleInPlace) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.GetTransform().SetPosition({10, 20, 0});
    canvas.GetTransform().SetLocalScale({2, 2, 1});
    engine::RectTransform& rect = Rect({5, 5}, {100, 50}, &canvas.GetTransform());
    const auto before = rect.GetWorldCorners();
    // The world point of the rectangle's lower-left corner.
    TransformUtils::SetPivotInWorldSpace(rect, before[0]);
    EXPECT_NEAR(rect.Pivot().x, 0.0f, 1e-5f);
    EXPECT_NEAR(rect.Pivot().y, 0.0f, 1e-5f);
    const auto after = rect.GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
    const Vector3 pivot = TransformUtils::GetPivotInWorldSpace(rect);
    EXPECT_NEAR(pivot.x, before[0].x, 1e-3f);
    EXPECT_NEAR(pivot.y, before[0].y, 1e-3f);
}

// The height of 40 spans y -20 to 20, so world y = 20 becomes pivot 1. The width is zero and no
// fraction of it can be computed, so x keeps 0.5. The final call has both axes at zero and only
// has to return.
TEST_F(RectTransformUtilsTests, AZeroSizedAxisKeepsItsPivotInsteadOfDividingByZero) {
    engine::RectTransform& rect = Rect({0, 0}, {0, 40});
    TransformUtils::SetPivotInWorldSpace(rect, {30, 20, 0});
    EXPECT_EQ(rect.Pivot(), engine::Vector2(0.5f, 1.0f));
    EXPECT_TRUE(std::isfinite(rect.Position().x));
    EXPECT_NEAR(rect.Position().y, 20.0f, 1e-4f);
    TransformUtils::SetPivotInWorldSpace(Rect({0, 0}, {0, 0}), {30, 20, 0});
}
