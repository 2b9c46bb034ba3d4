/*
 * Builds one toggle per available language by cloning a prototype, and applies the language whose
 * toggle is switched on. Start does all the building, so Inject must come first; without a
 * resolver or a language list the panel offers no toggles. A toggle's change goes to
 * ChangeLanguage when it turns on, and to UpdateSprite either way.
 */
#include "game/UI/Framework/Idle/Settings/LanguagePanel.h"

#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/Core/App/Localization/AvailableLanguagesConfig.h"
#include "game/Core/Settings/GameSettingsModule.h"

namespace game {

void LanguagePanel::Inject(engine::Container& resolver, GameSettingsModule* gameSettings,
                           AvailableLanguagesConfig* availableLanguages) {
    _resolver = &resolver;
    _gameSettingsModule = gameSettings;
    _availableLanguages = availableLanguages;
}

void LanguagePanel::Start() {
    for (engine::Button* button : {_modalBlocker.Get(), _closeButton.Get()})
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    LanguageToggle* prototype = _togglePrototype.Get();
    if (!prototype) return;
    // The prototype is hidden before the services are checked, so it never shows as a choice of
    // its own.
    prototype->GetObject().SetActive(false);
    if (!_resolver || !_availableLanguages) return;
    engine::Transform* parent =
        _toggleContainer.Get() ? _toggleContainer.Get() : prototype->GetTransform().Parent();
    for (const LanguageType language : _availableLanguages->Languages) {
        LanguageToggle& toggle = engine::Instantiate(*_resolver, *prototype, parent, false);
        // The clone comes from a deactivated prototype, so it is activated explicitly.
        toggle.GetObject().SetActive(true);
        toggle.Setup(language);
        if (engine::Toggle* control = toggle.Toggle()) {
            control->OnValueChanged()
                .AddListener([this, &toggle](bool isOn) {
                    if (isOn) ChangeLanguage(toggle.Language());
                    UpdateSprite(toggle, isOn);
                })
                .AddTo(DestroyCancellationToken());
            // Sets the first sprite directly, without waiting for a change.
            UpdateSprite(toggle, control->IsOn());
        }
        _toggles.push_back(&toggle);
    }
    if (!_gameSettingsModule) return;
    // Runs after all listeners are attached, so a change raised by SetIsOn reaches them.
    for (LanguageToggle* toggle : _toggles) {
        if (toggle->Language() == _gameSettingsModule->Language()) {
            if (engine::Toggle* control = toggle->Toggle()) control->SetIsOn(true);
        }
    }
}

// The failure is logged and stops here, so it does not escape into the toggle's event.
void LanguagePanel::ChangeLanguage(LanguageType language) {
    if (!_gameSettingsModule) return;
    try {
        _gameSettingsModule->SetLanguage(language, true);
    } catch (const std::exception& e) {
        // A language without its table stays unchosen; the one in use remains.
        engine::Log::Warning(std::string("The language could not be applied: ") + e.what());
    }
}

void LanguagePanel::UpdateSprite(LanguageToggle& toggle, bool isOn) {
    engine::Image* image = toggle.GetComponent<engine::Image>();
    const std::string& sprite = isOn ? _activeSprite : _inactiveSprite;
    // An empty sprite name leaves the current image in place.
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

}  // namespace game
