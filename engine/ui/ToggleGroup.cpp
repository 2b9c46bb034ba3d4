/*
 * Keeps a list of registered toggles and turns toggles on or off so that the group's rule holds.
 * The state lives in the toggles themselves; the group reads it through IsOn and changes it
 * through their setters. Loops that change toggles walk a copy of the list, as listeners run
 * inside them.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // A listener may register or unregister toggles here, which would invalidate iterators into
    // _toggles.
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(_toggles)) {
        Toggle* other = ref.Get();
        if (!other || other == &toggle || !other->IsOn()) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Ref<Toggle>& ref : _toggles) {
        // Registering twice has no effect, so a toggle keeps its first place in the order.
        if (ref.Get() == &toggle) return;
    }
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles,
                  [&](const Ref<Toggle>& ref) { return ref.Unchecked() == &toggle || !ref.IsAlive(); });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* t = ref.Get(); t && t->IsOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* t = ref.Get(); t && t->IsOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* t = ref.Get(); t && t->IsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Switching off is allowed during the loop, or the last toggle on would refuse to go off; the
    // previous setting is put back after it.
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(_toggles)) {
        if (Toggle* t = ref.Get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(_toggles, [](const Ref<Toggle>& ref) { return !ref.IsAlive(); });
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        Toggle& first = *_toggles.front();
        first.SetIsOn(true);
        NotifyToggleOn(first);
    }
    // With A off and B and C on, the list is {B, C}: B stays on and C is turned off.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::OnEnable() {
    UiBehaviour::OnEnable();
    EnsureValidState();
}

}  // namespace engine
