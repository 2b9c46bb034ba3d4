#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IChestFreeTimeProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ICoreTimeSpeedProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IModesAutoRewardProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionsState.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModuleState.h"

namespace engine {
class Container;
}

namespace game {

class IDefinitionsProvider;
class ILocksResolver;
class ISubscriptionPopUpWindows;
class ITimeProvider;
class RewardsApplier;
class ShopModule;
class SubscriptionBase;
class SubscriptionProductBase;

// The player's subscriptions: records a bought subscription product as the shop's purchase handler,
// keeps its due date, accrues one daily reward per day of ownership up to a cap, pays claimed rewards,
// notices expiry and answers the entitlements of other features, always from the state at the moment
// of the question. Main thread only.
class IdleSubscriptionsModule final : public MetaModuleBase<IdleSubscriptionsModuleState>,
                                      public ITickableWrapper,
                                      public IDailyResettable,
                                      public INoAdsProvider,
                                      public IShopPurchaseHandler,
                                      public IChestFreeTimeProvider,
                                      public ICoreTimeSpeedProvider,
                                      public IAdBuffFreeApplier,
                                      public IModesAutoRewardProvider,
                                      public IAutoPlayProvider,
                                      public ISubscriptionBuyPopUpOpener,
                                      public ISubscriptionsState {
public:
    using Interfaces = engine::TypeList<IModule, ITickableWrapper, IDailyResettable, INoAdsProvider,
                                        IShopPurchaseHandler, IChestFreeTimeProvider, ICoreTimeSpeedProvider,
                                        IAdBuffFreeApplier, IModesAutoRewardProvider, IAutoPlayProvider,
                                        ISubscriptionBuyPopUpOpener, ISubscriptionsState>;
    using Dependencies =
        engine::TypeList<LazyState<IdleSubscriptionsModuleState>&, ITimeProvider&, ILocksResolver&,
                         RewardsApplier&, IDefinitionsProvider&, engine::Container&>;

    // Throws InvalidOperationException naming both assets when two definitions share a type.
    IdleSubscriptionsModule(LazyState<IdleSubscriptionsModuleState>& state, ITimeProvider& timeProvider,
                            ILocksResolver& locksResolver, RewardsApplier& rewardsApplier,
                            IDefinitionsProvider& definitions, engine::Container& resolver);

    // Success with the first-purchase rewards granted for a subscription product; failure for any
    // other item.
    ShopPurchaseResult Handle(const IShopData& data) override;
    // Reports expiries with StateChanged; changes nothing saved. Allocates nothing.
    void Tick() override;
    // The daily reset: the daily flags cleared, daily rewards accrued for whole days owned.
    void Reset() override;

    bool TryGetPurchasedSubscription(SubscriptionType type, IdleSubscriptionData& data);
    bool IsSubscriptionActive(SubscriptionType type);
    bool HasPermanentSubscription(SubscriptionType type);
    // Zero for a type never bought or permanent; negative once expired.
    engine::TimeSpan TimeLeft(SubscriptionType type);
    engine::TimeSpan TimeLeft(const IdleSubscriptionData* data) const;
    std::int32_t GetUnclaimedDailyRewardsCount(SubscriptionType type);
    bool CanClaimDailyRewards(SubscriptionType type) { return GetUnclaimedDailyRewardsCount(type) > 0; }
    bool CanClaimAnyDailyRewards();
    bool HasNotCollectedDailyRewards();
    bool IsDailyBonusCollected() { return State().DailyBonusCollected; }
    void DailyBonusCollected();
    // Pays one day's rewards: true with the applied rewards; false, changing nothing, when the type was
    // never bought, has nothing unclaimed or has no definition.
    bool ClaimDailyRewards(SubscriptionType type, std::vector<AppliedRewardData>& rewards);

    bool NoAds() const override;
    bool SpeedyPassActive() const;
    float Speed() const override;
    engine::TimeSpan FreeTime() const override;
    // The speedy pass: sweeps, auto play, ad buffs without ads.
    bool Active() const override { return SpeedyPassActive(); }

    // Opens the buy pop-up of a type through the screens lent to the module; completes at once when no
    // screen is lent, or when the game opens it by itself while the type's pop-up lock is closed. Throws
    // ArgumentOutOfRangeException("type") for a value outside SubscriptionType.
    engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                bool byPlayer) override;
    // The once-a-day automatic pop-up of a speedy or resource pass.
    void TryShowSubscriptionPopUpWindow(SubscriptionType type);
    bool CanShowSubscriptionPopUp(SubscriptionType type);
    bool IsSubscriptionUnlocked(SubscriptionType type);
    bool IsSubscriptionPopUpUnlocked(SubscriptionType type);
    bool WasSubscriptionPopUpShownToday(SubscriptionType type);
    void SetSubscriptionPopUpWindowShown(SubscriptionType type);
    static std::int32_t ClampUnclaimedRewardsCount(std::int32_t count, const SubscriptionBase& config);

    // The definition of a type, or null.
    const SubscriptionBase* FindConfig(SubscriptionType type) const;
    // The screens that show the buy pop-ups; null takes them back (only the screens that were lent).
    void LendPopUpWindows(ISubscriptionPopUpWindows* windows) { _popUpWindows = windows; }
    void ReturnPopUpWindows(ISubscriptionPopUpWindows* windows) {
        if (_popUpWindows == windows) _popUpWindows = nullptr;
    }

    static constexpr std::string_view FirstPurchaseSource = "Subscriptions";

private:
    const SubscriptionBase& Config(SubscriptionType type) const;
    bool IsActive(const IdleSubscriptionData* data) const;
    const IdleSubscriptionData* Find(SubscriptionType type) const;
    void TrySaveSubscription(const SubscriptionProductBase& product);
    std::vector<AppliedRewardData> TryGiveFirstBuyRewards(const SubscriptionProductBase& product);

    ITimeProvider& _timeProvider;
    ILocksResolver& _locksResolver;
    RewardsApplier& _rewardsApplier;
    engine::Container& _resolver;
    std::map<SubscriptionType, const SubscriptionBase*> _configs;
    // By type value: active at the last tick, and active at this one.
    std::array<bool, 6> _activeSubscriptionLastFrame{};
    std::array<bool, 6> _tempActive{};
    ISubscriptionPopUpWindows* _popUpWindows = nullptr;
};

}  // namespace game
