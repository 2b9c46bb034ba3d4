#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/Localization/Components/RuntimeLocalization.h"

namespace game {

// A sliding on/off switch: its background shows while on, its knob sits at the right end when on and at
// the left end when off, and its optional label names the state.
class SettingsToggle : public RuntimeLocalization, public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "SettingsToggle";
    // Seconds of the knob's move, in unscaled time (it also moves while the game is paused).
    static constexpr float SwitchDuration = 0.1f;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _activeBg;
    engine::Ref<engine::RectTransform> _tumbler;
    engine::Ref<engine::Text> _tumblerText;
    std::string _activeLocalizationKey;
    std::string _inactiveLocalizationKey;

    // Shows the state at once and makes every press switch to the opposite of the current state, move the
    // knob and then call `callback` with the new state. Replaces the listeners the button had.
    void Initialize(bool isActive, std::function<void(bool)> callback);
    void SetupToggle(bool isActive);
    // The same state as SetupToggle, with the knob moving there; a move still running stops first.
    void SwitchToggle(bool isActive);
    bool IsActive() const { return _isActive; }

    void OnLanguageChanged(const LocalizationChanged& message) override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_activeBg", _activeBg);
        v("_tumbler", _tumbler);
        v("_tumblerText", _tumblerText);
        v("_activeLocalizationKey", _activeLocalizationKey);
        v("_inactiveLocalizationKey", _inactiveLocalizationKey);
        v("_isActive", _isActive);
    }

private:
    void ShowState(bool isActive);
    void UpdateText();

    bool _isActive = false;
};

}  // namespace game
