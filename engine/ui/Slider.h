#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rectangle (stretched from the start edge
// of its parent to the value) and a handle (placed at the value), and set by pressing or dragging
// along the handle's (or the fill's) parent rectangle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static constexpr std::string_view TypeName = "Slider";

    enum class Direction : std::uint8_t {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3
    };

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
        v("fillRect", _fillRect);
        v("handleRect", _handleRect);
        v("direction", _direction);
        v("minValue", _minValue);
        v("maxValue", _maxValue);
        v("wholeNumbers", _wholeNumbers);
        v("value", _value);
    }

private:
    int Axis() const;
    bool Reversed() const;
    float ClampValue(float value) const;
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Vector2 _offset{0.0f};
    UiEvent<float> _onValueChanged;
};
ENGINE_ENUM_NAMES(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

}  // namespace engine
