#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Progress/IdleMetaChests/ChestState.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChest.h"
#include "game/Utils/Event.h"

namespace game {

class AdvertisementManager;
class ChestResourceData;
class ChestSpeedUpModule;
class IAnalyticsProvider;
class IdleChestsModule;
class IdleSubscriptionsModule;
class ILevelPassStatistic;
class INoAdsProvider;
class ITimeProvider;
class LootBoxModule;
class RewardWindowHelper;
class UiWindowsManager;
struct ChestSpeedUpAvailableEvent;

// The window of a queued chest still counting down: the chest, how many parts it holds, opening it now
// for the currency, and the two speed-ups (free hours first, then the ad speed-up a battle earned). It
// closes by itself when the chest's time is up.
class OpenChestWindow : public engine::Component,
                        public IUiWindow<OpenChestWindow>,
                        public engine::Injectable<OpenChestWindow>,
                        public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "OpenChestWindow";
    static constexpr std::string_view AdPlacement = "ChestSpeedUp";
    static constexpr std::string_view SpeedUpEvent = "ChestSpeedUp";
    static constexpr std::string_view SpeedyPassSource = "speed_up_chest";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<IdleMetaChest> _chest;
    engine::Ref<engine::Button> _openNowButton;
    engine::Ref<engine::SceneObject> _commonTitle;
    engine::Ref<engine::SceneObject> _commonBox;
    engine::Ref<engine::SceneObject> _superTitle;
    engine::Ref<engine::SceneObject> _superBox;
    engine::Ref<engine::SceneObject> _megaTitle;
    engine::Ref<engine::SceneObject> _megaBox;
    engine::Ref<engine::Text> _partsCountText;
    engine::Ref<engine::Text> _freeHoursCountText;
    std::vector<engine::Ref<engine::Text>> _hoursSpeedUp;
    engine::Ref<engine::Button> _adSpeedUpButton;
    engine::Ref<engine::Button> _freeHoursSpeedUpButton;

    void Inject(IdleChestsModule* chests = nullptr, ChestSpeedUpModule* speedUps = nullptr,
                LootBoxModule* lootBoxes = nullptr, UiWindowsManager* windows = nullptr,
                AdvertisementManager* advertisement = nullptr, IAnalyticsProvider* analytics = nullptr,
                ILevelPassStatistic* levels = nullptr, INoAdsProvider* noAds = nullptr,
                IdleSubscriptionsModule* subscriptions = nullptr, RewardWindowHelper* rewards = nullptr,
                ITimeProvider* time = nullptr, ILocalizationManager* localization = nullptr,
                engine::ISubscriber<ChestSpeedUpAvailableEvent>* speedUpAvailable = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged&) override { RefreshSpeedUpTexts(); }

    // Shows this queued chest: its look by type, the parts its loot box drops, the speed-ups.
    void Initialize(const ChestState& chestState, const ChestResourceData& chestData);
    // Opens the chest now for its price; without enough currency the gem replenish window opens.
    void OpenNow();
    // One speed-up: free hours first (when not by ad), otherwise a rewarded ad.
    engine::Task<void> SpeedUp(bool byAd);
    void Close();

    const std::optional<ChestState>& Chest() const { return _chestState; }
    // The parts count text of a drop range: "x3", or "x2-4".
    static std::string PartsCountText(std::int32_t from, std::int32_t to);

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_chest", _chest);
        v("_openNowButton", _openNowButton);
        v("_commonTitle", _commonTitle);
        v("_commonBox", _commonBox);
        v("_superTitle", _superTitle);
        v("_superBox", _superBox);
        v("_megaTitle", _megaTitle);
        v("_megaBox", _megaBox);
        v("_partsCountText", _partsCountText);
        v("_freeHoursCountText", _freeHoursCountText);
        v("_hoursSpeedUp", _hoursSpeedUp);
        v("_adSpeedUpButton", _adSpeedUpButton);
        v("_freeHoursSpeedUpButton", _freeHoursSpeedUpButton);
    }

private:
    void OfferSpeedUps(bool adSpeedUp);
    void RefreshSpeedUpTexts();
    // The queued entry of the chest shown, which the speed-ups move; none once it left the queue.
    ChestState* QueuedEntry();
    // Whole minutes to the opening, truncated, never negative.
    std::int32_t MinutesLeft() const;
    void SendSpeedUpEvent(std::int32_t timeOld, std::int32_t timeNew, std::string_view currency);

    IdleChestsModule* _chests = nullptr;
    ChestSpeedUpModule* _speedUps = nullptr;
    LootBoxModule* _lootBoxes = nullptr;
    UiWindowsManager* _windows = nullptr;
    AdvertisementManager* _advertisement = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    ILevelPassStatistic* _levels = nullptr;
    INoAdsProvider* _noAds = nullptr;
    IdleSubscriptionsModule* _subscriptions = nullptr;
    RewardWindowHelper* _rewards = nullptr;
    ITimeProvider* _time = nullptr;
    ILocalizationManager* _localization = nullptr;
    engine::Subscription _speedUpAvailable;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    std::optional<Event<>::Subscription> _timeUp;
    std::optional<ChestState> _chestState;
    const ChestResourceData* _chestData = nullptr;
    bool _watchingAd = false;
};

}  // namespace game
