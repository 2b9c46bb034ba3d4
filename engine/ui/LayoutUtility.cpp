/*
 * Merges what the enabled layout elements of one object report into a single minimum, preferred
 * and flexible size. GetSizes offers every value to one Pick per property, so the three sizes can
 * come from different components. The single-size getters run the same full scan and keep one
 * result.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

// The winning value of one property: the largest among the elements of the highest priority that
// report one.
struct Pick {
    float value;
    // Starts at the lowest priority, so the fallback gives way to the first value reported at any
    // higher one.
    int priority = std::numeric_limits<int>::min();

    explicit Pick(float fallback) : value(fallback) {}
    void Offer(float candidate, int candidatePriority) {
        // A negative value means not set and must not claim the priority. Offers of 10 at priority
        // 0, -1 at 1 and 5 at 1 end with 5.
        if (candidate < 0) return;
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority && candidate > value) {
            value = candidate;
        }
    }
};

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min(0), preferred(0), flexible(0);
    for (const auto& component : rect.GetObject().Components()) {
        if (!detail::IsUiKind(*component, detail::kUiLayoutElement) || !component->IsActiveAndEnabled())
            continue;
        const ILayoutElement& e = *detail::AsLayoutElement(*component);
        const int priority = e.LayoutPriority();
        if (axis == 0) {
            min.Offer(e.MinWidth(), priority);
            preferred.Offer(e.PreferredWidth(), priority);
            flexible.Offer(e.FlexibleWidth(), priority);
        } else {
            min.Offer(e.MinHeight(), priority);
            preferred.Offer(e.PreferredHeight(), priority);
            flexible.Offer(e.FlexibleHeight(), priority);
        }
    }
    // A minimum of 80 with a preferred size of 50 gives a preferred size of 80.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).flexible;
}

}  // namespace engine
