/*
 * Fills the player's card from optional services and wires its buttons. Start does the one-time
 * part: button handlers and the subscriptions to name, customization and language changes. OnShow
 * refreshes the figures at every opening, because followers, waves and the social id have no
 * change event here. Inject has to come before Start, which tests the service pointers when it
 * subscribes; the button handlers test theirs when pressed. OnDestroy drops the subscriptions,
 * whose callbacks point back at this window.
 */
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"

#include "engine/platform/Application.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/StandIns/SystemLinks.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "game/UI/Framework/Idle/Settings/SettingsWindow.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// The window borrows these pointers and owns none of them; a null one is stored as it is and
// tested wherever it is used.
void ProfileWindow::Inject(ILocalizationManager* localization, IIdProvider* idProvider,
                           PlayerInfoModule* playerInfo, LevelPassStatisticModule* levels,
                           UiWindowsManager* windows, GameResourcesModule* resources, ITimeProvider* time,
                           IAnalyticsProvider* analytics, CompanyContactInfoConfig* contactInfo,
                           CustomizationModule* customization, SystemLinks* links,
                           engine::Application* application) {
    _localization = localization;
    _idProvider = idProvider;
    _playerInfo = playerInfo;
    _levels = levels;
    _windows = windows;
    _resources = resources;
    _time = time;
    _analytics = analytics;
    _contactInfo = contactInfo;
    _customization = customization;
    _links = links;
    _application = application;
}

void ProfileWindow::Start() {
    // The handlers capture this, so they are tied to the destroy token and do not outlive the
    // window.
    for (engine::Button* button : {closeButton.Get(), blocker.Get()})
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (LockedButton* button = settingsButton.Get()) {
        // The page is reported even when there is no windows manager to open the settings.
        button->SetActionForUnlockedState([this] {
            if (_windows) _windows->Show<SettingsWindow>();
            TrackPage("profile_settings");
        });
    }
    if (LockedButton* button = discordButton.Get()) {
        button->SetActionForUnlockedState([this] {
            if (_links && _contactInfo) _links->OpenURL(_contactInfo->DiscordURL);
        });
    }
    if (LockedButton* button = redditButton.Get()) {
        button->SetActionForUnlockedState([this] {
            if (_links && _contactInfo) _links->OpenURL(_contactInfo->RedditURL);
        });
    }
    if (engine::Button* button = googlePlayIDButton.Get()) {
        button->OnClick()
            .AddListener([this] {
                // The id is read at the press, not when the handler is added, so a sign-in after
                // Start is picked up. While nobody is signed in, the copied text is empty.
                if (_links) _links->SetClipboardText(SocialId());
            })
            .AddTo(DestroyCancellationToken());
    }
    if (engine::Button* button = _customizationBtn.Get()) {
        // The avatar and frame choice has no window in this build yet: the press is only reported.
        button->OnClick()
            .AddListener([this] { TrackPage("profile_social"); })
            .AddTo(DestroyCancellationToken());
    }
    // Keeps the name current during a rename while the card is open; OnShow reads it again at the
    // next opening.
    if (_playerInfo)
        _nameChanges = _playerInfo->OnPlayerNameChanged.Subscribe(
            [this](const std::string& name) { UpdatePlayerName(name); });
    if (_customization)
        _customizationChanges =
            _customization->OnStateChanged.Subscribe([this] { UpdateCustomizationPoi(); });
    // Sets the badge's first state without waiting for a change. OnShow does not touch this badge,
    // so this call and the subscription are what keep it right.
    UpdateCustomizationPoi();
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&ProfileWindow::OnLanguageChanged>(*this)));
}

void ProfileWindow::OnShow() {
    // An opening is reported twice: here to Tenjin with the window's name, and at the end of
    // OnShow to Firebase as a page.
    if (_analytics)
        _analytics->TrackEvent("WindowOpened", {{"WindowName", std::string(TypeName)}},
                               AnalyticsNetworkType::Tenjin);
    // Mail is not fetched in this build: its badge stays off.
    ShowMailPoi(false);
    if (_playerInfo) UpdatePlayerName(_playerInfo->GetPlayerName());
    if (engine::Text* text = followersText.Get(); text && _resources)
        text->SetText(FormatExtensions::Prettify(_resources->FollowersCount()));
    if (engine::Text* text = waveText.Get(); text && _levels)
        text->SetText(std::to_string(_levels->WavesCount(LevelMode::Main)));
    UpdateSocialIdText();
    if (engine::Text* text = registrationText.Get(); text && _time)
        text->SetText(RegistrationDate(_time->GetFirstStartGameTime()));
    if (engine::Text* text = gameVersion.Get(); text && _application)
        text->SetText("v" + _application->Version() + " Linux");
    TrackPage("profile_overview");
}

void ProfileWindow::OnDestroy() {
    _languageChanges.reset();
    _nameChanges = {};
    _customizationChanges = {};
}

// The id line is the one text this class formats through the localization manager, so nothing else
// is rebuilt here.
void ProfileWindow::OnLanguageChanged(const LocalizationChanged&) {
    UpdateSocialIdText();
}

void ProfileWindow::UpdateSocialIdText() {
    if (_localization) googlePlayIDText.SetText(_localization, {SocialId()});
}

// The year is left out: a first start on 5 March gives "05.03".
std::string ProfileWindow::RegistrationDate(const engine::DateTime& firstStart) {
    return firstStart.ToString("dd.MM");
}

// A missing provider and a provider without an id both give an empty string, so callers need no
// separate check.
std::string ProfileWindow::SocialId() const {
    if (!_idProvider) return {};
    return _idProvider->GetIdAndNickName().first.value_or(std::string());
}

void ProfileWindow::UpdatePlayerName(const std::string& name) {
    engine::Text* text = playerNameText.Get();
    if (!text) return;
    // Escaping depends on the text's mode: with rich text on, a typed tag would be taken as
    // markup; with it off nothing interprets tags, and the name goes in unchanged.
    text->SetText(text->RichText() ? PlayerInfoModule::EscapeForDisplay(name) : name);
}

// Without a customization module the badge is switched off rather than left alone.
void ProfileWindow::UpdateCustomizationPoi() {
    if (engine::SceneObject* poi = customizationPoi.Get())
        poi->SetActive(_customization && _customization->Poi());
}

void ProfileWindow::ShowMailPoi(bool show) {
    if (engine::SceneObject* poi = mailPoi.Get()) poi->SetActive(show);
}

void ProfileWindow::TrackPage(std::string_view pageName) {
    if (!_analytics) return;
    AnalyticsParameters parameters;
    parameters.Add("page_name", std::string(pageName));
    _analytics->TrackEvent("open_profile", parameters, AnalyticsNetworkType::Firebase);
}

}  // namespace game
