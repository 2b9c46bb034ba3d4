/*
 * Keeps the toggle's value and its selected-state object in step, whether the change comes from
 * SetActive or from the toggle itself.
 */
#include "game/UI/Idle/Elements/TabSystem/CustomToggle.h"

namespace game {

void CustomToggle::SetActive(bool active) {
    if (engine::SceneObject* selected = _selectedState.Get()) selected->SetActive(active);
    SetIsOn(active);
}

// Adds a listener on each call; callbacks set earlier stay.
void CustomToggle::SetCallback(std::function<void(bool)> onTap) {
    OnValueChanged().AddListener(std::move(onTap));
}

void CustomToggle::OnEnable() {
    engine::Toggle::OnEnable();
    // Enabling again would otherwise add a second following listener; 0 means none was added yet.
    if (_follow != 0) OnValueChanged().RemoveListener(_follow);
    _follow = OnValueChanged().AddListener([this](bool value) { SetActive(value); });
}

}  // namespace game
