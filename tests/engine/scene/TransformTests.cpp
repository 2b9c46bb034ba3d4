/*
 * Checks how transforms combine, cache and report placements, first against values worked out by
 * hand and later bit for bit against full recomputation. The tests build small hierarchies in the
 * fixture's world, change them through the setters and read them back in world space. Reads matter
 * as much as writes here: a read brings a placement up to date and arms its change listeners, so
 * many tests read once before the change they measure. Turning an object's plain transform into a
 * rect transform replaces it, and the tests then go on with the new one.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "tests/engine/math/MathTestSupport.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

// Adds nothing to the fixture but a suite name of its own; gtest builds a new fixture, and with it
// a new world, for each test.
class TransformTests : public scene_tests::SceneFixture {};

using math_tests::ExpectNear;

// A local point is scaled, then rotated, then moved. The child's (0, 0, 1) becomes (0, 0, 2), the
// yaw turns it to (2, 0, 0), and the parent's position brings it to (12, 0, 0).
TEST_F(TransformTests, WorldPlacementComposesParentRotationScaleAndPosition) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(AngleAxis(90, Axis::Up));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // Parent forward is +X after its yaw; scaled by 2.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.EulerAngles(), {0, 90, 0});
    // Points take scale, rotation and position, vectors leave out the position, and directions
    // take the rotation alone. That is why (0, 0, 1) comes out with length 2 as a vector and
    // length 1 as a direction.
    ExpectNear(parent.TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent.InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    // With w = 1 the matrix applies its translation too, so the child's world position comes back
    // as its local one.
    ExpectNear(Vector3(parent.WorldToLocalMatrix() * Vector4(12, 0, 0, 1)), {0, 0, 1});
}

TEST_F(TransformTests, ChangingAParentMovesCachedChildren) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    Transform& grandchild = SceneObject::Create("Grandchild", &child).GetTransform();
    grandchild.SetLocalPosition({1, 0, 0});
    // This read fills the cached placement. Without it the checks below would pass even if a
    // parent's change failed to reach a cached grandchild.
    ExpectNear(grandchild.Position(), {1, 0, 0});
    parent.SetPosition({0, 5, 0});
    ExpectNear(grandchild.Position(), {1, 5, 0});
    child.SetLocalRotation(AngleAxis(90, Axis::Up));
    // A yaw of 90 degrees takes +X to -Z, so the grandchild's offset (1, 0, 0) turns to (0, 0, -1)
    // about the child at (0, 5, 0).
    ExpectNear(grandchild.Position(), {0, 5, -1});
    parent.SetLocalScale({3, 3, 3});
    ExpectNear(grandchild.Position(), {0, 5, -3});
}

namespace scene_tests {

// Counts the changes it is told of, reading the placement again each time as a cache would.
class ChangeCounter : public ITransformChangeListener {
public:
    int changes = 0;
    // Leaves the transform unread, so the test alone decides when the listener is armed again.
    void OnTransformChanged(Transform& transform) override {
        ++changes;
        last = &transform;
    }
    // Not owned; null until the first change is told.
    Transform* last = nullptr;
};

}  // namespace scene_tests

TEST_F(TransformTests, ChangeListenersHearOfTheirTransformAndItsAncestorsMovingOncePerRead) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    scene_tests::ChangeCounter counter;
    child.AddChangeListener(counter);
    // Added a second time on purpose of the check: one change must still count once, and one
    // removal at the end must be enough.
    child.AddChangeListener(counter);
    child.Position();  // arms it

    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.last, &child);
    child.SetLocalRotation(AngleAxis(10, Axis::Up));
    EXPECT_EQ(counter.changes, 1) << "told once until the placement is read again";
    // A read of the rotation arms the listener again just as a read of the position does, and so
    // does the matrix read further down.
    child.Rotation();
    parent.SetLocalScale({2, 2, 2});
    EXPECT_EQ(counter.changes, 2);
    child.LocalToWorldMatrix();
    Transform& other = SceneObject::Create("Other").GetTransform();
    // Both parents stand at the origin, but a new parent counts as a change even where the
    // position stays the same.
    child.SetParent(&other);
    EXPECT_EQ(counter.changes, 3);
    child.Position();

    // A rect transform that replaces the plain one keeps its listeners.
    RectTransform& rect = child.GetObject().AddRectTransform();
    EXPECT_EQ(counter.changes, 4);
    // From here on the test goes through the new reference, because the transform that `child`
    // refers to has been replaced.
    rect.Position();
    rect.SetLocalScale({3, 3, 3});
    EXPECT_EQ(counter.changes, 5);
    // Arms the listener once more, so that the silence after the removal comes from the removal
    // and not from a missing read. The counter is a local that dies before the world, so it must
    // not stay registered.
    rect.Position();
    rect.RemoveChangeListener(counter);
    rect.SetLocalScale({1, 1, 1});
    EXPECT_EQ(counter.changes, 5);
}

TEST_F(TransformTests, ChildrenFollowWhenTheirParentGetsARectTransform) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({5, 4, 3});
    Transform& child = SceneObject::Create("Child", &parent.GetTransform()).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    // Caches the child's placement under the plain parent, which the replacement then has to make
    // stale.
    ExpectNear(child.Position(), {6, 4, 3});
    RectTransform& rect = parent.AddRectTransform();
    // Compared with the rect transform's own result and not with fixed numbers, since the new
    // transform takes its x and y from its anchors and no longer from the old position (5, 4).
    ExpectNear(child.Position(), rect.TransformPoint({1, 0, 0}));
}

TEST_F(TransformTests, ComponentsReachTheRectTransformTheirObjectGets) {
    SceneObject& object = SceneObject::Create("Object");
    // Added without the fixture's Record(), so the recorder has no event list and writes nothing;
    // it serves here as a plain component.
    auto& before = object.AddComponent<scene_tests::Recorder>();
    EXPECT_EQ(&before.GetTransform(), &object.GetTransform());
    RectTransform& rect = object.AddRectTransform();
    auto& after = object.AddComponent<scene_tests::Recorder>();
    // This component was added before the rect transform existed, so a pointer to the old
    // transform kept inside it would fail here.
    EXPECT_EQ(&before.GetTransform(), &rect);
    EXPECT_EQ(&after.GetTransform(), &rect);
    EXPECT_EQ(&rect.GetTransform(), &rect);
    // Moving through a component's transform moves the object's one.
    before.GetTransform().SetLocalPosition({0, 0, 4});
    ExpectNear(object.GetTransform().LocalPosition(), {0, 0, 4});
    // A plain object's transform is its own; a copy's components reach the copy's rect transform.
    SceneObject& plain = SceneObject::Create("Plain");
    EXPECT_EQ(&plain.GetTransform().GetTransform(), &plain.GetTransform());
    SceneObject& copy = Instantiate(object);
    auto* copied = copy.GetComponent<scene_tests::Recorder>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copy.GetRectTransform(), nullptr);
    EXPECT_EQ(&copied->GetTransform(), copy.GetRectTransform());
    // The copy's component must not lead back to the original's transform, or moving the copy
    // would move the original.
    EXPECT_NE(&copied->GetTransform(), &rect);
}

TEST_F(TransformTests, SetParentKeepsWorldOrLocalPlacementAsAsked) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetRotation(AngleAxis(90, Axis::Up));
    parent.SetLocalScale({2, 2, 2});
    Transform& kept = SceneObject::Create("Kept").GetTransform();
    kept.SetPosition({5, 0, 2});
    kept.SetParent(&parent, true);
    ExpectNear(kept.Position(), {5, 0, 2});
    // The offset from the parent is (0, 0, 2). Undoing the yaw gives (-2, 0, 0), and undoing the
    // scale of 2 gives (-1, 0, 0).
    ExpectNear(kept.LocalPosition(), {-1, 0, 0});
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    EXPECT_NEAR(Angle(kept.Rotation(), IdentityRotation()), 0, 1e-3f);

    Transform& local = SceneObject::Create("Local").GetTransform();
    local.SetPosition({0, 0, 1});
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {0, 0, 1});
    // The local (0, 0, 1) is kept, so the object jumps in the world: scaled to 2 and turned to +X,
    // it lands at 5 + 2 = 7.
    ExpectNear(local.Position(), {7, 0, 0});

    kept.SetParent(nullptr, true);
    ExpectNear(kept.Position(), {5, 0, 2});
    EXPECT_EQ(kept.Parent(), nullptr);
    // `local` is a child of `parent` by now, so this would close a loop in the hierarchy; a
    // transform as its own parent is the shortest such loop.
    EXPECT_THROW(parent.SetParent(&local), ArgumentException);
    EXPECT_THROW(parent.SetParent(&parent), ArgumentException);
}

TEST_F(TransformTests, RotateInSelfAndWorldSpaceAndRotateAround) {
    Transform& t = SceneObject::Create("T").GetTransform();
    t.SetRotation(AngleAxis(90, Axis::Right));  // forward points down
    t.Rotate(Axis::Up, 90, Space::Self);        // own up is world forward
    // The turn is about world +Z, which takes the downward forward (0, -1, 0) to (1, 0, 0).
    ExpectNear(t.Forward(), {1, 0, 0});
    t.SetRotation(AngleAxis(90, Axis::Right));
    t.Rotate(Axis::Up, 90, Space::World);
    // Forward lies along the world's vertical axis and is left alone by a turn about it; the right
    // axis shows that the turn took place.
    ExpectNear(t.Forward(), {0, -1, 0});
    ExpectNear(t.Right(), {0, 0, -1});

    Transform& orbit = SceneObject::Create("Orbit").GetTransform();
    orbit.SetPosition({2, 1, 0});
    orbit.RotateAround({1, 0, 0}, Axis::Up, 90);
    // The offset from the pivot is (1, 1, 0). The yaw makes it (0, 1, -1), and adding the pivot
    // gives (1, 1, -1). The object itself turns by the same angle.
    ExpectNear(orbit.Position(), {1, 1, -1});
    ExpectNear(orbit.Forward(), {1, 0, 0});
}

TEST_F(TransformTests, LookAtPointsForwardAtTheTarget) {
    Transform& t = SceneObject::Create("T").GetTransform();
    t.SetPosition({1, 1, 1});
    t.LookAt(Vector3(1, 1, -4));
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
    ExpectNear(t.EulerAngles(), {0, 180, 0});
    t.LookAt(Vector3(1, 1, 1));  // at its own position: unchanged
    ExpectNear(t.Forward(), {0, 0, -1});
}

TEST_F(TransformTests, SiblingOrderCanBeChanged) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& a = SceneObject::Create("A", &parent).GetTransform();
    Transform& b = SceneObject::Create("B", &parent).GetTransform();
    Transform& c = SceneObject::Create("C", &parent).GetTransform();
    // Joins the children's names in sibling order and reads them afresh on each call, so one
    // string shows the whole order.
    auto order = [&parent] {
        std::string names;
        for (int i = 0; i < parent.ChildCount(); ++i) names += parent.GetChild(i).Name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c.SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index is the place the transform has afterwards: moving A to 1 in ABC gives BAC.
    a.SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // An index past the end is clamped to the last place, while GetChild() below throws for one.
    b.SetSiblingIndex(99);
    EXPECT_EQ(order(), "ACB");
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    EXPECT_THROW(parent.GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(TransformTests, FindByPathAndDepthFirstByName) {
    Transform& root = SceneObject::Create("Root").GetTransform();
    Transform& a = SceneObject::Create("A", &root).GetTransform();
    Transform& b = SceneObject::Create("B", &root).GetTransform();
    // Builds Root/A/Arm/Hand next to Root/B/Hand. The second Hand is less deep, which tells a
    // depth-first search from a breadth-first one.
    Transform& deepUnderA =
        SceneObject::Create("Hand", &SceneObject::Create("Arm", &a).GetTransform()).GetTransform();
    SceneObject::Create("Hand", &b);
    // Switched off to show that the searches find inactive objects too.
    deepUnderA.GetObject().SetActive(false);
    EXPECT_EQ(root.Find("A/Arm/Hand"), &deepUnderA);
    EXPECT_EQ(root.Find("A/Missing"), nullptr);
    EXPECT_EQ(root.FindDeep("Hand"), &deepUnderA);
    // The search starts at the children, so a transform does not find itself; an empty name finds
    // nothing.
    EXPECT_EQ(root.FindDeep("Root"), nullptr);
    EXPECT_EQ(root.FindDeep(""), nullptr);
    // A scene's path begins with the name of a root object, whereas Transform::Find() takes a path
    // below the transform it is called on.
    EXPECT_EQ(Scenes().ActiveScene().FindByPath("Root/B/Hand"), &b.GetChild(0).GetObject());
}

class RectTransformTests : public scene_tests::SceneFixture {
protected:
    // Returns the rect transform that replaced the object's plain one. A null parent makes a root
    // object.
    RectTransform& MakeRect(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent).AddRectTransform();
    }
};

TEST_F(RectTransformTests, RectFollowsAnchorsPivotAndSizeDelta) {
    RectTransform& canvas = MakeRect("Canvas");
    canvas.SetAnchorMin({0, 0});
    canvas.SetAnchorMax({0, 0});
    canvas.SetPivot({0, 0});
    canvas.SetSizeDelta({800, 600});
    RectTransform& panel = MakeRect("Panel", &canvas);
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({-20, -40});
    const Rect rect = panel.GetRect();
    // A stretched size is the parent's size times the anchor span plus the size delta: 800 * 1 -
    // 20 = 780 and 600 * 1 - 40 = 560. The rect is measured from the pivot, which is at the centre
    // here, so x runs from -390 and y up to 280.
    EXPECT_EQ(rect.width, 780);
    EXPECT_EQ(rect.height, 560);
    EXPECT_EQ(rect.x, -390);
    EXPECT_EQ(rect.YMax(), 280);
    ExpectNear(panel.LocalPosition(), {400, 300, 0});
    // The offsets are the distances of the panel's corners from its anchors, so with both at zero
    // the panel covers the canvas exactly.
    panel.SetOffsetMin({0, 0});
    panel.SetOffsetMax({0, 0});
    EXPECT_EQ(panel.GetRect().Size(), Vector2(800, 600));
    EXPECT_EQ(panel.AnchoredPosition(), Vector2(0, 0));

    // The parent's size reaches stretched children.
    canvas.SetSizeDelta({400, 300});
    // The panel itself is not touched: its size and place have to follow from the canvas, with its
    // centre now at (200, 150).
    EXPECT_EQ(panel.GetRect().Size(), Vector2(400, 300));
    ExpectNear(panel.Position(), {200, 150, 0});
}

TEST_F(RectTransformTests, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    RectTransform& rect = MakeRect("Rect");
    rect.SetSizeDelta({100, 50});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({10, 20});
    const auto corners = rect.GetWorldCorners();
    // The pivot (0, 1) is the top left corner and lies at (10, 20), so the rect reaches 100 to the
    // right and 50 down from there.
    ExpectNear(corners[0], {10, -30, 0});
    ExpectNear(corners[1], {10, 20, 0});
    ExpectNear(corners[2], {110, 20, 0});
    ExpectNear(corners[3], {110, -30, 0});
    rect.SetLocalScale({2, 2, 1});
    rect.SetLocalRotation(AngleAxis(90, Axis::Forward));
    const auto turned = rect.GetWorldCorners();
    // Scale comes before rotation, both about the pivot. The top right corner lies at (100, 0)
    // from it, is scaled to (200, 0) and turned to (0, 200). The bottom left one goes from (0,
    // -50) through (0, -100) to (100, 0).
    ExpectNear(turned[2], {10 - 0, 20 + 200, 0});
    ExpectNear(turned[0], {10 + 100, 20, 0});
}

TEST_F(RectTransformTests, SetSizeWithCurrentAnchorsAndInsetFromParentEdge) {
    RectTransform& parent = MakeRect("Parent");
    parent.SetSizeDelta({200, 100});
    RectTransform& child = MakeRect("Child", &parent);
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 0});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    // Across, the anchors span the parent's 200, so a width of 150 needs a delta of 150 - 200 =
    // -50. Upwards both anchors are at 0 and span nothing, so the delta is the height itself.
    EXPECT_EQ(child.SizeDelta(), Vector2(-50, 30));
    EXPECT_EQ(child.GetRect().Size(), Vector2(150, 30));

    RectTransform& cell = MakeRect("Cell", &parent);
    cell.SetPivot({0.5f, 0.5f});
    cell.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 40);
    cell.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
    const auto corners = cell.GetWorldCorners();
    // Parent spans x -100..100 and y -50..50 about its centre.
    ExpectNear(corners[1], {-90, 45, 0});
    // From the left edge, x runs from -100 + 10 = -90 to -90 + 40 = -50. From the top edge, y runs
    // from 50 - 5 = 45 down to 45 - 20 = 25.
    ExpectNear(corners[3], {-50, 25, 0});
}

TEST_F(RectTransformTests, ARectTransformKeepsTheChildrenAndDepthOfThePlainOne) {
    SceneObject& object = SceneObject::Create("Object");
    SceneObject& child = SceneObject::Create("Child", &object.GetTransform());
    object.GetTransform().SetLocalPosition({1, 2, 3});
    Ref<Transform> old(object.GetTransform());
    RectTransform& rect = object.AddRectTransform();
    // The plain transform is gone, so the weak reference reads as empty; code that holds a
    // Transform& across this call has to fetch it again.
    EXPECT_FALSE(old);
    // Asking a second time gives the rect transform already there and does not replace it.
    EXPECT_EQ(&object.AddRectTransform(), &rect);
    EXPECT_EQ(object.GetRectTransform(), &rect);
    EXPECT_EQ(object.GetComponent<Transform>(), &rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
    // Depth is taken over from the plain transform, while x and y come from the anchored position,
    // which starts at zero.
    ExpectNear(rect.LocalPosition(), {0, 0, 3});
    EXPECT_EQ(&child.GetTransform().Parent()->GetObject(), &object);
    ExpectNear(child.GetTransform().Position(), {0, 0, 3});
}

namespace transform_bits {

// Every bit of what a world read of `transform` gives, in one list (a difference shows where it is).
std::vector<std::uint32_t> WorldBits(const Transform& transform) {
    std::vector<std::uint32_t> bits;
    auto add = [&bits](const float* values, int count) {
        for (int i = 0; i < count; ++i) bits.push_back(std::bit_cast<std::uint32_t>(values[i]));
    };
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    // Reads 16 floats in a row from the first element, which relies on the matrix being stored
    // without gaps. The pointer is used within this call alone, so it would hold for a temporary
    // matrix as well.
    add(&transform.LocalToWorldMatrix()[0].x, 16);
    add(&transform.WorldToLocalMatrix()[0].x, 16);
    add(&position.x, 3);
    // Needs x to be the first of the quaternion's four floats in memory, although its constructor
    // takes w first.
    add(&rotation.x, 4);
    add(&scale.x, 3);
    const Vector3 point = transform.TransformPoint({0.3f, -1.7f, 2.9f});
    add(&point.x, 3);
    return bits;
}

// A root, its child and grandchild (each placed and scaled by the case).
struct Chain {
    Transform* root;
    Transform* child;
    Transform* grandchild;
    // Reads the three nodes in either order but stores each under its own index, root first, so
    // results of both orders can be compared directly. From the leaf, k = 0 gives i = 2: the
    // grandchild is then read while its ancestors may still be stale.
    std::vector<std::vector<std::uint32_t>> Read(bool fromLeaf) const {
        std::vector<std::vector<std::uint32_t>> all(3);
        const Transform* nodes[] = {root, child, grandchild};
        for (int k = 0; k < 3; ++k) {
            const int i = fromLeaf ? 2 - k : k;
            all[std::size_t(i)] = WorldBits(*nodes[i]);
        }
        return all;
    }
};

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Each placement is local to the node above it.
struct ChainCase {
    const char* name;
    Placement root, child, grandchild;
};

}  // namespace transform_bits

// A move works out only the translation of the placement, a rotation set to the one held nothing, a
// move and turn set together marks the descendants once: each gives the same bits as the whole update,
// of a fresh hierarchy changed alike and of the same hierarchy made wholly stale again.
TEST_F(TransformTests, ShortcutUpdatesGiveTheBitsOfTheFullUpdate) {
    using transform_bits::Chain;
    using transform_bits::ChainCase;
    using transform_bits::Placement;
    const Quaternion identity(1, 0, 0, 0);
    const Quaternion tilted = Euler(30, 45, 10);
    const Quaternion yaw = AngleAxis(90, Axis::Up);
    const Quaternion odd = Euler(-71.3f, 12.9f, 163.4f);
    const ChainCase cases[] = {
        {"plain",
         {{1, 2, 3}, identity, {1, 1, 1}},
         {{0, 0, 1}, identity, {1, 1, 1}},
         {{1, 0, 0}, identity, {1, 1, 1}}},
        {"turned and scaled",
         {{10.5f, -2, 3.25f}, tilted, {2, 0.5f, 3}},
         {{0.1f, 7, -1}, yaw, {1.5f, 1.5f, 1.5f}},
         {{-3, 0.2f, 4}, odd, {0.7f, 1.1f, 2}}},
        {"negative scale",
         {{-4, 1, 9}, yaw, {-1, 2, 1}},
         {{2, -3, 0.5f}, tilted, {1, -1, -1}},
         {{0.25f, 0.5f, -8}, odd, {-2, -3, 0.5f}}},
        {"zero scale",
         {{3, 3, 3}, odd, {0, 1, 1}},
         {{1, 2, 3}, yaw, {2, 0, 2}},
         {{-1, -2, -3}, tilted, {1, 1, 0}}},
        {"scaled child of a plain root",
         {{0, 0, 0}, identity, {1, 1, 1}},
         {{5, 0, -5}, odd, {3, 0.25f, -2}},
         {{0.5f, 0.5f, 0.5f}, yaw, {1, 1, 1}}},
    };
    // The change is a function because it is applied twice, to a chain that is up to date and to a
    // fresh one, and must do the same to both.
    struct Change {
        const char* name;
        std::function<void(const Chain&)> apply;
    };
    const Change changes[] = {
        {"root moved",
         [](const Chain& c) {
             c.root->SetPosition({7.75f, -0.5f, 2.125f});
         }},
        {"child moved locally",
         [](const Chain& c) {
             c.child->SetLocalPosition({-1.3f, 2.2f, 0.9f});
         }},
        {"grandchild moved in the world",
         [](const Chain& c) {
             c.grandchild->SetPosition({4.1f, -6.7f, 1.3f});
         }},
        {"grandchild translated",
         [](const Chain& c) {
             c.grandchild->Translate({0.3f, 0, 1.1f});
         }},
        {"root and child moved",
         [](const Chain& c) {
             // The order counts: the child's world position is turned into a local one under the
             // root's old place, and the root's move then carries the child along.
             c.child->SetPosition({1.9f, 0.4f, -2.6f});
             c.root->SetLocalPosition({-3.5f, 8.25f, 0.75f});
         }},
        {"root moved, then child turned",
         [](const Chain& c) {
             // This case and the next make the same two changes in opposite order. A turn has to
             // widen a pending move to the full update, and a move must not narrow a pending turn
             // to a translation.
             c.root->SetPosition({2, 4, 6});
             c.child->SetLocalRotation(Euler(5, -80, 33));
         }},
        {"child turned, then root moved",
         [](const Chain& c) {
             c.child->SetLocalRotation(Euler(5, -80, 33));
             c.root->SetPosition({2, 4, 6});
         }},
        {"root scaled after the child moved",
         [](const Chain& c) {
             c.child->SetLocalPosition({1, 1, 1});
             c.root->SetLocalScale({0.5f, -2, 4});
         }},
        {"rotations set as held",
         [](const Chain& c) {
             c.root->SetLocalRotation(c.root->LocalRotation());
             c.child->SetRotation(c.child->Rotation());
             // The rotation is read and set back in the world, so it passes through the parent's
             // rotation on its way to the local one, unlike the root's, which is set as held
             // directly.
             c.grandchild->SetPositionAndRotation({9, 8, 7}, c.grandchild->Rotation());
         }},
        {"moved and turned together",
         [](const Chain& c) {
             c.child->SetPositionAndRotation({-2.2f, 1.1f, 3.3f}, Euler(10, 20, 30));
             c.grandchild->SetLocalPositionAndRotation({0.6f, -0.4f, 1.8f}, c.grandchild->LocalRotation());
         }},
        {"moved and turned by parts",
         [](const Chain& c) {
             c.child->SetPosition({-2.2f, 1.1f, 3.3f});
             c.child->SetRotation(Euler(10, 20, 30));
         }},
    };
    // Builds a chain and reads nothing from it, so its nodes have not been worked out yet when it
    // is returned.
    auto make = [](const ChainCase& chainCase) {
        Transform& root = SceneObject::Create("Root").GetTransform();
        Transform& child = SceneObject::Create("Child", &root).GetTransform();
        Transform& grandchild = SceneObject::Create("Grandchild", &child).GetTransform();
        const std::pair<Transform*, const Placement*> nodes[] = {
            {&root, &chainCase.root}, {&child, &chainCase.child}, {&grandchild, &chainCase.grandchild}};
        for (const auto& [transform, placement] : nodes) {
            transform->SetLocalPosition(placement->position);
            transform->SetLocalRotation(placement->rotation);
            transform->SetLocalScale(placement->scale);
        }
        return Chain{&root, &child, &grandchild};
    };
    for (const ChainCase& chainCase : cases) {
        for (const Change& change : changes) {
            for (const bool fromLeaf : {false, true}) {
                // Names the case, the change and the reading order in a failure, which the bare
                // lists of bits would not reveal.
                SCOPED_TRACE(std::string(chainCase.name) + ", " + change.name +
                             (fromLeaf ? ", read leaf first" : ""));
                const Chain chain = make(chainCase);
                chain.Read(false);  // every placement up to date: the change below is worked out in part
                change.apply(chain);
                const auto shortcut = chain.Read(fromLeaf);

                // A fresh hierarchy takes the same change while wholly stale, so that every read in
                // it, and the one after it, is the full update of every node.
                const Chain fresh = make(chainCase);
                change.apply(fresh);
                // Some changes read a rotation themselves and so bring part of the fresh chain up
                // to date. Setting the scale again makes the chain stale before the comparison.
                fresh.root->SetLocalScale(fresh.root->LocalScale());
                EXPECT_EQ(fresh.Read(fromLeaf), shortcut);

                // The same hierarchy, wholly stale again (a scale set as held marks everything).
                chain.root->SetLocalScale(chain.root->LocalScale());
                // Read in the opposite order from the first time, so the result may not depend on
                // which node is asked first either.
                EXPECT_EQ(chain.Read(!fromLeaf), shortcut);
                Destroy(fresh.root->GetObject());
                Destroy(chain.root->GetObject());
            }
        }
    }
}

TEST_F(TransformTests, ARotationSetAsHeldChangesNothingAndADifferentSignOfZeroIsStored) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    parent.SetLocalRotation(Euler(10, 20, 30));
    scene_tests::ChangeCounter counter;
    child.AddChangeListener(counter);
    // Arms the listener; without this read the zero below would prove nothing.
    child.Position();

    parent.SetLocalRotation(parent.LocalRotation());
    EXPECT_EQ(counter.changes, 0) << "the same rotation, normalised to the same bits";

    // Moving the parent moves the child: its listeners hear of it, and it reads the new place.
    parent.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(counter.changes, 1);
    ExpectNear(child.Position(), {0, 1, 0});

    // Minus zero is another rotation to the bit: it is stored (a turn of the matrix's signs of zero).
    Transform& plain = SceneObject::Create("Plain").GetTransform();
    // The read comes before the listener is added, and the change is still told: it is the
    // transform that is armed, not the single listener.
    plain.Position();
    plain.AddChangeListener(counter);
    // The quaternion's arguments are w, x, y, z, so this is the identity with x = -0. An ==
    // comparison with the held rotation would find no difference and drop it.
    plain.SetLocalRotation(Quaternion(1, -0.0f, 0, 0));
    EXPECT_EQ(counter.changes, 2);
    // Looks at the sign bit because a comparison with zero would pass for either sign.
    EXPECT_TRUE(std::signbit(plain.LocalRotation().x));
    EXPECT_TRUE(std::signbit(plain.Rotation().x));
    // The counter is a local that dies before the world does, so it is taken off both transforms
    // it listens to.
    plain.RemoveChangeListener(counter);
    child.RemoveChangeListener(counter);
}

// The world matrix of a root is the rotation's matrix with its columns scaled and the position last, and
// that of a child the parent's times its own: to the bit, as the math library works them out.
TEST_F(TransformTests, WorldMatricesAreTheLibrarysProductsToTheBit) {
    auto bits = [](const Matrix4x4& m) {
        std::vector<std::uint32_t> all;
        for (int i = 0; i < 16; ++i) all.push_back(std::bit_cast<std::uint32_t>((&m[0].x)[i]));
        return all;
    };
    // The reference for one node: m[0] to m[2] are columns, so each axis of the rotation is
    // multiplied by its own scale, and the fourth column holds the position.
    auto localMatrix = [](const Transform& t) {
        Matrix4x4 m = glm::mat4_cast(t.LocalRotation());
        m[0] *= t.LocalScale().x;
        m[1] *= t.LocalScale().y;
        m[2] *= t.LocalScale().z;
        m[3] = Vector4(t.LocalPosition(), 1.0f);
        return m;
    };
    struct Case {
        Quaternion rotation;
        Vector3 scale;
    };
    const Case roots[] = {{Euler(30, 45, 10), {1, 1, 1}},
                          {Euler(-71.3f, 12.9f, 163.4f), {-2, 0.5f, 3}},
                          {AngleAxis(90, Axis::Up), {0, -1, 2}}};
    for (const Case& rootCase : roots) {
        Transform& root = SceneObject::Create("Root").GetTransform();
        root.SetLocalPosition({1.5f, -2.25f, 7});
        root.SetLocalRotation(rootCase.rotation);
        root.SetLocalScale(rootCase.scale);
        EXPECT_EQ(bits(root.LocalToWorldMatrix()), bits(localMatrix(root)));
        // The matrix has just been read, so this move goes through the update of the translation
        // alone, which must end in the same bits as the full one.
        root.SetLocalPosition({-3.1f, 0.7f, 2.9f});
        EXPECT_EQ(bits(root.LocalToWorldMatrix()), bits(localMatrix(root))) << "after a move";
    }
    // Positive scales: the generic product's zero terms then add nothing, not even a sign.
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetLocalPosition({4.5f, 1.25f, -3});
    parent.SetLocalRotation(Euler(12, -37, 81));
    parent.SetLocalScale({1.5f, 0.75f, 2.5f});
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    child.SetLocalPosition({0.3f, -1.9f, 2.2f});
    child.SetLocalRotation(Euler(-48, 23, 5));
    child.SetLocalScale({0.8f, 1.3f, 0.6f});
    EXPECT_EQ(bits(child.LocalToWorldMatrix()), bits(parent.LocalToWorldMatrix() * localMatrix(child)));
    // Both nodes were up to date. The child's matrix now depends on two moves, its parent's and
    // its own, that are worked out in one read.
    parent.SetPosition({-1.1f, 2.3f, 0.4f});
    child.SetLocalPosition({2.7f, 0.1f, -0.9f});
    EXPECT_EQ(bits(child.LocalToWorldMatrix()), bits(parent.LocalToWorldMatrix() * localMatrix(child)))
        << "after both moved";

    // Negative and zero scales under a parent: the product of two placements written out term by term
    // (the last row taken as 0, 0, 0, 1), where a sum of zero terms plus 0 decides the sign of a zero.
    auto placementProduct = [](const Matrix4x4& a, const Matrix4x4& b) {
        // Starts as the identity because the loops write rows 0 to 2 alone; the last row stays 0,
        // 0, 0, 1.
        Matrix4x4 result(1.0f);
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 3; ++row)
                result[column][row] = a[0][row] * b[column][0] + a[1][row] * b[column][1] +
                                      a[2][row] * b[column][2] + (column == 3 ? a[3][row] : 0.0f);
        return result;
    };
    const Case parents[] = {{Quaternion(1, 0, 0, 0), {-1, 1, 1}},
                            {AngleAxis(90, Axis::Up), {0, -2, 1}},
                            {Euler(-71.3f, 12.9f, 163.4f), {-2, 0, -0.5f}}};
    for (const Case& parentCase : parents) {
        Transform& scaled = SceneObject::Create("Scaled").GetTransform();
        scaled.SetLocalPosition({0.5f, -1, 2});
        scaled.SetLocalRotation(parentCase.rotation);
        scaled.SetLocalScale(parentCase.scale);
        Transform& inner = SceneObject::Create("Inner", &scaled).GetTransform();
        inner.SetLocalPosition({1, 0, -2});
        inner.SetLocalRotation(Quaternion(1, 0, 0, 0));
        inner.SetLocalScale({-1, 0, 2});
        EXPECT_EQ(bits(inner.LocalToWorldMatrix()),
                  bits(placementProduct(scaled.LocalToWorldMatrix(), localMatrix(inner))));
        // A move on an up-to-date node, with a -0 in the position so that the sign of a zero is
        // tested on this path as well.
        inner.SetLocalPosition({-0.0f, 3, 0});
        EXPECT_EQ(bits(inner.LocalToWorldMatrix()),
                  bits(placementProduct(scaled.LocalToWorldMatrix(), localMatrix(inner))))
            << "after a move";
    }
}
