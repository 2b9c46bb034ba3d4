#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: moves its content (a child of the viewport, or of the scroll view without one) under
// a dragging pointer, keeps it in bounds (elastically or clamped), lets it glide on after a drag, and
// scrolls to an element when asked. Normalised positions run from 0 (left, bottom) to 1 (right, top).
// The value-changed event is raised with the normalised position whenever the content moved or the
// content's or viewport's size changed. Motion runs on unscaled time.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr std::string_view TypeName = "ScrollRect";

    enum class MovementType : std::uint8_t {
        Unrestricted = 0,  // no bounds
        Elastic = 1,       // may be pulled past the bounds and springs back
        Clamped = 2,       // never leaves the bounds
    };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }
    RectTransform& ViewRect() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Layout units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    const Vector2& Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    // Stops the glide, the spring back and any scroll animation.
    void StopMovement();

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() { return GetNormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() { return GetNormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float GetNormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);

    // The normalised position along `axis` that puts the point of `element` at `alignment` (0: its
    // left or bottom edge, 1: its right or top edge) at the same point of the viewport, clamped to 0..1.
    float GetNormalizedPositionFor(const RectTransform& element, int axis = 1, float alignment = 0.5f);
    // Scrolls there over `duration` seconds (at once for 0), then calls `onComplete` (not when stopped).
    // `ease` maps the animation's time (0..1) to its progress; empty: decelerating (out-quad).
    void ScrollTo(const RectTransform& element, float duration, std::function<void()> onComplete = {},
                  int axis = 1, float alignment = 0.5f, std::function<float(float)> ease = {});
    void ScrollToNormalizedPosition(float target, int axis, float duration,
                                    std::function<void()> onComplete = {},
                                    std::function<float(float)> ease = {});
    void StopScrollAnimation();
    bool IsScrollAnimating() const { return _animating; }
    // A pointer is dragging the content.
    bool IsDragging() const { return _dragging; }

    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // After the UI layout stage: the content may have changed size.
    void OnLayoutComplete();

    template <class V>
    void Visit(V& v) {
        v("content", _content);
        v("viewport", _viewport);
        v("horizontal", _horizontal);
        v("vertical", _vertical);
        v("movementType", _movementType);
        v("elasticity", _elasticity);
        v("inertia", _inertia);
        v("decelerationRate", _decelerationRate);
        v("scrollSensitivity", _scrollSensitivity);
    }

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    void UpdateBounds();
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void NotifyIfChanged();
    bool LocalCursor(const Vector2& screen, Vector2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 20;

    Vector2 _velocity{0.0f};
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor{0.0f};
    Vector2 _contentStartPosition{0.0f};
    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition{0.0f};
    bool _hasPrev = false;

    bool _animating = false;
    int _animAxis = 1;
    float _animFrom = 0;
    float _animTo = 0;
    float _animElapsed = 0;
    float _animDuration = 0;
    std::function<void()> _animDone;
    std::function<float(float)> _animEase;

    UiEvent<Vector2> _onValueChanged;
};
ENGINE_ENUM_NAMES(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)

}  // namespace engine
