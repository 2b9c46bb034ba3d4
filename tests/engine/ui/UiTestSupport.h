/*
 * Shared ground for the UI tests: measurements on meshes, a component that writes down pointer
 * events, and a fixture that runs a headless engine on a screen of fixed size. A test makes a
 * canvas, hangs children under it, and then either calls Layout() or runs a frame before it looks
 * at rectangles, hits or meshes. Recorders made through the fixture write into one list, so the
 * order of events across several objects can be compared. Errors logged during a test are gathered
 * in another.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessWorld.h"

namespace ui_tests {

// The area the triangles of a mesh cover (overlaps counted twice).
inline float MeshArea(const engine::UiMesh& mesh) {
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Three indices make a triangle; the bound keeps an incomplete group at the end from being
    // read.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const engine::Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        // Half the cross product of two edges: (0, 0), (4, 0), (0, 3) gives |4 × 3 - 0 × 0| / 2 =
        // 6. The absolute value makes the winding irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Whether a triangle of the mesh has `p` strictly inside it.
inline bool MeshCovers(const engine::UiMesh& mesh, const engine::Vector2& p) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Positive when q lies to the left of the way from p0 to p1, negative to the right and 0 on
    // the line.
    const auto side = [](engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 q) {
        return (p1.x - p0.x) * (q.y - p0.y) - (q.x - p0.x) * (p1.y - p0.y);
    };
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const engine::Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        const float s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
        // Inside means on the same side of all three edges, for either winding. A point on an edge
        // gives a 0 and does not count, not even on the diagonal between the two triangles of a
        // quad. The middle of a quad is therefore a poor test point.
        if ((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) return true;
    }
    return false;
}

// Writes "<label>.<event>" for every pointer event its object receives.
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IDropHandler {
public:
    // Not owned; the list has to outlive the events. While it is null, events are dropped
    // silently.
    std::vector<std::string>* log = nullptr;
    std::string label;

    void OnPointerEnter(engine::PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Add("EndDrag"); }
    void OnDrop(engine::PointerEventData&) override { Add("Drop"); }

private:
    // With the label "a" a press is written as "a.Down".
    void Add(const char* event) {
        if (log) log->push_back(label + "." + event);
    }
};

// A headless engine on a 1000 × 2000 screen, with helpers to build UI hierarchies and collect errors.
class UiFixture : public testing::Test {
protected:
    UiFixture() : UiFixture(engine::EngineOptions{}) {}
    // The engine is built before the subscription below, so errors from its start are not
    // collected.
    explicit UiFixture(engine::EngineOptions options) : world(std::move(options)) {
        engine::Log::SetConsoleEnabled(false);
        // The callback writes into this fixture, so the subscription must not outlive it. The
        // message is a view and is copied into a string of its own.
        _logSubscription =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Error || type == engine::LogType::Exception)
                    errors.emplace_back(message);
            });
        // Set before a test makes its canvas; the expected coordinates in the tests rely on this
        // size, with the centre at (500, 1000).
        Screen().SetSize(1000, 2000);
        Screen().SetDpi(320);
    }
    ~UiFixture() override {
        // Members are destroyed in reverse order, so the error list goes before the engine.
        // Unsubscribing here keeps messages from the engine's teardown away from a list that no
        // longer exists.
        engine::Log::Unsubscribe(_logSubscription);
        // The console switch is shared by the whole process, so it is put back for the tests that
        // follow.
        engine::Log::SetConsoleEnabled(true);
    }

    engine::UiSystem& Ui() { return world.Engine().Ui(); }
    engine::EventSystem& Events() { return Ui().Events(); }
    engine::Screen& Screen() { return world.Engine().GetPlatform().GetScreen(); }

    // A root canvas with a raycaster, covering the screen at scale 1.
    engine::SceneObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        // Created without a parent, which makes its name the first part of the paths of everything
        // below it.
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddRectTransform();
        object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        object.AddComponent<engine::GraphicRaycaster>();
        return object;
    }

    // A child with a rect transform; by default a 100 × 100 square at the middle of its parent.
    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                               engine::Vector2 size = {100, 100}, engine::Vector2 position = {0, 0},
                               engine::Vector2 anchorMin = {0.5f, 0.5f},
                               engine::Vector2 anchorMax = {0.5f, 0.5f},
                               engine::Vector2 pivot = {0.5f, 0.5f}) {
        // With both anchors at one point, `size` is the size itself and `position` the offset from
        // that point. With anchors apart, `size` is added to the stretch between them, so {0, 0}
        // with anchors {0, 0} and {1, 1} fills the parent.
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
        engine::RectTransform& rect = object.AddRectTransform();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    // Recorders share the fixture's list, so labels should differ wherever a test has to tell
    // objects apart.
    PointerRecorder& Record(engine::SceneObject& object, const std::string& label) {
        auto& recorder = object.AddComponent<PointerRecorder>();
        recorder.log = &events;
        recorder.label = label;
        return recorder;
    }

    // The object must have a rect transform; those from MakeCanvas() and Child() do.
    static engine::RectTransform& RectOf(engine::SceneObject& object) { return *object.GetRectTransform(); }

    // Brings rectangles up to date without running a whole frame.
    void Layout() { Ui().UpdateLayout(); }
    void Route() { Events().ProcessPendingEvents(); }
    // Processes the tap before returning, so its effects can be checked on the next line.
    void Tap(engine::Vector2 at) {
        Events().Tap(at);
        Route();
    }

    // Declared first so that it is built before the lists and destroyed after them.
    testing_support::HeadlessWorld world;
    std::vector<std::string> errors;
    std::vector<std::string> events;

private:
    engine::Log::SubscriptionId _logSubscription = 0;
};

}  // namespace ui_tests
