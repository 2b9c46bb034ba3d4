#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// The colours of a control's target graphic in each state, multiplied by colorMultiplier, and the
// seconds a change of state fades over.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
    template <class V>
    void Visit(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }
};

// The state a control shows.
enum class SelectionState : std::uint8_t {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
};

// Base of the controls (button, toggle, slider): an interactable flag, which canvas groups above can
// override, and a look per state (normal, highlighted under the mouse, pressed, selected, disabled)
// shown by tinting the target graphic. A control that is not interactable still receives pointers (it
// blocks what is below) but does not react.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : std::uint8_t { None = 0, ColorTint = 1 };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag, and every canvas group above allows interaction.
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    // Switching away from ColorTint clears the target graphic's tint.
    void SetTransition(Transition transition);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentSelectionState() const;
    // Makes it the event system's selected object.
    void Select();

    // A canvas group above changed its interactable setting.
    virtual void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("interactable", _interactable);
        v("transition", _transition);
        v("colors", _colors);
        v("targetGraphic", _targetGraphic);
    }

protected:
    Selectable() = default;

    // Shows `state`: tints the target graphic with its colour (at once when `instant`).
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    void EvaluateAndTransition(bool instant = false);

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
};
ENGINE_ENUM_NAMES(Selectable::Transition, None, ColorTint)

}  // namespace engine
