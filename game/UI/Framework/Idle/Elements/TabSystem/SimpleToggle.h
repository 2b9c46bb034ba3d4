#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/ReactiveSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

// A button that flips a boolean it is bound to and shows `_enabled` while it is true. Bind once.
class SimpleToggle : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SimpleToggle";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _enabled;

    // To a plain value through its getter and setter.
    void Bind(std::function<bool()> getter, std::function<void(bool)> setter);
    // To an observable value: a click flips it while `predicate` allows; every value it takes is shown
    // until the toggle is destroyed.
    void Bind(engine::ReactiveProperty<bool>& property, std::function<bool()> predicate);

    void OnDestroy() override { _subscription.reset(); }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_enabled", _enabled);
    }

private:
    void Show(bool value) {
        if (engine::SceneObject* enabled = _enabled.Get()) enabled->SetActive(value);
    }

    std::optional<engine::ReactiveSubscription> _subscription;
};

}  // namespace game
