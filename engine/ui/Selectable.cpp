/*
 * Turns pointer, selection and interactability changes into one visual state and tints the target
 * graphic to match. The event handlers record what happened in flags, then call
 * EvaluateAndTransition, which derives the state afresh through CurrentSelectionState and hands it
 * to the virtual DoStateTransition. Changes to the look itself apply at once, while changes of
 * state fade. An inactive control skips this, so OnEnable catches up and OnDisable takes the tint
 * off.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value && _selected) {
        // The selection is given up only if it is this object, so that disabling one control
        // cannot clear another's selection.
        if (EventSystem* events = EventSystem::TryCurrent();
            events && events->CurrentSelectedGameObject() == &GetObject()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::SetTransition(Transition transition) {
    if (_transition == transition) return;
    // The tint has to go before _transition changes: DoStateTransition does nothing outside
    // ColorTint, so the old colour would stay on the graphic.
    if (_transition == Transition::ColorTint) {
        if (Graphic* graphic = _targetGraphic.Get()) graphic->CrossFadeColor(Color::White(), 0, true, true);
    }
    _transition = transition;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (_targetGraphic.Get() == graphic) return;
    // Later transitions reach only the new graphic, so the old one is set back to white here while
    // it is still referenced.
    if (Graphic* old = _targetGraphic.Get(); old && _transition == Transition::ColorTint) {
        old->CrossFadeColor(Color::White(), 0, true, true);
    }
    _targetGraphic = Ref<Graphic>(graphic);
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    EvaluateAndTransition(true);
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority. A control that is hovered, selected and held down
    // shows Pressed; on release it shows Selected, and Highlighted only once it is deselected with
    // the pointer still inside.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::TryCurrent()) events->SetSelectedGameObject(&GetObject());
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Flags may change while inactive without being shown; OnEnable evaluates them again.
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition != Transition::ColorTint) return;
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color color;
    switch (state) {
        case SelectionState::Highlighted:
            color = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            color = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            color = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            color = _colors.disabledColor;
            break;
        case SelectionState::Normal:
        default:
            color = _colors.normalColor;
            break;
    }
    // Duration 0 applies the colour at once. With a multiplier of 0.5, a red channel of 0.8 is
    // sent as 0.4.
    graphic->CrossFadeColor(color * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable. Disabled outranks Pressed, so it stays unseen unless
    // the control becomes interactable while the button is held.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    _selected = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    _selected = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    UiBehaviour::Awake();
    // A control made in code tints the graphic of its own object unless told otherwise.
    if (!_targetGraphic) _targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    UiBehaviour::OnEnable();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    UiBehaviour::OnDisable();
    // Without this reset, a control disabled under a held pointer would be evaluated as Pressed or
    // Highlighted by the next OnEnable.
    _pointerDown = false;
    _pointerInside = false;
    if (_transition == Transition::ColorTint) {
        if (Graphic* graphic = _targetGraphic.Get()) graphic->CrossFadeColor(Color::White(), 0, true, true);
    }
}

}  // namespace engine
