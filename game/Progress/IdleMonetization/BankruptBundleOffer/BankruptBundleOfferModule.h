#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferModuleState.h"
#include "game/Progress/IdleMonetization/BundleOffers/IBundleOffersProvider.h"
#include "game/Utils/Event.h"

namespace game {

class BankruptBundleOffer;
class ChapterPassModule;
class GoldenUpgradeModule;
class IDefinitionsProvider;
class IGoldRushSweepPreview;
class ILocksResolver;
class ITimeProvider;
class ResourceScalingModule;
class RewardsApplier;
struct GameResourceCountChanged;

// The bankrupt chain: links offered one at a time when the player spends coins and then lacks the coins
// for a golden stat upgrade. The current link starts then, runs its lifetime from its window's first
// opening, and is bought (the chain moves on, back to link 1 after the last) or runs out (back to link 1).
// A link's figures come from its settings for the player's tier when it started; its reward is the gold
// rush sweep's coins times the link's multiplier. Main thread only.
class BankruptBundleOfferModule final : public MetaModuleBase<BankruptBundleOfferModuleState>,
                                        public IBundleOffersProvider,
                                        public IShopPurchaseHandler,
                                        public ITickableWrapper,
                                        public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IModule, IBundleOffersProvider, IShopPurchaseHandler,
                                        ITickableWrapper, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<LazyState<BankruptBundleOfferModuleState>&, ITimeProvider&, ILocksResolver&,
                         RewardsApplier&, IDefinitionsProvider&, GoldenUpgradeModule*, ChapterPassModule*,
                         IGoldRushSweepPreview*, ResourceScalingModule*,
                         engine::ISubscriber<GameResourceCountChanged>*>;

    static constexpr double TriggerRelevantSeconds = 1;
    static constexpr double PopUpIntervalMinutes = 60;

    // Throws InvalidOperationException when the links' numbers do not run from 1 without gaps.
    BankruptBundleOfferModule(LazyState<BankruptBundleOfferModuleState>& state, ITimeProvider& timeProvider,
                              ILocksResolver& locks, RewardsApplier& rewardsApplier,
                              IDefinitionsProvider& definitions, GoldenUpgradeModule* goldenUpgrade,
                              ChapterPassModule* chapterPass, IGoldRushSweepPreview* sweepPreview,
                              ResourceScalingModule* scaling,
                              engine::ISubscriber<GameResourceCountChanged>* resourceChanged);

    // IBundleOffersProvider
    std::int32_t Priority() const override { return 1; }
    Event<const BundleOfferBase&>& OnBundleRemoved() override { return _onBundleRemoved; }
    const std::vector<const BundleOfferBase*>& GetActiveBundleOffers(
        bool includeAlreadyShownBundles) override;
    bool HasBundleOffersToShow() override;
    bool TryGetTimeLeft(const BundleOfferBase& offer, engine::TimeSpan& timeLeft) override;
    bool CanShow(const BundleOfferBase& offer, bool includeAlreadyShownBundles) override;
    void MarkBundleOfferSeen(const BundleOfferBase& offer) override;

    ShopPurchaseResult Handle(const IShopData& data) override;
    // A running link whose lifetime is over is skipped.
    void Tick() override;
    void Dispose() override { _subscription.reset(); }

    // The current link, or none without links.
    const BankruptBundleOffer* Actual();
    ChainBundleOfferState GetState(const BankruptBundleOffer& link);
    void TryStartBundle();
    bool CanStartBundle(const BankruptBundleOffer& link);
    // At least one golden stat lacks only coins.
    bool TriggerActivated();
    // The coins the link would grant now. Throws InvalidOperationException without a gold rush sweep
    // preview or a coins entry in it, and for a tier the link has no settings for.
    ResourceData GetReward(const BankruptBundleOffer& link);
    engine::TimeSpan GetLifeTimeLeft(const BankruptBundleOffer& link);
    engine::TimeSpan GetCooldownLeft(const BankruptBundleOffer& link);
    // False only while the current link may pop up now.
    bool HiddenOrOnCooldown();
    // A shortfall of coins as the wallet reports it (a negative change of the coins).
    void OnResourceChanged(const GameResourceCountChanged& change);

    // Up to the next multiple of stepPercent % of the value's power of ten.
    static std::int32_t Round(double value, double stepPercent);

    const std::vector<const BankruptBundleOffer*>& Bundles() const { return _bundles; }

private:
    BankruptBundleOfferData& Record(const BankruptBundleOffer& link);
    const BankruptBundleOffer* AsLink(const BundleOfferBase& offer) const;
    bool PopUpDue(const BankruptBundleOfferData& record);
    void StartBundle(const BankruptBundleOffer& link);
    void OnBundleLifetimeFinished(const BankruptBundleOffer& link);

    ITimeProvider& _timeProvider;
    ILocksResolver& _locks;
    RewardsApplier& _rewardsApplier;
    GoldenUpgradeModule* _goldenUpgrade;
    ChapterPassModule* _chapterPass;
    IGoldRushSweepPreview* _sweepPreview;
    ResourceScalingModule* _scaling;
    const GameResourceBase* _coinsResource = nullptr;
    std::vector<const BankruptBundleOffer*> _bundles;
    std::vector<const BundleOfferBase*> _active;
    Event<const BundleOfferBase&> _onBundleRemoved;
    std::optional<engine::Subscription> _subscription;
};

}  // namespace game
