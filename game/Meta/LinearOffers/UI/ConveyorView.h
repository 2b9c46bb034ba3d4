#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Meta/LinearOffers/UI/ConveyorSegmentView.h"

namespace game {

// The belt the boxes stand on: as many segments, one under the other, as the boxes need and at least
// enough to fill the visible area; the segments past that are hidden and kept for later.
class ConveyorView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ConveyorView";

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::RectTransform> _conveyorArea;
    engine::Ref<ConveyorSegmentView> _conveyorSegment;
    engine::Ref<engine::Transform> _exitPoint;

    void Setup(std::int32_t boxCount);
    // Point (index mod points per segment) of segment (index div points per segment).
    engine::Vector3 GetBoxPosition(std::int32_t index) const;
    engine::Vector3 ExitPoint() const;
    void EnableAnimation();
    void DisableAnimation();

    // The shown segments.
    std::int32_t SegmentCount() const { return _shownCount; }
    const std::vector<engine::Ref<ConveyorSegmentView>>& Segments() const { return _conveyorSegments; }

    template <class V>
    void Visit(V& v) {
        v("_container", _container);
        v("_conveyorArea", _conveyorArea);
        v("_conveyorSegment", _conveyorSegment);
        v("_exitPoint", _exitPoint);
    }

private:
    std::int32_t PointsPerSegment() const;

    std::vector<engine::Ref<ConveyorSegmentView>> _conveyorSegments;
    std::int32_t _shownCount = 0;
};

}  // namespace game
