/*
 * Shows the ad roulette, lets the player spin it and displays what was won. Start hooks up the
 * buttons and writes the reward list, and Update refreshes the spin button about once a second.
 * Roll carries a spin through from the optional ad to the applied rewards, with _rolling blocking
 * a second spin meanwhile. The limits come from the module and the rewards from its wheel, so the
 * window itself stores no progress.
 */
#include "game/Meta/AdRoulette/AdRouletteWindow.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Meta/AdRoulette/AdRouletteModule.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void AdRouletteWindow::Inject(engine::Container&, AdRouletteModule* module,
                              ILocalizationManager* localization, IAnalyticsProvider* analytics,
                              AdvertisementManager* ads, ResettableModule* resets) {
    _module = module;
    _localization = localization;
    _analytics = analytics;
    _ads = ads;
    _resets = resets;
}

// Falls back to the given English text when there is no localization manager or the key is
// unknown, so labels are never left blank for that reason.
std::string AdRouletteWindow::Localize(std::string_view key, std::string_view fallback) {
    std::string text;
    if (_localization && _localization->TryLocalize(key, text)) return text;
    return std::string(fallback);
}

void AdRouletteWindow::Start() {
    if (engine::Button* close = _close.Get())
        _closeClick = close->OnClick().AddListener([this] { engine::Destroy(GetObject()); });
    if (engine::Button* roll = _roll.Get())
        _rollClick = roll->OnClick().AddListener([this] {
            // Roll is a coroutine that may wait for an ad, so the click starts it and does not
            // wait for its end.
            if (!_rolling) Roll().Forget();
        });
    if (engine::Text* rewards = _rewardsText.Get(); rewards && _module) {
        std::string list;
        int inLine = 0;
        for (const ResourceRewardData& entry : _module->Config().Roulette.CommonRewardsPool) {
            // Two rewards a line, so that none is split.
            if (!list.empty()) list += inLine % 2 == 0 ? "\n" : "   ";
            // Counts the entries written so far: the second follows the first after spaces, since
            // 1 is odd, and the third starts a new line, since 2 is even.
            ++inLine;
            list += entry.resource ? entry.resource->resourceName + " " + entry.Text() : entry.Text();
        }
        const ResourceRewardData& super = _module->Config().Roulette.SuperReward;
        // A super reward without a resource gets no line, as there is no name to show.
        if (super.resource)
            list += "\n" + Localize("AdRoulette_Super", "Super") + ": " + super.resource->resourceName + " " +
                    super.Text();
        rewards->SetText(list);
    }
    RefreshTexts();
    RefreshButton();
}

void AdRouletteWindow::OnShow() {
    if (_analytics)
        _analytics->TrackEvent("open_mega_roulette", AnalyticsParameters(), AnalyticsNetworkType::Firebase);
}

void AdRouletteWindow::OnDestroy() {
    _closeClick.Dispose();
    _rollClick.Dispose();
}

void AdRouletteWindow::Update() {
    // Unscaled time keeps the countdown moving even when game time is slowed or stopped.
    _timer -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (_timer > 0.0f) return;
    _timer = 1.0f;
    // The repeated refresh moves the countdown on and lets the button open again after the daily
    // reset without any message.
    RefreshButton();
}

void AdRouletteWindow::RefreshTexts() {
    if (!_module) return;
    AdRoulette& roulette = _module->Roulette();
    const std::int32_t guarantee = roulette.Config.Guarantee;
    const std::int32_t till = roulette.TillGuarantee();
    if (engine::Text* text = _guaranteeText.Get()) {
        std::string format = Localize(_guaranteeKey, "Super reward in {0} spins at the latest");
        const auto at = format.find("{0}");
        // Replaces only the first placeholder; a translation without one is shown as it is.
        if (at != std::string::npos) format.replace(at, 3, std::to_string(till));
        text->SetText(format);
    }
    if (engine::Text* spins = _spinsText.Get())
        spins->SetText(std::to_string(guarantee - till) + "/" + std::to_string(guarantee));
}

void AdRouletteWindow::RefreshButton() {
    if (!_module) return;
    engine::Button* roll = _roll.Get();
    engine::Text* label = _rollText.Get();
    const bool free = _module->CanClaimForFree();
    // The module's ad check is also true while free spins remain, so free has to be ruled out
    // first for the label to offer the right kind of spin.
    const bool ad = !free && _module->CanClaimForAd();
    // The button is locked during a spin, while the dot below depends only on whether a spin is
    // left.
    if (roll) roll->SetInteractable((free || ad) && !_rolling);
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(free || ad);
    if (!label) return;
    if (free) {
        label->SetText(Localize("AdRoulette_Spin", "Spin"));
    } else if (ad) {
        std::int32_t remaining = 0;
        std::int32_t total = 0;
        _module->GetAdRollsCount(remaining, total);
        label->SetText(Localize("AdRoulette_SpinForAd", "Spin for an ad") + " (" + std::to_string(remaining) +
                       "/" + std::to_string(total) + ")");
    } else {
        // Without the reset module the time left is shown as zero.
        const engine::TimeSpan left = _resets ? _resets->GetTimeUntilReset(*_module) : engine::TimeSpan::Zero;
        label->SetText(FormatExtensions::PrettifyShort(left, true, false));
    }
}

// Performs one spin. It ends without effect when a spin is already running, when no spin is left
// today or when the ad was not watched to the end. A free spin goes straight to the wheel.
engine::Task<void> AdRouletteWindow::Roll() {
    if (!_module || _rolling) co_return;
    const bool free = _module->CanClaimForFree();
    if (!free && !_module->CanClaimForAd()) co_return;
    // Set before the wait for the ad, so that clicks and button refreshes during it see a spin in
    // progress.
    _rolling = true;
    RefreshButton();
    AdRoulette& roulette = _module->Roulette();
    if (!free) {
        bool watched = false;
        // Without an ads manager watched stays false, so an ad spin is given up like one whose ad
        // was not completed.
        if (_ads) watched = co_await _ads->ShowAD(std::string(AdPlacement), false);
        if (!watched) {
            // This early exit must release the flag too, or the button would stay locked for as
            // long as the window lives.
            _rolling = false;
            RefreshButton();
            co_return;
        }
        // The wheel accepts an ad spin only with this mark, so it has to be set before the roll.
        roulette.SetWatchedAd(true);
    }
    const RouletteRollResult result = roulette.GetRollResult(1);
    const std::vector<AppliedRewardData> applied = roulette.ApplyRollResult(result);
    if (_analytics)
        _analytics->TrackEvent("use_mega_roulette", AnalyticsParameters(), AnalyticsNetworkType::Firebase);
    if (engine::Text* text = _resultText.Get()) {
        std::string shown;
        // Lists the rewards as they were applied, not as they were rolled, with a comma before
        // each entry except the first.
        for (const AppliedRewardData& reward : applied)
            for (const ResourceRewardData& entry : reward.ToResourceRewardData())
                shown += (shown.empty() ? "" : ", ") +
                         (entry.resource ? entry.resource->resourceName : std::string()) + " " + entry.Text();
        text->SetText(shown);
    }
    // Cleared before RefreshButton, which would otherwise keep the button locked.
    _rolling = false;
    RefreshTexts();
    RefreshButton();
}

}  // namespace game
