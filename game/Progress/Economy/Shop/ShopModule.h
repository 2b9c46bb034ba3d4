#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Shop/ShopEvents.h"
#include "game/Progress/Economy/Shop/ShopModuleState.h"
#include "game/Progress/Economy/Shop/ShopSection.h"

namespace game {

class GameResourcesModule;
class IAnalyticsUniqueEventsSender;
class IByAd;
class IDefinitionsProvider;
class IFree;
class ILimitedShopData;
class IShopData;
class IShopPurchaseHandler;
class IShopSaves;
class ITimeProvider;
class RewardsApplier;

// Processes every purchase of a shop item: takes the payment by the item's kind, enforces the daily,
// weekly and monthly limits, lets the purchase handlers grant their own items and otherwise grants the
// item's rewards, counts the purchase, announces it and starts a save. Real-money items come here only
// after the store reported success. Main thread only.
class ShopModule final : public MetaModuleBase<ShopModuleState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies =
        engine::TypeList<LazyState<ShopModuleState>&, GameResourcesModule&, ITimeProvider&,
                         IDefinitionsProvider&, engine::IPublisher<OpenShopItemByKeyEvent>&,
                         engine::IPublisher<ItemPurchasedEvent>&, RewardsApplier&,
                         engine::IPublisher<RewardsClaimedEvent>&, IShopSaves&,
                         std::vector<IShopPurchaseHandler*>, std::vector<IAnalyticsUniqueEventsSender*>>;

    ShopModule(LazyState<ShopModuleState>& state, GameResourcesModule& gameResources,
               ITimeProvider& timeProvider, IDefinitionsProvider& definitions,
               engine::IPublisher<OpenShopItemByKeyEvent>& openShopItemByKey,
               engine::IPublisher<ItemPurchasedEvent>& itemPurchased, RewardsApplier& rewardsApplier,
               engine::IPublisher<RewardsClaimedEvent>& rewardsClaimed, IShopSaves& saves,
               std::vector<IShopPurchaseHandler*> purchaseHandlers,
               std::vector<IAnalyticsUniqueEventsSender*> uniqueEventsSenders);

    // True and the applied rewards (none when the item had none) when the purchase went through; false
    // and none otherwise. A refused purchase takes no in-game payment. Throws ArgumentOutOfRangeException
    // for an item of no payment kind (the composite cells, whose parts are processed instead).
    bool Process(const IShopData& data, std::optional<std::vector<AppliedRewardData>>& claimedRewards);

    std::int32_t PurchaseCount(const IShopData& item);
    std::int32_t GetBoughtCount(std::string_view id);
    bool IsBought(std::string_view id, std::int32_t count) { return GetBoughtCount(id) >= count; }
    std::int32_t AdWatchCount(const IShopData& item);
    // The item's daily limit while it has no entry.
    std::int32_t AdRemainedCount(const IByAd& item);
    // Available until the first claim of the day, then while claims stay under the daily limit.
    bool IsFreeAvailable(const IFree& item);
    std::int32_t GetFreeReceivedCount(const IShopData& item);
    std::int32_t GetRemainingLimit(const ILimitedShopData& item);
    std::int32_t GetRealPurchaseCount();
    std::int32_t GetAdPurchaseCount();
    bool AnyRealPurchase() { return State().anyRealPurchase; }

    // The shop sections seen in this session; not saved.
    bool ShopSectionSeen(ShopSection section) const;
    void SetShopSectionSeen(ShopSection section) { _sectionsSeen.push_back(section); }
    void ResetShopSectionSeen() { _sectionsSeen.clear(); }

    // The daily reset: the ad limits again, the free claims cleared, the period check.
    void Reset() override;

private:
    // Checks and takes the payment; false when refused.
    bool TryPay(const IShopData& data);
    // Counts a purchase of a limited item in its period; false when the period's limit is reached.
    bool PassLimit(const IShopData& data);
    ShopModuleState::Counts& PeriodCounts(const ILimitedShopData& item);
    std::optional<std::vector<AppliedRewardData>> ClaimRewards(const IShopData& data);
    void CheckPeriods();

    GameResourcesModule& _gameResources;
    ITimeProvider& _timeProvider;
    IDefinitionsProvider& _definitions;
    engine::IPublisher<OpenShopItemByKeyEvent>& _openShopItemByKey;
    engine::IPublisher<ItemPurchasedEvent>& _itemPurchased;
    RewardsApplier& _rewardsApplier;
    engine::IPublisher<RewardsClaimedEvent>& _rewardsClaimed;
    IShopSaves& _saves;
    std::vector<IShopPurchaseHandler*> _purchaseHandlers;
    std::vector<ShopSection> _sectionsSeen;
};

}  // namespace game
