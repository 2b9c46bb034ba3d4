/*
 * Answers ticket and ad questions for one challenge mode by asking the module live, and manages
 * two subscriptions. State changes are heard only between enable and disable, while language
 * changes are heard from injection until destruction.
 */
#include "game/UI/ChallengeModes/ChallengeModeBaseView.h"

#include "game/Core/App/Events/MessageHandler.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"

namespace game {

void ChallengeModeBaseView::Inject(ChallengeModesModule* modesModule,
                                   ILocalizationManager* localizationManager) {
    _modesModule = modesModule;
    _localizationManager = localizationManager;
    if (_localizationManager)
        _languageChanges.emplace(_localizationManager->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&ChallengeModeBaseView::OnLanguageChanged>(*this)));
}

std::int64_t ChallengeModeBaseView::TicketCount() const {
    return _modesModule && _config ? _modesModule->GetTicketsCount(*_config) : 0;
}

std::int32_t ChallengeModeBaseView::AdWatchedCount() const {
    return _modesModule && _config ? _modesModule->GetAdWatchedCount(*_config) : 0;
}

// With a limit of 5 and 2 watched, 3 are left; without a config the answer is 0.
std::int32_t ChallengeModeBaseView::AdLeftCount() const {
    return _config ? _config->AdLimit() - AdWatchedCount() : 0;
}

bool ChallengeModeBaseView::CanWatchAd() const {
    return _config && TicketCount() <= 0 && AdWatchedCount() < _config->AdLimit();
}

void ChallengeModeBaseView::OnEnable() {
    if (!_modesModule) return;
    // The config is checked when the event arrives, so it may be set after enabling; other modes'
    // events are ignored.
    _stateChanged = _modesModule->ChallengeStateChanged.Subscribe([this](LevelMode mode) {
        if (_config && mode == _config->LevelMode()) UpdateButtons();
    });
}

void ChallengeModeBaseView::OnDisable() {
    _stateChanged.Dispose();
}

void ChallengeModeBaseView::OnDestroy() {
    _stateChanged.Dispose();
    _languageChanges.reset();
}

}  // namespace game
