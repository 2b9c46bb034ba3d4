#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"
#include "game/UI/MainScreen/MainScreenIconView.h"

namespace game {

// The column of side icons on the home screen: as tall as the icons shown (never below its background's
// height, never above its authored height), scrolled with arrows when they do not fit, and with a badge on
// an arrow while an icon with a badge is scrolled out of sight that way.
class IconsGroupView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "IconsGroupView";
    static constexpr float EdgeThreshold = 0.05f;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::RectTransform> _iconsContainer;
    engine::Ref<engine::ScrollRect> _scroller;
    engine::Ref<engine::SceneObject> _scrollIndicators;
    engine::Ref<engine::SceneObject> _topNotch;
    engine::Ref<engine::SceneObject> _topArrow;
    engine::Ref<engine::SceneObject> _bottomNotch;
    engine::Ref<engine::SceneObject> _bottomArrow;
    engine::Ref<engine::SceneObject> _topPoi;
    engine::Ref<engine::SceneObject> _bottomPoi;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows or hides the column and sizes it to the enabled icons.
    void UpdateState();
    // The notches and arrows at a scroll position (y 1 at the top), then the arrows' badges.
    void OnScroll(const engine::Vector2& position);
    void UpdateArrowBadges();
    bool IndicatorsOn() const { return _scrollListener.has_value(); }

    template <class V>
    void Visit(V& v) {
        v("_rectTransform", _rectTransform);
        v("_background", _background);
        v("_iconsContainer", _iconsContainer);
        v("_scroller", _scroller);
        v("_scrollIndicators", _scrollIndicators);
        v("_topNotch", _topNotch);
        v("_topArrow", _topArrow);
        v("_bottomNotch", _bottomNotch);
        v("_bottomArrow", _bottomArrow);
        v("_topPoi", _topPoi);
        v("_bottomPoi", _bottomPoi);
    }

private:
    void SetIndicators(bool on);

    std::vector<engine::Ref<MainScreenIconView>> _icons;
    // The viewport's bottom and top in world coordinates, taken once.
    engine::Vector2 _viewPortMinMax{0.0f};
    float _minHeight = 0;
    float _maxHeight = 0;
    std::vector<engine::ReactiveSubscription> _iconSubscriptions;
    std::optional<engine::ListenerSubscription> _scrollListener;
};

}  // namespace game
