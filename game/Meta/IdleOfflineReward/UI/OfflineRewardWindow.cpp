/*
 * Shows the radar module's pending reward and hands claims and ad multipliers back to it; the
 * amounts and the ad step live in the module, not here. Start wires the buttons, recalculates and
 * draws everything once. After that, Update redraws amounts and time while accrual runs, and the
 * module's state event redraws the buttons after an ad or a claim. Claims go through Collect or,
 * when the window is closed after an ad, through CheckAndClose. Two flags keep the ad and the
 * closing claim from starting twice while their coroutines wait.
 */
#include "game/Meta/IdleOfflineReward/UI/OfflineRewardWindow.h"

#include <utility>

#include "engine/core/CancellationToken.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// Each of these may be null, as the declared defaults allow. The methods test what they use, so a
// missing service drops only its own part, such as the analytics events or the reward display.
void OfflineRewardWindow::Inject(OfflineRewardModule* module, const OfflineRewardConfig* config,
                                 AdvertisementManager* advertisement, IAnalyticsProvider* analytics,
                                 RewardWindowHelper* rewards, ILocalizationManager* localization) {
    _module = module;
    _config = config;
    _advertisement = advertisement;
    _analytics = analytics;
    _rewards = rewards;
    _localization = localization;
}

std::string OfflineRewardWindow::MultiplierText(int multiplier) {
    return "x" + std::to_string(multiplier);
}

// The fallback covers both a missing localization manager and a key that it can't resolve, so
// callers can pass the result on without a check.
std::string OfflineRewardWindow::Localize(std::string_view key, std::string_view fallback) const {
    std::string text;
    if (_localization && _localization->TryLocalize(key, text)) return text;
    return std::string(fallback);
}

void OfflineRewardWindow::Start() {
    // The listeners capture this, so they are bound to the token that ends with the component.
    const engine::CancellationToken token = DestroyCancellationToken();
    for (const engine::Ref<engine::Button>& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { CheckAndClose().Forget(); }).AddTo(token);
    if (engine::Button* button = _claimButton.Get())
        button->OnClick().AddListener([this] { Collect(); }).AddTo(token);
    if (engine::Button* button = _adButton.Get())
        button->OnClick().AddListener([this] { TryMultiply().Forget(); }).AddTo(token);
    if (_module) {
        _stateChanged.emplace(_module->OnStateChanged.Subscribe([this] { UpdateButton(); }));
        // Runs before the first draw, because the counts and the claim button's state are read
        // from the pending amounts.
        _module->RecalculateRewards();
    }
    UpdateTexts();
    UpdateTimeAndProgress();
    UpdateRewardCounts();
    UpdateButton();
}

void OfflineRewardWindow::OnDestroy() {
    // The handler captures this, so the subscription has to end with the window; otherwise the
    // module's next event would call into a destroyed object.
    _stateChanged.reset();
}

void OfflineRewardWindow::Update() {
    // While accrual is frozen, time and amounts stand still, so there is nothing to refresh per
    // frame.
    if (!_module || _module->TimePaused()) return;
    _module->RecalculateRewards();
    UpdateRewardCounts();
    UpdateTimeAndProgress();
    engine::Button* claim = _claimButton.Get();
    // Accrual raises no state event, so the moment the first reward becomes pending is caught
    // here. Once UpdateButton has enabled the claim, the test fails and the full redraw isn't
    // repeated each frame.
    if (claim && !claim->Interactable() && _module->RewardAvailable()) UpdateButton();
}

void OfflineRewardWindow::OnShow() {
    UpdateButton();
    if (_module) _module->RadarWindowShown = true;
    if (_analytics) _analytics->TrackEvent("open_offline_radar", {}, AnalyticsNetworkType::Firebase);
}

void OfflineRewardWindow::UpdateTexts() {
    if (!_module) return;
    if (engine::Text* text = _limitTimeText.Get(); text && _config)
        text->SetText(StringFormat::Format(Localize(HoursLocalizationKey, "{0}h"),
                                           {_config->LimitTime.ToTimeSpan().TotalHours()}));
    if (engine::Text* text = _currentRadarLevelText.Get())
        text->SetText(StringFormat::Format(Localize("OfflineReward_RadarLevel", "Radar level {0}"),
                                           {_module->CurrentLvl()}));
    if (engine::Text* text = _waveToNextLevelText.Get()) {
        if (_module->IsLastLevel())
            text->SetText(Localize("OfflineReward_LastLevel", "Highest level"));
        else
            text->SetText(
                StringFormat::Format(Localize("OfflineReward_WaveToNextLevel", "Next level at wave {0}"),
                                     {_module->GetWavesToNextLevel()}));
    }
}

void OfflineRewardWindow::UpdateTimeAndProgress() {
    if (!_module) return;
    if (engine::Text* text = _timeText.Get())
        text->SetText(_localization ? FormatExtensions::PrettifyShort(_module->PassedTime(), *_localization,
                                                                      true, false)
                                    : FormatExtensions::PrettifyShort(_module->PassedTime(), true, false));
    if (engine::Image* image = _progressImage.Get()) image->SetFillAmount(_module->GetProcess());
}

void OfflineRewardWindow::UpdateRewardCounts() {
    if (!_module || !_config) return;
    // Texts and configuration cells are matched by index. With 3 cells and 5 texts, the texts at 3
    // and 4 are cleared, as is one whose cell has no resource.
    for (std::size_t i = 0; i < _rewardCountTexts.size(); ++i) {
        engine::Text* text = _rewardCountTexts[i].Get();
        if (!text) continue;
        const GameResourceBase* resource =
            i < _config->RewardCells.size() ? _config->RewardCells[i].Resource.Get() : nullptr;
        text->SetText(resource ? FormatExtensions::Prettify(_module->GetRewardsCount(*resource))
                               : std::string());
    }
}

void OfflineRewardWindow::UpdateButton() {
    if (!_module) return;
    const bool available = _module->RewardAvailable();
    // The enum's number doubles as the next total multiplier. MultiplyX2 is 2, which shows x1 now
    // and x2 next; MultiplyX3 shows x2 and x3; AwaitClaim is 4, which shows x3 and MAX.
    // Renumbering the enum would change these texts.
    const auto step = static_cast<int>(_module->CurrentAdType());
    if (engine::Button* claim = _claimButton.Get()) claim->SetInteractable(available);
    if (engine::Text* text = _currentMultiplierText.Get()) text->SetText(MultiplierText(step - 1));
    if (engine::Text* text = _nextMultiplierText.Get())
        text->SetText(_module->CurrentAdType() == OfflineRewardAdType::AwaitClaim ? Localize("MAX", "MAX")
                                                                                  : MultiplierText(step));
    if (engine::Text* text = _claimText.Get())
        text->SetText(Localize("Claim", "Claim") + " " + MultiplierText(step - 1));
    if (engine::SceneObject* bar = _inactiveBar.Get()) bar->SetActive(_module->TimePaused());
    const bool canMultiply = available && _module->CurrentAdType() != OfflineRewardAdType::AwaitClaim;
    if (engine::Button* ad = _adButton.Get()) ad->SetInteractable(canMultiply);
    if (engine::Text* text = _adButtonText.Get())
        text->SetText(_module->CurrentAdType() == OfflineRewardAdType::AwaitClaim
                          ? Localize("MAX", "MAX")
                          : StringFormat::Format(
                                Localize("MultiplyRewardsFormat", "x{0}"),
                                {_module->CurrentAdType() == OfflineRewardAdType::MultiplyX3 ? 3 : 2}));
    // Lets the module's state event refresh the amounts too: after an ad accrual is frozen, and
    // Update no longer does it.
    UpdateRewardCounts();
}

void OfflineRewardWindow::Collect() {
    if (!_module) return;
    std::vector<AppliedRewardData> claimed;
    // The call itself grants the reward; on false the window stays open and no event is tracked.
    if (!_module->TryApplyRewards(claimed)) return;
    // The display isn't awaited, so the window closes without waiting for it, unlike in
    // CheckAndClose.
    if (_rewards)
        _rewards->DisplayRewards(std::move(claimed), DestroyCancellationToken(), false, false).Forget();
    if (_analytics) _analytics->TrackEvent("collect_offline_radar", {}, AnalyticsNetworkType::Firebase);
    Close();
}

engine::Task<void> OfflineRewardWindow::CheckAndClose() {
    // A second tap on a close button during the awaited display ends here instead of closing the
    // window early.
    if (_closing) co_return;
    // MultiplyX2 means no ad since the last claim: the pending amount then stays in the module and
    // the window just closes.
    if (!_module || !_module->RewardAvailable() ||
        _module->CurrentAdType() == OfflineRewardAdType::MultiplyX2) {
        Close();
        co_return;
    }
    // The ads' multiplied reward is never left behind by closing.
    _closing = true;
    std::vector<AppliedRewardData> claimed;
    // The claim stands first in the condition, so it is granted even when there is no helper to
    // display it.
    if (_module->TryApplyRewards(claimed) && _rewards)
        co_await _rewards->DisplayRewards(std::move(claimed), DestroyCancellationToken(), false, false);
    _closing = false;
    Close();
}

void OfflineRewardWindow::Close() {
    GetObject().SetActive(false);
}

engine::Task<void> OfflineRewardWindow::TryMultiply() {
    if (_watchingAd || !_module || !_advertisement || !_module->RewardAvailable()) co_return;
    std::string placement;
    switch (_module->CurrentAdType()) {
        case OfflineRewardAdType::MultiplyX2:
            placement = "OfflineRewardAd";
            break;
        case OfflineRewardAdType::MultiplyX3:
            placement = "OfflineRewardAd_2";
            break;
        default:
            co_return;
    }
    _watchingAd = true;
    // The window may be destroyed while the ad plays. After the wait it is reached only through
    // this reference, and the module through a local copy, so a watched ad still counts without
    // the window.
    const engine::Ref<OfflineRewardWindow> self(this);
    OfflineRewardModule* module = _module;
    const bool watched = co_await _advertisement->ShowAD(placement, false);
    // Cleared before the result is tested, so an ad that wasn't watched to the end doesn't block
    // the next try.
    if (OfflineRewardWindow* live = self.Get()) live->_watchingAd = false;
    if (!watched) co_return;
    // The step is read again: the ad may have taken long.
    switch (module->CurrentAdType()) {
        case OfflineRewardAdType::MultiplyX2:
            module->MultipltyRewards(2.0f);
            break;
        case OfflineRewardAdType::MultiplyX3:
            // Applies to the amount that the first ad already doubled: 100 becomes 200, then 200 *
            // 1.5 = 300, the x3 shown on the button.
            module->MultipltyRewards(1.5f);
            break;
        default:
            break;
    }
}

}  // namespace game
