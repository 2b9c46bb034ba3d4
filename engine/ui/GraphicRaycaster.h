#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class PointerEventData;

// Finds the graphics of its canvas under a pointer, for the event system. Put it on a root canvas's
// object: without one a canvas receives no pointer events (one on a nested canvas does nothing; the
// root's covers it). A graphic is hit when it is a raycast target, the point lies in its rectangle,
// no canvas group above it stops raycasts, and the point lies inside every mask above it.
class GraphicRaycaster : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "GraphicRaycaster";

    // Appends the hits at `eventData.position`, top-most (greatest depth) first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) const;
    // The sorting order of its canvas.
    int SortOrderPriority() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
