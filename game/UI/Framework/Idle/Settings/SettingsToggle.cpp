/*
 * Drives a switch from one stored flag: background, label and knob are all derived from it.
 * Initialize places everything at once, while a press goes through SwitchToggle, which slides the
 * knob instead. Both paths share ShowState and differ only in how the knob gets to its end.
 */
#include "game/UI/Framework/Idle/Settings/SettingsToggle.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

engine::Vector2 KnobAnchor(bool isActive) {
    return isActive ? engine::Vector2{1.0f, 0.5f} : engine::Vector2{0.0f, 0.5f};
}

}  // namespace

void SettingsToggle::Initialize(bool isActive, std::function<void(bool)> callback) {
    // Done before the button check, so a switch without a button still shows its state.
    SetupToggle(isActive);
    engine::Button* button = _button.Get();
    if (!button) return;
    // Without this, a second Initialize would leave two listeners, and one press would flip the
    // state twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick()
        .AddListener([this, callback = std::move(callback)] {
            const bool value = !_isActive;
            // The state changes before the callback runs, so IsActive() already agrees with the
            // value the callback receives.
            SwitchToggle(value);
            if (callback) callback(value);
        })
        .AddTo(DestroyCancellationToken());
}

void SettingsToggle::ShowState(bool isActive) {
    _isActive = isActive;
    if (engine::SceneObject* bg = _activeBg.Get()) bg->SetActive(isActive);
    UpdateText();
}

void SettingsToggle::SetupToggle(bool isActive) {
    ShowState(isActive);
    if (engine::RectTransform* knob = _tumbler.Get()) {
        // A slide still running would go on writing the anchors and pull the knob away from the
        // position set here.
        engine::KillTweens(knob);
        knob->SetAnchorMin(KnobAnchor(isActive));
        knob->SetAnchorMax(KnobAnchor(isActive));
    }
}

void SettingsToggle::SwitchToggle(bool isActive) {
    ShowState(isActive);
    engine::RectTransform* knob = _tumbler.Get();
    if (!knob) return;
    engine::KillTweens(knob);
    engine::TweenAnchorMin(*knob, KnobAnchor(isActive), SwitchDuration).SetUnscaled(true);
    engine::TweenAnchorMax(*knob, KnobAnchor(isActive), SwitchDuration).SetUnscaled(true);
}

void SettingsToggle::UpdateText() {
    engine::Text* text = _tumblerText.Get();
    if (!text || !localizationManager) return;
    const std::string& key = _isActive ? _activeLocalizationKey : _inactiveLocalizationKey;
    // With an empty key the label keeps the text it has.
    if (!key.empty()) text->SetText(localizationManager->Localize(key));
}

void SettingsToggle::OnLanguageChanged(const LocalizationChanged&) {
    UpdateText();
}

void SettingsToggle::OnDestroy() {
    if (engine::RectTransform* knob = _tumbler.Get()) engine::KillTweens(knob);
    RuntimeLocalization::OnDestroy();
}

}  // namespace game
