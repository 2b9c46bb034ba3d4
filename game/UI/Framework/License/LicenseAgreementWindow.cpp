/*
 * Turns a click on the play button into the completion of a task that a caller awaits. The pending
 * wait lives in one optional completion source: AwaitPlayClick creates it on demand, Play takes it
 * out, and a click that finds none is dropped.
 */
#include "game/UI/Framework/License/LicenseAgreementWindow.h"

namespace game {

void LicenseAgreementWindow::Inject(ILocalizationManager& localizationManager,
                                    CompanyContactInfoConfig& contactInfo) {
    _localizationManager = &localizationManager;
    _contactInfo = &contactInfo;
}

void LicenseAgreementWindow::Start() {
    if (engine::Button* play = playBtn.Get())
        play->OnClick().AddListener([this] { Play(); }).AddTo(DestroyCancellationToken());
}

void LicenseAgreementWindow::OnShow() {
    OnLanguageChanged(LocalizationChanged{});
}

void LicenseAgreementWindow::OnLanguageChanged(const LocalizationChanged&) {
    if (!_contactInfo) return;
    linkFormat.SetText(_localizationManager, {_contactInfo->PrivacyPolicyURL, _contactInfo->TermsOfUseURL});
}

engine::Task<void> LicenseAgreementWindow::AwaitPlayClick(engine::CancellationToken token) {
    if (!_play) _play.emplace();
    return _play->Task(std::move(token));
}

void LicenseAgreementWindow::Play() {
    std::optional<engine::TaskCompletionSource<void>> play = std::move(_play);
    // A moved-from optional still counts as engaged, so this reset is what lets the next
    // AwaitPlayClick create a fresh source.
    _play.reset();
    if (play) play->TrySetResult();
}

}  // namespace game
