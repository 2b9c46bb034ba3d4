#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

// The companion of a vertical scroll view on the same object: scrolls to an element (animated, with
// taps blocked meanwhile, or at once), gives the normalised position that shows an element, collects
// scroll listeners (all removed when it is destroyed) and rebuilds the content's vertical layout at once.
class ScrollRectWithVerticalLayoutGroup : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ScrollRectWithVerticalLayoutGroup";

    float _scrollAnimTime = 0.3f;
    engine::Ref<engine::SceneObject> _detectTap;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;

    float ScrollAnimTime() const { return _scrollAnimTime; }

    void Awake() override;
    void OnDestroy() override;

    void ScrollTo(const engine::RectTransform& element);
    void StopScroll();
    void ScrollToWithoutAnim(const engine::RectTransform& element);
    float GetNormalizedScrollPosFor(const engine::RectTransform& element);
    void SubscribeOnScroll(std::function<void(engine::Vector2)> listener);
    // Logs "Group is null" without a vertical layout group on the content.
    void InvokeRebuild();

    engine::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_scrollAnimTime", _scrollAnimTime);
        v("_detectTap", _detectTap);
        v("_verticalLayoutGroup", _verticalLayoutGroup);
    }

private:
    engine::VerticalLayoutGroup* Group();

    engine::Ref<engine::ScrollRect> _scrollRect;
};

}  // namespace game
