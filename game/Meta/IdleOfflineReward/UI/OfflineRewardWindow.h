#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModuleState.h"
#include "game/Utils/Event.h"

namespace game {

class AdvertisementManager;
class IAnalyticsProvider;
class ILocalizationManager;
class OfflineRewardConfig;
class OfflineRewardModule;
class RewardWindowHelper;

// The radar window: the time accrued against the cap, the radar level, the pending amount of every
// reward row, the claim with its multiplier and the rewarded ads that multiply by 2 and then by 1.5
// (the first freezes accrual). Closing it after an ad claims what the ads multiplied.
class OfflineRewardWindow : public engine::Component,
                            public IUiWindow<OfflineRewardWindow>,
                            public engine::Injectable<OfflineRewardWindow> {
public:
    static constexpr std::string_view TypeName = "OfflineRewardWindow";
    static constexpr std::string_view HoursLocalizationKey = "H";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Text> _claimText;
    engine::Ref<engine::Text> _currentMultiplierText;
    engine::Ref<engine::Text> _nextMultiplierText;
    engine::Ref<engine::Text> _limitTimeText;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _currentRadarLevelText;
    engine::Ref<engine::Text> _waveToNextLevelText;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::SceneObject> _inactiveBar;
    engine::Ref<engine::Button> _adButton;
    engine::Ref<engine::Text> _adButtonText;
    // One per reward row of the configuration, in its order: the pending amount.
    std::vector<engine::Ref<engine::Text>> _rewardCountTexts;

    void Inject(OfflineRewardModule* module = nullptr, const OfflineRewardConfig* config = nullptr,
                AdvertisementManager* advertisement = nullptr, IAnalyticsProvider* analytics = nullptr,
                RewardWindowHelper* rewards = nullptr, ILocalizationManager* localization = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnShow() override;

    // Claims everything pending and shows it; nothing when nothing is pending.
    void Collect();
    // Any close button: after an ad, what is pending is claimed (and shown) before the window closes.
    engine::Task<void> CheckAndClose();
    void Close();
    void UpdateButton();
    void UpdateTimeAndProgress();
    // The next rewarded ad of the ad step: x2, then x1.5 (shown as x3).
    engine::Task<void> TryMultiply();

    // "x{0}" for a multiplier.
    static std::string MultiplierText(int multiplier);

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_claimButton", _claimButton);
        v("_claimText", _claimText);
        v("_currentMultiplierText", _currentMultiplierText);
        v("_nextMultiplierText", _nextMultiplierText);
        v("_limitTimeText", _limitTimeText);
        v("_timeText", _timeText);
        v("_currentRadarLevelText", _currentRadarLevelText);
        v("_waveToNextLevelText", _waveToNextLevelText);
        v("_progressImage", _progressImage);
        v("_inactiveBar", _inactiveBar);
        v("_adButton", _adButton);
        v("_adButtonText", _adButtonText);
        v("_rewardCountTexts", _rewardCountTexts);
    }

private:
    std::string Localize(std::string_view key, std::string_view fallback) const;
    void UpdateTexts();
    void UpdateRewardCounts();

    OfflineRewardModule* _module = nullptr;
    const OfflineRewardConfig* _config = nullptr;
    AdvertisementManager* _advertisement = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    RewardWindowHelper* _rewards = nullptr;
    ILocalizationManager* _localization = nullptr;
    std::optional<Event<>::Subscription> _stateChanged;
    bool _watchingAd = false;
    bool _closing = false;
};

}  // namespace game
