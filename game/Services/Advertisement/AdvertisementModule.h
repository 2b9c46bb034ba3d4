#pragma once

#include "engine/async/Task.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Advertisement/INoAdsBuyWindowHistory.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Services/Advertisement/AdvertisementModuleState.h"

namespace game {

class AdvertisementsNoAdsConfig;
class INoAdsProvider;
class ISubscriptionBuyPopUpOpener;
class UiWindowsManager;

// Paces the no-ads offer: it comes before the first rewarded ad of each day, and again after
// AdsCount tracked attempts (a failed one counting FailedAdWatchStep).
class AdvertisementModule final : public MetaModuleBase<AdvertisementModuleState>,
                                  public IDailyResettable,
                                  public INoAdsBuyWindowHistory {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, INoAdsBuyWindowHistory>;
    using Dependencies =
        engine::TypeList<LazyState<AdvertisementModuleState>&, const AdvertisementsNoAdsConfig&,
                         INoAdsProvider&, ISubscriptionBuyPopUpOpener&>;

    // Throws ArgumentException for a configuration with a negative field.
    AdvertisementModule(LazyState<AdvertisementModuleState>& state, const AdvertisementsNoAdsConfig& config,
                        INoAdsProvider& noAdsProvider, ISubscriptionBuyPopUpOpener& idleSubscriptionsModule);

    bool ShowNoAdsBuyPopUp();
    bool HasEverShownNoAdsBuyWindow() override { return State().HasEverShownNoAdsBuyWindow; }
    void TrackAdWatch(bool success);
    // Shows the offer, when due and no subscription is active, and completes a frame after it closed.
    engine::Task<void> TryShowNoAdsBuyPopUp(UiWindowsManager& uiWindowsManager);
    void Reset() override;

private:
    const AdvertisementsNoAdsConfig& _advertisementsNoAdsConfig;
    INoAdsProvider& _noAdsProvider;
    ISubscriptionBuyPopUpOpener& _idleSubscriptionsModule;
};

}  // namespace game
