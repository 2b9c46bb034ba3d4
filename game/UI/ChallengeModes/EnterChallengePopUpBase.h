#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/ChallengeModes/ChallengeModeBaseView.h"
#include "game/UI/ChallengeModes/ChallengeRewardsHolder.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"

namespace game {

class AdModesModule;
class AdvertisementManager;
class IChallengeStatisticModule;
class GameResourcesModule;
class InitialResourceController;
class ISubscriptionBuyPopUpOpener;
class UiWindowsManager;

// The entry pop-up of a challenge mode: its picture and title, the tickets (or the ad entries left),
// the sweep preview, and the start and sweep buttons. Starting without a ticket plays an ad for one;
// sweeping needs the speedy pass. The ticket is spent when the run is won, or by the sweep.
class EnterChallengePopUpBase : public ChallengeModeBaseView {
public:
    struct ShowDataBase {
        const IBaseChallengeConfig* ChallengeConfig = nullptr;
    };

    engine::Ref<ChallengeRewardsHolder> _sweepRewards;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<ButtonWithStates> _sweepButton;
    engine::Ref<ButtonWithStates> _startButton;
    engine::Ref<engine::Image> _modeImage;
    engine::Ref<engine::Image> _ticketImage;
    engine::Ref<engine::SceneObject> _adIcon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _countText;
    std::string _cantSweepLocalizationKey;
    engine::Color _disabled{0.6f, 0.6f, 0.6f, 1.0f};
    // The note shown when a sweep cannot run; hidden again by the next refresh.
    engine::Ref<engine::SceneObject> _toast;
    engine::Ref<engine::Text> _toastText;

    void Inject(ChallengeModesModule* modesModule = nullptr,
                ILocalizationManager* localizationManager = nullptr,
                IChallengeStatisticModule* statistics = nullptr, AdModesModule* adModes = nullptr,
                AdvertisementManager* ads = nullptr, GameResourcesModule* resources = nullptr,
                InitialResourceController* initialResources = nullptr,
                ISubscriptionBuyPopUpOpener* subscriptions = nullptr, UiWindowsManager* windows = nullptr);
    void InjectFrom(engine::Container& resolver) override { engine::detail::InjectMethod(*this, resolver); }

    virtual bool HasPlayed() = 0;
    virtual bool ShowRewards() = 0;
    std::int32_t CurrentLvl() const { return _currentLvl; }
    virtual void SetCurrentLvl(std::int32_t value) { _currentLvl = value; }
    virtual void ShowRewardScreen(std::vector<AppliedRewardData> rewards) = 0;
    void Awake() override;
    virtual void SetUp(const IBaseChallengeConfig& config);
    virtual void UpdateReward();
    virtual std::string PopUpText();
    void UpdateButtons() override;
    void OnLanguageChanged(const LocalizationChanged&) override;

    // The first level not passed yet, or the last level; -1 for a mode without numbered levels.
    std::int32_t MaxCurrentLvl() const;
    std::int32_t MaxCompletedLvl() const { return _maxCompletedLvl; }
    // The level a sweep grants: the best completed one (level 1 at least for a mode without numbered
    // levels, whose sweep follows the campaign's progress).
    std::int32_t SweepLevel() const;

    engine::Task<void> OnStartButtonClick();
    engine::Task<void> OnSweepButtonClick();
    engine::ReactiveProperty<bool>& IsShownProperty() { return _isShown; }
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_sweepRewards", _sweepRewards);
        v("_closeButtons", _closeButtons);
        v("_sweepButton", _sweepButton);
        v("_startButton", _startButton);
        v("_modeImage", _modeImage);
        v("_ticketImage", _ticketImage);
        v("_adIcon", _adIcon);
        v("_title", _title);
        v("_countText", _countText);
        v("_cantSweepLocalizationKey", _cantSweepLocalizationKey);
        v("_disabled", _disabled);
        v("_toast", _toast);
        v("_toastText", _toastText);
    }

protected:
    void UpdateSweepButton();
    // With a ticket at once; without one, a watched ad grants one.
    engine::Task<bool> CanEnter();
    engine::Task<bool> WatchAdResult();
    IChallengeStatisticModule* Statistics() const { return _statistics; }
    UiWindowsManager* Windows() const { return _windows; }

    engine::ReactiveProperty<bool> _isShown{false};

private:
    IChallengeStatisticModule* _statistics = nullptr;
    AdModesModule* _adModes = nullptr;
    AdvertisementManager* _ads = nullptr;
    GameResourcesModule* _resources = nullptr;
    InitialResourceController* _initialResources = nullptr;
    ISubscriptionBuyPopUpOpener* _subscriptions = nullptr;
    UiWindowsManager* _windows = nullptr;
    std::int32_t _maxCompletedLvl = 0;
    std::int32_t _currentLvl = 0;
    bool _busy = false;
};

}  // namespace game
