/*
 * Keeps an on/off state, shows it by fading a graphic and coordinates it with an optional group.
 * _group is the group wanted, _registeredWith the one actually joined; they differ while the
 * toggle is inactive, because joining waits for OnEnable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {
constexpr float kFadeSeconds = 0.1f;
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group first, so the toggle is never registered with two.
    if (ToggleGroup* old = _registeredWith.Get(); old && old != group) old->UnregisterToggle(*this);
    _registeredWith.Reset();
    _group = Ref<ToggleGroup>(group);
    if (group && IsActive()) {
        group->RegisterToggle(*this);
        _registeredWith = _group;
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = Ref<Graphic>(graphic);
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActive() && IsActive()) {
        // The last toggle on in a group that does not allow switching off stays on.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // False when switching off was refused: the state is put back to on and the method
            // returns below without an effect or callback, as nothing changed.
            const bool changed = _isOn;
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
            if (!changed) return;
        }
    }
    PlayEffect(_toggleTransition == ToggleTransition::None);
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* graphic = _graphic.Get();
    if (!graphic) return;
    // An inactive toggle jumps to its final alpha instead of fading.
    graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant || !IsActive() ? 0.0f : kFadeSeconds, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        _registeredWith = _group;
        if (_isOn && group->IsActive()) group->NotifyToggleOn(*this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // Uses the group actually joined, which need not be the current value of _group.
    if (ToggleGroup* group = _registeredWith.Get()) group->UnregisterToggle(*this);
    _registeredWith.Reset();
}

void Toggle::Start() {
    PlayEffect(true);
}

}  // namespace engine
