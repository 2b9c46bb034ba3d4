/*
 * Runs the settings window: it binds the buttons and switches in Start, keeps the language label
 * current, and opens the support and policy addresses through the system links. Injected services
 * are plain pointers that may be null, so each action checks the ones it depends on. The language
 * subscription lives from Start until OnDestroy, so a window that is merely closed still follows
 * language changes.
 */
#include "game/UI/Framework/Idle/Settings/SettingsWindow.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/LanguageExtensions.h"
#include "game/Core/App/StandIns/SystemLinks.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Data/CompanyContactInfoConfig.h"

namespace game {

void SettingsWindow::Inject(GameSettingsModule* gameSettings, ILocalizationManager* localization,
                            CompanyContactInfoConfig* contactInfo, IIdProvider* idProvider,
                            SystemLinks* links, engine::Application* application) {
    _gameSettings = gameSettings;
    _localization = localization;
    _contactInfoConfig = contactInfo;
    _idProvider = idProvider;
    _links = links;
    _application = application;
}

// Takes a member function, so one helper serves all the buttons; a null button is skipped. The
// listener is tied to the window's destroy token because it captures this.
void SettingsWindow::Bind(engine::Button* button, void (SettingsWindow::*action)()) {
    if (button)
        button->OnClick()
            .AddListener([this, action] { (this->*action)(); })
            .AddTo(DestroyCancellationToken());
}

void SettingsWindow::Start() {
    // Written once here because the subscription below only reports later changes.
    UpdateLanguageText();
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&SettingsWindow::OnLanguageChanged>(*this)));
    // Hides the language list even if the layout left it active; ShowLanguagePanel brings it up on
    // demand.
    if (LanguagePanel* panel = _languagePanel.Get()) panel->GetObject().SetActive(false);
    Bind(_closeBtn.Get(), &SettingsWindow::Close);
    Bind(_blocker.Get(), &SettingsWindow::Close);
    Bind(_languageBtn.Get(), &SettingsWindow::ShowLanguagePanel);
    Bind(_supportBtn.Get(), &SettingsWindow::WriteToSupport);
    Bind(_privacyBtn.Get(), &SettingsWindow::OpenPrivacy);
    Bind(_termsOfUse.Get(), &SettingsWindow::OpenTerms);
    GameSettingsModule* settings = _gameSettings;
    // Everything above works without the settings module; only the three switches depend on it.
    if (!settings) return;
    if (SettingsToggle* toggle = _soundToggle.Get())
        toggle->Initialize(settings->IsSoundOn(), [settings](bool on) { settings->SetIsSoundOn(on, true); });
    if (SettingsToggle* toggle = _musicToggle.Get())
        toggle->Initialize(settings->IsMusicOn(), [settings](bool on) { settings->SetIsMusicOn(on, true); });
    if (SettingsToggle* toggle = _vibrationToggle.Get())
        toggle->Initialize(settings->IsVibrationOn(),
                           [settings](bool on) { settings->SetIsVibrationOn(on, true); });
}

void SettingsWindow::OnDestroy() {
    // Dropping the subscription here keeps the localization from calling a handler of a destroyed
    // window.
    _languageChanges.reset();
}

void SettingsWindow::OnLanguageChanged(const LocalizationChanged&) {
    UpdateLanguageText();
}

// The language comes from the settings and its displayed name from the localization manager, so
// both are required; otherwise the label keeps its text.
void SettingsWindow::UpdateLanguageText() {
    engine::Text* text = _languageText.Get();
    if (text && _gameSettings && _localization)
        text->SetText(LanguageExtensions::LocalizeLanguageName(_gameSettings->Language(), *_localization));
}

std::string SettingsWindow::SocialId() const {
    if (!_idProvider) return {};
    // Only the id, the first of the pair, is used; it is optional, and a missing one becomes an
    // empty string.
    return _idProvider->GetIdAndNickName().first.value_or(std::string());
}

void SettingsWindow::WriteToSupport() {
    if (!_links || !_contactInfoConfig) return;
    // Version and id are extras: without the application or the id provider the mail still opens,
    // with those values empty. The links and the contact configuration are required.
    const std::string version = _application ? _application->Version() : std::string();
    _links->OpenURL(SystemLinks::SupportMailUrl(_contactInfoConfig->SupportEmail, version, SocialId()));
}

void SettingsWindow::OpenPrivacy() {
    if (_links && _contactInfoConfig) _links->OpenURL(_contactInfoConfig->PrivacyPolicyURL);
}

void SettingsWindow::OpenTerms() {
    if (_links && _contactInfoConfig) _links->OpenURL(_contactInfoConfig->TermsOfUseURL);
}

void SettingsWindow::ShowLanguagePanel() {
    if (LanguagePanel* panel = _languagePanel.Get()) panel->GetObject().SetActive(true);
}

}  // namespace game
