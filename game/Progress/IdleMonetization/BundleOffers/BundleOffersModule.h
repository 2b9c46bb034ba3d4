#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Economy/Locks/IBundleOfferHistory.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersState.h"
#include "game/Progress/IdleMonetization/BundleOffers/IBundleOffersProvider.h"
#include "game/Utils/Event.h"

namespace game {

class AdaptiveBundleOfferBase;
class BundleOfferBase;
class GlobalBundleOffersConfig;
class IDefinitionsProvider;
class ILocksResolver;
class ITimeProvider;
class RewardsApplier;
class SegmentedBundleOffer;
class TwoStepBundleOffer;
struct RewardsClaimedEvent;

// The bundle offers of GlobalBundleOffersConfig: which may show, the display time that starts when an
// offer's window first opens, the end of an offer when its time is up, a remove condition holds or it
// is bought, exclusive groups, the cap on running adaptive offers, the rewards of plain, segmented and
// two-step offers, and per-offer overrides of the product id and rewards. The chain links are their own
// module's. Main thread only.
class BundleOffersModule final : public MetaModuleBase<BundleOffersState>,
                                 public IBundleOffersProvider,
                                 public IShopPurchaseHandler,
                                 public ITickableWrapper,
                                 public IBundleOfferHistory {
public:
    using Interfaces = engine::TypeList<IModule, IBundleOffersProvider, IShopPurchaseHandler,
                                        ITickableWrapper, IBundleOfferHistory>;
    using Dependencies =
        engine::TypeList<LazyState<BundleOffersState>&, ITimeProvider&, ILocksResolver&,
                         IDefinitionsProvider&, RewardsApplier&, engine::IPublisher<RewardsClaimedEvent>*>;

    static constexpr std::string_view RewardSourceName = "BundleOffers";

    BundleOffersModule(LazyState<BundleOffersState>& state, ITimeProvider& timeProvider,
                       ILocksResolver& locks, IDefinitionsProvider& definitions,
                       RewardsApplier& rewardsApplier,
                       engine::IPublisher<RewardsClaimedEvent>* rewardsClaimed);

    // IBundleOffersProvider
    std::int32_t Priority() const override { return 0; }
    Event<const BundleOfferBase&>& OnBundleRemoved() override { return _onBundleRemoved; }
    const std::vector<const BundleOfferBase*>& GetActiveBundleOffers(
        bool includeAlreadyShownBundles) override;
    bool HasBundleOffersToShow() override;
    bool TryGetTimeLeft(const BundleOfferBase& offer, engine::TimeSpan& timeLeft) override;
    bool CanShow(const BundleOfferBase& offer, bool includeAlreadyShownBundles) override;
    void MarkBundleOfferSeen(const BundleOfferBase& offer) override;

    // IBundleOfferHistory: the offer is started.
    bool IsShown(std::string_view offerId) const override;

    // Removes the offers whose remove condition holds, ends those whose time is up.
    void Tick() override;
    ShopPurchaseResult Handle(const IShopData& data) override;

    bool IsShown(const BundleOfferBase& offer) const;
    bool IsRemoved(const BundleOfferBase& offer) const;
    bool WasShownDuringThisSession(const BundleOfferBase& offer) const;
    bool IsInProgress(const BundleOfferBase& offer);
    bool IsReadyToShow(const BundleOfferBase& offer) const;
    bool StopFromDisplaying(const BundleOfferBase& offer);

    // The next segment of a bought segmented offer or the due step of a two-step offer, granted; empty
    // when nothing is due.
    std::vector<AppliedRewardData> ProcessMultiStepBundleOffer(const BundleOfferBase& offer);
    bool IsSegmentedBundleBought(const BundleOfferBase& offer,
                                 const SegmentedBundleClaimData*& claimData) const;
    bool CanClaimBundleSegment(const BundleOfferBase& offer) const;
    bool IsTwoStepOfferBought(const BundleOfferBase& offer) const;

    // The override's items (one unit each at its grade) or the offer's own rewards; none for an offer
    // without any.
    std::optional<std::vector<ResourceRewardData>> GetRewardsForBundle(const BundleOfferBase& offer);
    void AddBundleOverride(const BundleOfferBase& offer, BundleOfferOverrideData data);
    const std::string& GetInAppId(const BundleOfferBase& offer) const;
    bool TryGetShopData(std::string_view productId, const BundleOfferBase*& offer);

    // For the adaptive offers' listeners.
    std::int32_t GetActiveAdaptiveBundleOffersCount();
    bool IsCooldownComplete(const AdaptiveBundleOfferBase& offer);
    void AddReadyToShowAdaptiveBundle(const std::string& id) { _adaptiveReadyToShow.insert(id); }
    void RemoveShowedDuringThisSession(const std::string& id) { _showedDuringThisSession.erase(id); }
    Event<const BundleOfferBase&>& OnAdaptiveBundleShowed() { return _onAdaptiveBundleShowed; }

    // The offers still listed, in their order.
    const std::vector<const BundleOfferBase*>& Offers() const { return _bundleOffers; }

private:
    bool ConditionsUnlocked(const BundleOfferBase& offer);
    bool AnyRemoveConditionUnlocked(const BundleOfferBase& offer);
    std::int32_t CountStartedAdaptive();
    void RemoveBundle(const BundleOfferBase& offer);
    std::vector<AppliedRewardData> ProcessBundleOffer(const BundleOfferBase& offer);
    std::optional<std::vector<RewardWrapper>> ReceiveBundleSegment(const SegmentedBundleOffer& offer);
    std::vector<RewardWrapper> ReceiveTwoStepBundle(const TwoStepBundleOffer& offer);
    void PublishClaimed(std::vector<ResourceRewardData> entries);

    ITimeProvider& _timeProvider;
    ILocksResolver& _locks;
    IDefinitionsProvider& _definitions;
    RewardsApplier& _rewardsApplier;
    engine::IPublisher<RewardsClaimedEvent>* _rewardsClaimed;
    const GlobalBundleOffersConfig* _config = nullptr;
    std::vector<const BundleOfferBase*> _bundleOffers;
    std::set<std::string, std::less<>> _showedDuringThisSession;
    std::vector<const BundleOfferBase*> _bundlesToRemove;
    std::vector<const BundleOfferBase*> _activeBundles;
    std::set<std::string, std::less<>> _adaptiveReadyToShow;
    std::map<std::string, std::string, std::less<>> _activeOfferGroups;
    // The ids of the adaptive offer definitions, whatever the list holds.
    std::set<std::string, std::less<>> _adaptiveIds;
    Event<const BundleOfferBase&> _onBundleRemoved;
    Event<const BundleOfferBase&> _onAdaptiveBundleShowed;
};

}  // namespace game
