/*
 * Switches the visuals and the tint target of one engine button according to the entries in
 * `_buttonStates`, and passes clicks and interactability through to that button. Changes of state
 * and text go through Required, which turns a missing entry into an exception, while Get reports
 * it as null. Methods that need the button fetch it through Button; without one they skip that
 * part or return false or an empty subscription.
 */
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

engine::Button* ButtonWithStates::Button() {
    // A lookup that finds nothing leaves the reference empty, so the next call searches again.
    if (!_button) _button = GetComponent<engine::Button>();
    return _button.Get();
}

bool ButtonWithStates::Interactable() {
    engine::Button* button = Button();
    return button && button->Interactable();
}

void ButtonWithStates::SetInteractable(bool value) {
    engine::Button* button = Button();
    if (!button) return;
    button->SetTransition(value ? engine::Selectable::Transition::ColorTint
                                : engine::Selectable::Transition::None);
    button->SetInteractable(value);
}

engine::ListenerSubscription ButtonWithStates::AddListener(std::function<void()> action) {
    engine::Button* button = Button();
    return button ? button->OnClick().AddListener(std::move(action)) : engine::ListenerSubscription();
}

void ButtonWithStates::RemoveListener(engine::ListenerSubscription& listener) {
    listener.Dispose();
}

void ButtonWithStates::RemoveAllListeners() {
    if (engine::Button* button = Button()) button->OnClick().RemoveAllListeners();
}

void ButtonWithStates::ChangeState(ButtonState buttonState) {
    // Looked up before anything is touched, so a state without an entry throws with the visuals
    // and the current state unchanged.
    const ButtonStateWithText& entry = Required(buttonState);
    // Compares states, not entries: two entries of the same state are both shown, though only the
    // first supplies the tint graphic.
    for (const ButtonStateWithText& state : _buttonStates) state.ChangeVisible(state._state == buttonState);
    if (engine::Button* button = Button()) button->SetTargetGraphic(entry._buttonImg.Get());
    _currentState = buttonState;
}

void ButtonWithStates::ChangeText(ButtonState buttonState, std::string_view value) {
    Required(buttonState).UpdateText(value);
}

const ButtonWithStates::ButtonStateWithText* ButtonWithStates::Get(ButtonState buttonState) const {
    for (const ButtonStateWithText& state : _buttonStates) {
        if (state._state == buttonState) return &state;
    }
    return nullptr;
}

const ButtonWithStates::ButtonStateWithText& ButtonWithStates::Required(ButtonState buttonState) const {
    const ButtonStateWithText* entry = Get(buttonState);
    if (!entry) {
        throw engine::InvalidOperationException(Name() + ": the button has no state " +
                                                engine::EnumToString(buttonState));
    }
    return *entry;
}

}  // namespace game
