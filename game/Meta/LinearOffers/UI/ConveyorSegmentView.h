#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Meta/LinearOffers/UI/ConveyorBeltView.h"

namespace game {

// One piece of the belt: the points boxes stand on, top first, and its moving strips.
class ConveyorSegmentView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ConveyorSegmentView";

    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<engine::Transform>> _pathPoints;
    std::vector<engine::Ref<ConveyorBeltView>> _conveyorBelts;

    float Height() const;
    float PositionY() const;
    void SetPositionY(float y);
    std::int32_t PathPointCount() const { return static_cast<std::int32_t>(_pathPoints.size()); }
    // The world position of point `index`; the segment's own position for a missing point.
    engine::Vector3 PathPoint(std::int32_t index) const;
    void EnableAnimation();
    void DisableAnimation();

    template <class V>
    void Visit(V& v) {
        v("_rectTransform", _rectTransform);
        v("_pathPoints", _pathPoints);
        v("_conveyorBelts", _conveyorBelts);
    }
};

}  // namespace game
