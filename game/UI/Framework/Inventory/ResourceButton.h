#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace game {

// The touch handler of an item cell: a short tap (released within 0.2 s of real time, moved no more
// than 0.4 inch at the screen's dots per inch), a long tap (held 0.2 s or more, wherever released) and
// its cancellation by leaving or dragging. Drags go on to the scroll view and carousel above the cell,
// so that the list scrolls under the finger. Every short tap and long-tap end is also "any tap".
class ResourceButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::Injectable<ResourceButton> {
public:
    static constexpr std::string_view TypeName = "ResourceButton";
    static constexpr double LongTapDelay = 0.2;
    // A squared distance in inches.
    static constexpr float TapDistanceThreshold = 0.16f;

    void Inject(engine::Screen& screen) { _screen = &screen; }

    engine::UiEvent<>& OnShortTap() { return _onShortTap; }
    engine::UiEvent<>& OnLongTapStart() { return _onLongTapStart; }
    engine::UiEvent<>& OnLongTapEnd() { return _onLongTapEnd; }
    engine::UiEvent<>& OnLongTapCancel() { return _onLongTapCancel; }
    engine::UiEvent<>& OnAnyTap() { return _onAnyTap; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Cancel();

    engine::Screen* _screen = nullptr;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Carousel> _scroller;
    bool _isPressed = false;
    bool _isLongTap = false;
    double _pressTime = 0;
    engine::Vector2 _pressPos{0.0f};
    engine::UiEvent<> _onShortTap;
    engine::UiEvent<> _onLongTapStart;
    engine::UiEvent<> _onLongTapEnd;
    engine::UiEvent<> _onLongTapCancel;
    engine::UiEvent<> _onAnyTap;
    engine::ListenerSubscription _shortToAny;
    engine::ListenerSubscription _longToAny;
};

}  // namespace game
