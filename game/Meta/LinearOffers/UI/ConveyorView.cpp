/*
 * Builds a column of segments from one template and maps box indexes to points on it. Setup must
 * run before GetBoxPosition, because until then the segment list is empty and every index yields
 * the exit point. Segments are added but not removed, so a later Setup with fewer boxes just hides
 * the surplus.
 */
#include "game/Meta/LinearOffers/UI/ConveyorView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace game {

std::int32_t ConveyorView::PointsPerSegment() const {
    const ConveyorSegmentView* segment = _conveyorSegment.Get();
    // At least 1, since callers divide by the result.
    return segment ? std::max(segment->PathPointCount(), 1) : 1;
}

void ConveyorView::Setup(std::int32_t boxCount) {
    ConveyorSegmentView* segmentTemplate = _conveyorSegment.Get();
    if (!segmentTemplate) return;
    // The template itself is segment 0, so copies start at index 1.
    if (_conveyorSegments.empty()) _conveyorSegments.emplace_back(segmentTemplate);
    const float height = segmentTemplate->Height();
    const std::int32_t perSegment = PointsPerSegment();
    // Rounds up: 7 boxes at 3 points each give (7 + 2) / 3 = 3 segments.
    const std::int32_t forBoxes = (std::max(boxCount, 0) + perSegment - 1) / perSegment;
    const engine::RectTransform* container = _container.Get();
    // A height of 0 would divide by zero, so the area then asks for nothing; an area of 1000 with
    // segments of 400 asks for 3.
    const std::int32_t forArea =
        container && height > 0 ? static_cast<std::int32_t>(std::ceil(container->GetRect().height / height))
                                : 0;
    const std::int32_t count = std::max({forBoxes, forArea, 1});
    if (engine::RectTransform* area = _conveyorArea.Get()) {
        engine::Vector2 size = area->SizeDelta();
        size.y = height * static_cast<float>(count);
        area->SetSizeDelta(size);
    }
    engine::Transform* parent = segmentTemplate->GetTransform().Parent();
    const float top = segmentTemplate->PositionY();
    for (std::int32_t i = static_cast<std::int32_t>(_conveyorSegments.size()); i < count; ++i) {
        ConveyorSegmentView& copy = engine::Instantiate(*segmentTemplate, parent, false);
        // With top 0 and height 400, segment 2 sits at -800.
        copy.SetPositionY(top - height * static_cast<float>(i));
        _conveyorSegments.emplace_back(&copy);
    }
    for (std::size_t i = 0; i < _conveyorSegments.size(); ++i)
        if (ConveyorSegmentView* segment = _conveyorSegments[i].Get())
            segment->GetObject().SetActive(static_cast<std::int32_t>(i) < count);
    _shownCount = count;
}

// With 3 points per segment, index 7 is point 1 of segment 2. A negative index counts as 0, and
// one past the last segment gives the exit point.
engine::Vector3 ConveyorView::GetBoxPosition(std::int32_t index) const {
    const std::int32_t perSegment = PointsPerSegment();
    const std::int32_t segmentIndex = std::max(index, 0) / perSegment;
    if (segmentIndex < static_cast<std::int32_t>(_conveyorSegments.size()))
        if (const ConveyorSegmentView* segment =
                _conveyorSegments[static_cast<std::size_t>(segmentIndex)].Get())
            return segment->PathPoint(std::max(index, 0) % perSegment);
    return ExitPoint();
}

engine::Vector3 ConveyorView::ExitPoint() const {
    const engine::Transform* exit = _exitPoint.Get();
    return exit ? exit->Position() : GetTransform().Position();
}

void ConveyorView::EnableAnimation() {
    for (const auto& segment : _conveyorSegments)
        if (ConveyorSegmentView* view = segment.Get()) view->EnableAnimation();
}

void ConveyorView::DisableAnimation() {
    for (const auto& segment : _conveyorSegments)
        if (ConveyorSegmentView* view = segment.Get()) view->DisableAnimation();
}

}  // namespace game
