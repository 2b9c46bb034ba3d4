/*
 * Presents one challenge mode as a locked panel or an entry button with its ticket or ad count.
 * Setup looks up the mode's config, wires the tap and opens the gate that the two update methods
 * check. From then on, enabling the view and the base's state event refresh the button, and a
 * language change rewrites the title and lock text.
 */
#include "game/UI/ChallengeModes/ChallengeModeView.h"

#include <string>

#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ChallengeModeView::Inject(ChallengeModesModule* modesModule, ILocalizationManager* localizationManager,
                               IChallengeStatisticModule* statistics) {
    ChallengeModeBaseView::Inject(modesModule, localizationManager);
    _statistics = statistics;
}

void ChallengeModeView::Setup(TapHandler onTap) {
    if (ModesModule()) SetConfig(ModesModule()->GetConfig(_levelMode));
    if (ButtonWithStates* button = _button.Get()) {
        // Clearing first keeps a repeated Setup from stacking handlers, which would fire several
        // taps at once.
        button->RemoveAllListeners();
        button
            ->AddListener([this, onTap = std::move(onTap)] {
                if (Config() && onTap) onTap(*Config());
            })
            .AddTo(DestroyCancellationToken());
        // This label is written once because Disabled is chosen only when no ticket and no ad
        // entry is left, so the left-hand figure is 0 there: a limit of 3 gives 0/3.
        if (Config() && button->Get(ButtonWithStates::ButtonState::Disabled))
            button->ChangeText(ButtonWithStates::ButtonState::Disabled,
                               "0/" + std::to_string(Config()->AdLimit()));
    }
    // Must come before the updates below, which return early while it is false.
    _isSetUp = true;
    UpdateAvailable();
    UpdateButtons();
    OnLanguageChanged(LocalizationChanged{});
}

void ChallengeModeView::UpdateAvailable() {
    if (!_isSetUp) return;
    // A mode this build has no record of stays behind its lock.
    const bool unlocked = Config() && ModesModule() && ModesModule()->ChallengeUnlocked(*Config());
    if (engine::SceneObject* lock = _lockPanel.Get()) lock->SetActive(!unlocked);
    if (ButtonWithStates* button = _button.Get()) button->GetObject().SetActive(unlocked);
}

void ChallengeModeView::UpdateButtons() {
    if (!_isSetUp || !Config() || !ModesModule() || !ModesModule()->ChallengeUnlocked(*Config())) return;
    const IBaseChallengeConfig& config = *Config();
    if (ButtonWithStates* button = _button.Get()) {
        using State = ButtonWithStates::ButtonState;
        if (button->Get(State::Enabled))
            button->ChangeText(State::Enabled, FormatExtensions::Prettify(TicketCount()) + "/" +
                                                   std::to_string(config.TicketLimit()));
        if (button->Get(State::EnabledAd))
            button->ChangeText(State::EnabledAd,
                               std::to_string(AdLeftCount()) + "/" + std::to_string(config.AdLimit()));
        // Tickets take priority over ads. Holding 2 tickets picks Enabled; with none held and 1 of
        // 3 ads watched it is EnabledAd, labelled 2/3; with all 3 watched it is Disabled.
        button->ChangeState(HasEnoughTickets() ? State::Enabled
                            : CanWatchAd()     ? State::EnabledAd
                                               : State::Disabled);
    }
    if (engine::SceneObject* poi = _poi.Get()) {
        // Any one reason is enough to light the marker; the statistics module is optional and only
        // adds the first-clear reason.
        const bool attention = ModesModule()->CanEnterChallengeFree(config) ||
                               ModesModule()->CanEnterChallengeAd(config) ||
                               (_statistics && _statistics->CanGetAnyFirstClearReward(config.LevelMode()));
        poi->SetActive(attention);
    }
}

void ChallengeModeView::OnLanguageChanged(const LocalizationChanged&) {
    ILocalizationManager* localization = LocalizationManager();
    if (!localization) return;
    if (engine::Text* title = _title.Get())
        title->SetText(LevelModeExtensions::Prettify(_levelMode, *localization));
    if (engine::Text* lock = _lockText.Get()) {
        // Before Setup there is no config yet, so a language change then writes the coming-soon
        // text; Setup calls this method last to replace it.
        if (Config() && ModesModule())
            lock->SetText(StringFormat::Format(localization->Localize("CompleteWave"),
                                               {ModesModule()->GetWaveFromLock(*Config())}));
        else
            lock->SetText(localization->Localize("ModesWindow_ComingSoon"));
    }
}

void ChallengeModeView::OnEnable() {
    // State events are not heard while disabled, so both refreshes catch up on what changed
    // meanwhile. Before Setup they do nothing.
    UpdateAvailable();
    UpdateButtons();
    ChallengeModeBaseView::OnEnable();
}

void ChallengeModeView::OnDestroy() {
    if (ButtonWithStates* button = _button.Get()) button->RemoveAllListeners();
    ChallengeModeBaseView::OnDestroy();
}

}  // namespace game
