/*
 * Runs the entry pop-up from opening to entry. SetUp stores the mode, works out the best completed
 * level, picks a level, draws everything and then raises the shown flag. Start and sweep both pass
 * through CanEnter, and `_busy` turns away further taps while either one waits. Start then
 * launches the run at the chosen level, while sweep calculates rewards at SweepLevel and hands
 * them to the subclass's reward screen.
 */
#include "game/UI/ChallengeModes/EnterChallengePopUpBase.h"

#include <algorithm>
#include <string>

#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/ChallengeModes/AdModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IBaseChallengeConfig.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// Each service defaults to null, and the methods here test the pointer before using it, so a
// missing service skips its step or ends the action.
void EnterChallengePopUpBase::Inject(ChallengeModesModule* modesModule,
                                     ILocalizationManager* localizationManager,
                                     IChallengeStatisticModule* statistics, AdModesModule* adModes,
                                     AdvertisementManager* ads, GameResourcesModule* resources,
                                     InitialResourceController* initialResources,
                                     ISubscriptionBuyPopUpOpener* subscriptions, UiWindowsManager* windows) {
    ChallengeModeBaseView::Inject(modesModule, localizationManager);
    _statistics = statistics;
    _adModes = adModes;
    _ads = ads;
    _resources = resources;
    _initialResources = initialResources;
    _subscriptions = subscriptions;
    _windows = windows;
}

void EnterChallengePopUpBase::Awake() {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    // The handler starts a coroutine and does not wait for it, so `_busy` has to keep taps from
    // overlapping.
    if (ButtonWithStates* start = _startButton.Get())
        start->AddListener([this] { OnStartButtonClick().Forget(); }).AddTo(DestroyCancellationToken());
    if (ButtonWithStates* sweep = _sweepButton.Get())
        sweep->AddListener([this] { OnSweepButtonClick().Forget(); }).AddTo(DestroyCancellationToken());
}

void EnterChallengePopUpBase::SetUp(const IBaseChallengeConfig& config) {
    SetConfig(&config);
    ChallengeModesModule* modes = ModesModule();
    // An event value is made by hand to run the title code, which needs the config stored above.
    OnLanguageChanged(LocalizationChanged{});
    if (engine::Image* ticket = _ticketImage.Get(); ticket && config.Ticket())
        ticket->SetSprite(config.Ticket()->Icon());
    if (engine::Image* picture = _modeImage.Get(); picture && config.PopUpImage())
        picture->SetSprite(config.PopUpImage());
    const LevelMode mode = config.LevelMode();
    // Capped by the mode's last level: 12 passed with a maximum of 10 gives 10. A negative maximum
    // carries over into the result, which is why SweepLevel reads the statistics itself for such a
    // mode.
    _maxCompletedLvl = modes && _statistics ? std::min(_statistics->GetChallengeMaxPassedLvl(mode),
                                                       modes->GetChallengeMaxLevel(mode))
                                            : 0;
    // Must follow the assignment above, because MaxCurrentLvl reads `_maxCompletedLvl`.
    SetCurrentLvl(MaxCurrentLvl());
    // Still needed after SetCurrentLvl, whose base version only stores the number and whose
    // override returns early for a mode without numbered levels.
    UpdateButtons();
    UpdateReward();
    // Raised last, so that subscribers find the pop-up already filled.
    _isShown.SetValue(true);
}

// With 4 of 10 levels passed this gives 5; with all 10 passed it stays at 10. An absent config or
// module also gives -1.
std::int32_t EnterChallengePopUpBase::MaxCurrentLvl() const {
    if (!Config() || !ModesModule()) return -1;
    const std::int32_t maxLevel = ModesModule()->GetChallengeMaxLevel(Config()->LevelMode());
    if (maxLevel < 0) return -1;
    return std::min(_maxCompletedLvl + 1, maxLevel);
}

std::int32_t EnterChallengePopUpBase::SweepLevel() const {
    if (MaxCurrentLvl() < 0 && Config() && _statistics)
        return std::max(1, _statistics->GetChallengeMaxPassedLvl(Config()->LevelMode()));
    return _maxCompletedLvl;
}

void EnterChallengePopUpBase::UpdateReward() {
    ChallengeRewardsHolder* holder = _sweepRewards.Get();
    if (!holder || !Config() || !ModesModule()) return;
    // Level 0, used when there are no numbered levels, asks for the preview of level 1.
    const std::vector<ResourceRewardData> preview =
        ModesModule()->GetAutoRewardsPreview(Config()->LevelMode(), std::max(1, _currentLvl));
    holder->SetUp(&preview, ShowRewards());
}

std::string EnterChallengePopUpBase::PopUpText() {
    return LocalizationManager() ? LocalizationManager()->Localize(_cantSweepLocalizationKey) : std::string();
}

void EnterChallengePopUpBase::OnLanguageChanged(const LocalizationChanged&) {
    if (!Config() || !LocalizationManager()) return;
    if (engine::Text* title = _title.Get())
        title->SetText(LevelModeExtensions::Prettify(Config()->LevelMode(), *LocalizationManager()));
}

void EnterChallengePopUpBase::UpdateButtons() {
    // Stands before the config check, so any refresh hides the note.
    if (engine::SceneObject* toast = _toast.Get()) toast->SetActive(false);
    if (!Config()) return;
    const bool tickets = HasEnoughTickets();
    const bool canStart = tickets || CanWatchAd();
    if (engine::Image* ticket = _ticketImage.Get()) ticket->GetObject().SetActive(tickets);
    if (engine::SceneObject* ad = _adIcon.Get()) ad->SetActive(!tickets);
    if (engine::Text* count = _countText.Get()) {
        // Three tickets read "3/1", since an entry takes one. With no ticket, two ad entries left
        // of five read "2/5".
        count->SetText(tickets ? FormatExtensions::Prettify(TicketCount()) + "/1"
                               : std::to_string(AdLeftCount()) + "/" + std::to_string(Config()->AdLimit()));
        count->SetColor(canStart ? engine::Color(1, 1, 1, 1) : _disabled);
    }
    if (ButtonWithStates* start = _startButton.Get()) {
        using State = ButtonWithStates::ButtonState;
        // The button is hidden when there is neither a ticket nor an ad, so its Disabled state
        // goes only with a hidden button.
        start->GetObject().SetActive(canStart);
        start->ChangeState(tickets ? State::Enabled : CanWatchAd() ? State::EnabledAd : State::Disabled);
    }
    UpdateSweepButton();
}

// Needs the chosen level to be current, since HasPlayed may depend on it; SetCurrentLvl of the
// numbered pop-up therefore calls this again on each change.
void EnterChallengePopUpBase::UpdateSweepButton() {
    ButtonWithStates* sweep = _sweepButton.Get();
    if (!sweep || !ModesModule()) return;
    using State = ButtonWithStates::ButtonState;
    const bool pass = ModesModule()->CanGetAutoRewards();
    const bool played = pass && HasPlayed();
    const bool tickets = HasEnoughTickets();
    // Without the pass the button stays visible and enabled whatever the tickets, because a tap
    // then leads to the subscription offer.
    sweep->GetObject().SetActive(tickets || CanWatchAd() || !pass);
    // With the pass, a played level is needed as well: a ticket gives Enabled, an ad alone gives
    // EnabledAd, and the rest is Disabled.
    if (!pass || (tickets && played))
        sweep->ChangeState(State::Enabled);
    else if (CanWatchAd() && played)
        sweep->ChangeState(State::EnabledAd);
    else
        sweep->ChangeState(State::Disabled);
}

engine::Task<bool> EnterChallengePopUpBase::WatchAdResult() {
    // Held in a local, so that the counter and the ticket after the wait belong to the mode the ad
    // was started for.
    const IBaseChallengeConfig* config = Config();
    if (!_ads || !config || !config->Ticket()) co_return false;
    const bool watched = co_await _ads->ShowAD(config->Ticket()->Id(), false);
    // An ad that was not watched uses up no ad entry and grants nothing.
    if (!watched) co_return false;
    if (_adModes) _adModes->IncrementAdCounterValue(engine::EnumName(config->LevelMode()));
    // The ad pays with a real ticket, so the entry goes on as if the player had held one.
    if (_resources) _resources->Add(*config->Ticket(), 1, Grade::Common, GetObject().Name(), true);
    co_return true;
}

// The ticket check comes first, so no ad plays while one is held. This only makes sure of a ticket
// and does not spend it.
engine::Task<bool> EnterChallengePopUpBase::CanEnter() {
    if (HasEnoughTickets()) co_return true;
    if (CanWatchAd()) co_return co_await WatchAdResult();
    co_return false;
}

engine::Task<void> EnterChallengePopUpBase::OnStartButtonClick() {
    if (_busy || !Config() || !ModesModule()) co_return;
    _busy = true;
    const IBaseChallengeConfig& config = *Config();
    const bool enter = co_await CanEnter();
    // Cleared as soon as the wait ends, so that the player can try again after a refusal.
    _busy = false;
    if (!enter) {
        UpdateButtons();
        co_return;
    }
    // The initial resources are set only after StartChallenge has succeeded, for the same mode and
    // level.
    if (ModesModule()->StartChallenge(config.LevelMode(), _currentLvl, std::nullopt) && _initialResources)
        _initialResources->SetInitialResources(config.LevelMode(), _currentLvl);
}

// The checks run from the pass to the played level and then to the ticket, so no ad is played for
// a sweep that could not go ahead.
engine::Task<void> EnterChallengePopUpBase::OnSweepButtonClick() {
    if (_busy || !Config() || !ModesModule()) co_return;
    const IBaseChallengeConfig& config = *Config();
    if (!ModesModule()->CanGetAutoRewards()) {
        if (_subscriptions) {
            // Blocks both buttons while the offer is open.
            _busy = true;
            co_await _subscriptions->OpenSubscriptionBuyPopUp(SubscriptionType::SpeedyPass, "sweep", false);
            _busy = false;
        }
        // The pass may have been bought by now. The sweep does not go on by itself; the player
        // taps again.
        UpdateButtons();
        co_return;
    }
    if (!HasPlayed()) {
        if (engine::Text* note = _toastText.Get()) note->SetText(PopUpText());
        if (engine::SceneObject* toast = _toast.Get()) toast->SetActive(true);
        co_return;
    }
    _busy = true;
    const bool enter = co_await CanEnter();
    _busy = false;
    if (!enter) {
        UpdateButtons();
        co_return;
    }
    std::vector<AppliedRewardData> rewards;
    // Pays for SweepLevel, not for the level chosen with the arrows.
    if (ModesModule()->CalculateResultAutoRewards(config.LevelMode(), rewards, SweepLevel()))
        ShowRewardScreen(std::move(rewards));
    // The sweep may have used a ticket, so the counts and button states are read again.
    UpdateButtons();
}

// Hides the object and does not destroy it, so the listeners from Awake remain for the next
// showing. The flag changes last, when the window is already hidden.
void EnterChallengePopUpBase::Close() {
    GetObject().SetActive(false);
    _isShown.SetValue(false);
}

}  // namespace game
