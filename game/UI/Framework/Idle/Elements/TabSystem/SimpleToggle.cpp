/*
 * Connects a button's click to a boolean and shows the value on `_enabled`. Bound to a getter and
 * setter, the look is refreshed only by Bind and by clicks; a reactive property refreshes it
 * through the subscription.
 */
#include "game/UI/Framework/Idle/Elements/TabSystem/SimpleToggle.h"

namespace game {

void SimpleToggle::Bind(std::function<bool()> getter, std::function<void(bool)> setter) {
    Show(getter());
    engine::Button* button = _button.Get();
    if (!button) return;
    button->OnClick()
        .AddListener([this, getter = std::move(getter), setter = std::move(setter)] {
            // Read again at each click, so a value changed elsewhere is flipped from its present
            // state.
            const bool value = !getter();
            setter(value);
            Show(value);
        })
        .AddTo(DestroyCancellationToken());
}

void SimpleToggle::Bind(engine::ReactiveProperty<bool>& property, std::function<bool()> predicate) {
    Show(property.Value());
    // The property outlives the screen that binds it; the subscription ends with the toggle.
    _subscription = property.Subscribe([this](const bool& value) { Show(value); });
    engine::Button* button = _button.Get();
    if (!button) return;
    button->OnClick()
        .AddListener([&property, predicate = std::move(predicate)] {
            // An empty predicate blocks the click.
            if (predicate && predicate()) property.SetValue(!property.Value());
        })
        .AddTo(DestroyCancellationToken());
}

}  // namespace game
