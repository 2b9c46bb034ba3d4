#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Idle/Settings/LanguagePanel.h"
#include "game/UI/Framework/Idle/Settings/SettingsToggle.h"

namespace engine {
class Application;
}

namespace game {

class CompanyContactInfoConfig;
class GameSettingsModule;
class IIdProvider;
class SystemLinks;

// The hub's settings window: sound, music and vibration switches, the language and its list, and the
// support mail and policy pages. It stays created once shown; closing it only deactivates it.
class SettingsWindow : public engine::Component,
                       public IUiWindow<SettingsWindow>,
                       public engine::Injectable<SettingsWindow>,
                       public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "SettingsWindow";

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _blocker;
    engine::Ref<SettingsToggle> _soundToggle;
    engine::Ref<SettingsToggle> _musicToggle;
    engine::Ref<SettingsToggle> _vibrationToggle;
    engine::Ref<engine::Button> _supportBtn;
    engine::Ref<engine::Button> _privacyBtn;
    engine::Ref<engine::Button> _termsOfUse;
    engine::Ref<engine::Button> _languageBtn;
    engine::Ref<engine::Text> _languageText;
    engine::Ref<LanguagePanel> _languagePanel;

    // Without the settings (a test scene) the switches show their template's state and change nothing;
    // without the system's links the support and policy buttons do nothing.
    void Inject(GameSettingsModule* gameSettings = nullptr, ILocalizationManager* localization = nullptr,
                CompanyContactInfoConfig* contactInfo = nullptr, IIdProvider* idProvider = nullptr,
                SystemLinks* links = nullptr, engine::Application* application = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void OnDestroy() override;
    void Close() { GetObject().SetActive(false); }
    void OnLanguageChanged(const LocalizationChanged& message) override;

    // The player's social id, or "" while nobody is signed in.
    std::string SocialId() const;
    // Opens the mail composer on the configured support address with the game version and the id.
    void WriteToSupport();

    template <class V>
    void Visit(V& v) {
        v("_closeBtn", _closeBtn);
        v("_blocker", _blocker);
        v("_soundToggle", _soundToggle);
        v("_musicToggle", _musicToggle);
        v("_vibrationToggle", _vibrationToggle);
        v("_supportBtn", _supportBtn);
        v("_privacyBtn", _privacyBtn);
        v("_termsOfUse", _termsOfUse);
        v("_languageBtn", _languageBtn);
        v("_languageText", _languageText);
        v("_languagePanel", _languagePanel);
    }

private:
    void UpdateLanguageText();
    void Bind(engine::Button* button, void (SettingsWindow::*action)());
    void OpenPrivacy();
    void OpenTerms();
    void ShowLanguagePanel();

    GameSettingsModule* _gameSettings = nullptr;
    ILocalizationManager* _localization = nullptr;
    CompanyContactInfoConfig* _contactInfoConfig = nullptr;
    IIdProvider* _idProvider = nullptr;
    SystemLinks* _links = nullptr;
    engine::Application* _application = nullptr;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
};

}  // namespace game
