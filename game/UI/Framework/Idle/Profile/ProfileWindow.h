#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/LockedButton.h"
#include "game/Utils/Event.h"

namespace engine {
class Application;
}

namespace game {

class CompanyContactInfoConfig;
class CustomizationModule;
class GameResourcesModule;
class IAnalyticsProvider;
class IIdProvider;
class ITimeProvider;
class LevelPassStatisticModule;
class PlayerInfoModule;
class SystemLinks;
class UiWindowsManager;

// The player's card (name, might, followers, best wave of the main mode, first start, social id, game
// version) and the buttons to the account's windows and the community pages. Closing only deactivates it.
// The might and its button are the might feature's own button, placed on the card by the template.
class ProfileWindow : public engine::Component,
                      public IUiWindow<ProfileWindow>,
                      public engine::Injectable<ProfileWindow>,
                      public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "ProfileWindow";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> blocker;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> followersText;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> registrationText;
    engine::Ref<LockedButton> settingsButton;
    engine::Ref<engine::Button> googlePlayIDButton;
    LocalizedTextFormat googlePlayIDText;
    engine::Ref<engine::Text> gameVersion;
    engine::Ref<engine::SceneObject> mailPoi;
    engine::Ref<engine::SceneObject> customizationPoi;
    engine::Ref<LockedButton> discordButton;
    engine::Ref<LockedButton> redditButton;
    engine::Ref<engine::Button> _customizationBtn;

    // Every service is optional (a test scene): what is missing leaves its part of the card as the
    // template drew it.
    void Inject(ILocalizationManager* localization = nullptr, IIdProvider* idProvider = nullptr,
                PlayerInfoModule* playerInfo = nullptr, LevelPassStatisticModule* levels = nullptr,
                UiWindowsManager* windows = nullptr, GameResourcesModule* resources = nullptr,
                ITimeProvider* time = nullptr, IAnalyticsProvider* analytics = nullptr,
                CompanyContactInfoConfig* contactInfo = nullptr, CustomizationModule* customization = nullptr,
                SystemLinks* links = nullptr, engine::Application* application = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void OnShow() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    void Close() { GetObject().SetActive(false); }

    // The first start's day and month, "dd.MM".
    static std::string RegistrationDate(const engine::DateTime& firstStart);
    // The player's social id, or "" while nobody is signed in.
    std::string SocialId() const;
    // The name as the card shows it: markup typed into it is shown as typed.
    void UpdatePlayerName(const std::string& name);
    void UpdateCustomizationPoi();
    void ShowMailPoi(bool show);

    template <class V>
    void Visit(V& v) {
        v("closeButton", closeButton);
        v("blocker", blocker);
        v("playerNameText", playerNameText);
        v("followersText", followersText);
        v("waveText", waveText);
        v("registrationText", registrationText);
        v("settingsButton", settingsButton);
        v("googlePlayIDButton", googlePlayIDButton);
        v("googlePlayIDText", googlePlayIDText);
        v("gameVersion", gameVersion);
        v("mailPoi", mailPoi);
        v("customizationPoi", customizationPoi);
        v("discordButton", discordButton);
        v("redditButton", redditButton);
        v("_customizationBtn", _customizationBtn);
    }

private:
    void TrackPage(std::string_view pageName);
    void UpdateSocialIdText();

    ILocalizationManager* _localization = nullptr;
    IIdProvider* _idProvider = nullptr;
    PlayerInfoModule* _playerInfo = nullptr;
    LevelPassStatisticModule* _levels = nullptr;
    UiWindowsManager* _windows = nullptr;
    GameResourcesModule* _resources = nullptr;
    ITimeProvider* _time = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    CompanyContactInfoConfig* _contactInfo = nullptr;
    CustomizationModule* _customization = nullptr;
    SystemLinks* _links = nullptr;
    engine::Application* _application = nullptr;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    Event<const std::string&>::Subscription _nameChanges;
    Event<>::Subscription _customizationChanges;
};

}  // namespace game
