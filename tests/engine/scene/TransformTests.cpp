#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

class TransformTests : public scene_tests::SceneFixture {};

using math_tests::ExpectNear;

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
    ExpectNear(parent.TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent.InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(Vector3(parent.WorldToLocalMatrix() * Vector4(12, 0, 0, 1)), {0, 0, 1});
}

TEST_F(TransformTests, ChangingAParentMovesCachedChildren) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    Transform& grandchild = SceneObject::Create("Grandchild", &child).GetTransform();
    grandchild.SetLocalPosition({1, 0, 0});
    ExpectNear(grandchild.Position(), {1, 0, 0});
    parent.SetPosition({0, 5, 0});
    ExpectNear(grandchild.Position(), {1, 5, 0});
    child.SetLocalRotation(AngleAxis(90, Axis::Up));
    ExpectNear(grandchild.Position(), {0, 5, -1});
    parent.SetLocalScale({3, 3, 3});
    ExpectNear(grandchild.Position(), {0, 5, -3});
}

namespace scene_tests {

// Counts the changes it is told of, reading the placement again each time as a cache would.
class ChangeCounter : public ITransformChangeListener {
public:
    int changes = 0;
    void OnTransformChanged(Transform& transform) override {
        ++changes;
        last = &transform;
    }
    Transform* last = nullptr;
};

}  // namespace scene_tests

TEST_F(TransformTests, ChangeListenersHearOfTheirTransformAndItsAncestorsMovingOncePerRead) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    scene_tests::ChangeCounter counter;
    child.AddChangeListener(counter);
    child.AddChangeListener(counter);
    child.Position();  // arms it

    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.last, &child);
    child.SetLocalRotation(AngleAxis(10, Axis::Up));
    EXPECT_EQ(counter.changes, 1) << "told once until the placement is read again";
    child.Rotation();
    parent.SetLocalScale({2, 2, 2});
    EXPECT_EQ(counter.changes, 2);
    child.LocalToWorldMatrix();
    Transform& other = SceneObject::Create("Other").GetTransform();
    child.SetParent(&other);
    EXPECT_EQ(counter.changes, 3);
    child.Position();

    // A rect transform that replaces the plain one keeps its listeners.
    RectTransform& rect = child.GetObject().AddRectTransform();
    EXPECT_EQ(counter.changes, 4);
    rect.Position();
    rect.SetLocalScale({3, 3, 3});
    EXPECT_EQ(counter.changes, 5);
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
    ExpectNear(child.Position(), {6, 4, 3});
    RectTransform& rect = parent.AddRectTransform();
    ExpectNear(child.Position(), rect.TransformPoint({1, 0, 0}));
}

TEST_F(TransformTests, ComponentsReachTheRectTransformTheirObjectGets) {
    SceneObject& object = SceneObject::Create("Object");
    auto& before = object.AddComponent<scene_tests::Recorder>();
    EXPECT_EQ(&before.GetTransform(), &object.GetTransform());
    RectTransform& rect = object.AddRectTransform();
    auto& after = object.AddComponent<scene_tests::Recorder>();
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
    ExpectNear(kept.LocalPosition(), {-1, 0, 0});
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    EXPECT_NEAR(Angle(kept.Rotation(), IdentityRotation()), 0, 1e-3f);

    Transform& local = SceneObject::Create("Local").GetTransform();
    local.SetPosition({0, 0, 1});
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {0, 0, 1});
    ExpectNear(local.Position(), {7, 0, 0});

    kept.SetParent(nullptr, true);
    ExpectNear(kept.Position(), {5, 0, 2});
    EXPECT_EQ(kept.Parent(), nullptr);
    EXPECT_THROW(parent.SetParent(&local), ArgumentException);
    EXPECT_THROW(parent.SetParent(&parent), ArgumentException);
}

TEST_F(TransformTests, RotateInSelfAndWorldSpaceAndRotateAround) {
    Transform& t = SceneObject::Create("T").GetTransform();
    t.SetRotation(AngleAxis(90, Axis::Right));  // forward points down
    t.Rotate(Axis::Up, 90, Space::Self);        // own up is world forward
    ExpectNear(t.Forward(), {1, 0, 0});
    t.SetRotation(AngleAxis(90, Axis::Right));
    t.Rotate(Axis::Up, 90, Space::World);
    ExpectNear(t.Forward(), {0, -1, 0});
    ExpectNear(t.Right(), {0, 0, -1});

    Transform& orbit = SceneObject::Create("Orbit").GetTransform();
    orbit.SetPosition({2, 1, 0});
    orbit.RotateAround({1, 0, 0}, Axis::Up, 90);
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
    a.SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    b.SetSiblingIndex(99);
    EXPECT_EQ(order(), "ACB");
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    EXPECT_THROW(parent.GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(TransformTests, FindByPathAndDepthFirstByName) {
    Transform& root = SceneObject::Create("Root").GetTransform();
    Transform& a = SceneObject::Create("A", &root).GetTransform();
    Transform& b = SceneObject::Create("B", &root).GetTransform();
    Transform& deepUnderA =
        SceneObject::Create("Hand", &SceneObject::Create("Arm", &a).GetTransform()).GetTransform();
    SceneObject::Create("Hand", &b);
    deepUnderA.GetObject().SetActive(false);
    EXPECT_EQ(root.Find("A/Arm/Hand"), &deepUnderA);
    EXPECT_EQ(root.Find("A/Missing"), nullptr);
    EXPECT_EQ(root.FindDeep("Hand"), &deepUnderA);
    EXPECT_EQ(root.FindDeep("Root"), nullptr);
    EXPECT_EQ(root.FindDeep(""), nullptr);
    EXPECT_EQ(Scenes().ActiveScene().FindByPath("Root/B/Hand"), &b.GetChild(0).GetObject());
}

class RectTransformTests : public scene_tests::SceneFixture {
protected:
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
    EXPECT_EQ(rect.width, 780);
    EXPECT_EQ(rect.height, 560);
    EXPECT_EQ(rect.x, -390);
    EXPECT_EQ(rect.YMax(), 280);
    ExpectNear(panel.LocalPosition(), {400, 300, 0});
    panel.SetOffsetMin({0, 0});
    panel.SetOffsetMax({0, 0});
    EXPECT_EQ(panel.GetRect().Size(), Vector2(800, 600));
    EXPECT_EQ(panel.AnchoredPosition(), Vector2(0, 0));

    // The parent's size reaches stretched children.
    canvas.SetSizeDelta({400, 300});
    EXPECT_EQ(panel.GetRect().Size(), Vector2(400, 300));
    ExpectNear(panel.Position(), {200, 150, 0});
}

TEST_F(RectTransformTests, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    RectTransform& rect = MakeRect("Rect");
    rect.SetSizeDelta({100, 50});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({10, 20});
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {10, -30, 0});
    ExpectNear(corners[1], {10, 20, 0});
    ExpectNear(corners[2], {110, 20, 0});
    ExpectNear(corners[3], {110, -30, 0});
    rect.SetLocalScale({2, 2, 1});
    rect.SetLocalRotation(AngleAxis(90, Axis::Forward));
    const auto turned = rect.GetWorldCorners();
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
    EXPECT_EQ(child.SizeDelta(), Vector2(-50, 30));
    EXPECT_EQ(child.GetRect().Size(), Vector2(150, 30));

    RectTransform& cell = MakeRect("Cell", &parent);
    cell.SetPivot({0.5f, 0.5f});
    cell.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 40);
    cell.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
    const auto corners = cell.GetWorldCorners();
    // Parent spans x -100..100 and y -50..50 about its centre.
    ExpectNear(corners[1], {-90, 45, 0});
    ExpectNear(corners[3], {-50, 25, 0});
}

TEST_F(RectTransformTests, ARectTransformKeepsTheChildrenAndDepthOfThePlainOne) {
    SceneObject& object = SceneObject::Create("Object");
    SceneObject& child = SceneObject::Create("Child", &object.GetTransform());
    object.GetTransform().SetLocalPosition({1, 2, 3});
    Ref<Transform> old(object.GetTransform());
    RectTransform& rect = object.AddRectTransform();
    EXPECT_FALSE(old);
    EXPECT_EQ(&object.AddRectTransform(), &rect);
    EXPECT_EQ(object.GetRectTransform(), &rect);
    EXPECT_EQ(object.GetComponent<Transform>(), &rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
    ExpectNear(rect.LocalPosition(), {0, 0, 3});
    EXPECT_EQ(&child.GetTransform().Parent()->GetObject(), &object);
    ExpectNear(child.GetTransform().Position(), {0, 0, 3});
}
