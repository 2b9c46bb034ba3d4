/*
 * Keeps the selected look in step with the toggle's value by listening to its own change event.
 */
#include "game/UI/Framework/Idle/Elements/TabSystem/CustomToggle.h"

namespace game {

void CustomToggle::SetActive(bool active) {
    if (engine::SceneObject* selected = _selectedState.Get()) selected->SetActive(active);
    SetIsOn(active);
}

void CustomToggle::SetCallback(std::function<void(bool)> onTap) {
    OnValueChanged().AddListener(std::move(onTap)).AddTo(DestroyCancellationToken());
}

void CustomToggle::OnEnable() {
    engine::Toggle::OnEnable();
    // SetActive sets the value that has just been raised, which is no change, so the event does
    // not loop.
    _follow = OnValueChanged().AddListener([this](bool value) { SetActive(value); });
}

}  // namespace game
