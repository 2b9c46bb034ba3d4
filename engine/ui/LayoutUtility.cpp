#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

enum class Property { MinWidth, PreferredWidth, FlexibleWidth, MinHeight, PreferredHeight, FlexibleHeight };

float Read(const ILayoutElement& e, Property p) {
    switch (p) {
        case Property::MinWidth:
            return e.MinWidth();
        case Property::PreferredWidth:
            return e.PreferredWidth();
        case Property::FlexibleWidth:
            return e.FlexibleWidth();
        case Property::MinHeight:
            return e.MinHeight();
        case Property::PreferredHeight:
            return e.PreferredHeight();
        case Property::FlexibleHeight:
        default:
            return e.FlexibleHeight();
    }
}

float GetProperty(const RectTransform& rect, Property property, float fallback) {
    float best = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& component : rect.GetObject().Components()) {
        if (!detail::IsUiKind(*component, detail::kUiLayoutElement) || !component->IsActiveAndEnabled()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        const float value = Read(*element, property);
        if (value < 0) continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetProperty(rect, axis == 0 ? Property::MinWidth : Property::MinHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    return std::max(min, GetProperty(rect, axis == 0 ? Property::PreferredWidth : Property::PreferredHeight, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetProperty(rect, axis == 0 ? Property::FlexibleWidth : Property::FlexibleHeight, 0);
}

}  // namespace engine
