#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionState.h"

namespace game {

class IChampionshipPassModule;
class IPetSkinsDeliveryModule;
class MainChampionshipPassModule;
class RetroactiveDistributionConfig;
class RewardsApplier;
class ShopModule;

// One-time grants that look back at what the player did before they existed: the cosmetics of
// championship levels already claimed, and a cashback for real-money products already bought. Each
// step runs once per saved game, in order, at the first start after sign-in that finds it pending;
// the saved version rises only after a step returns, so a failed step runs again at the next start.
class RetroactiveDistributionModule final : public MetaModuleBase<RetroactiveDistributionState>,
                                            public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IModule, IAfterAuthStartable>;
    using Dependencies =
        engine::TypeList<LazyState<RetroactiveDistributionState>&, MainChampionshipPassModule&,
                         RewardsApplier&, IPetSkinsDeliveryModule*, ShopModule&,
                         const RetroactiveDistributionConfig&>;

    static constexpr const char* Source = "retroactiveDistribution";

    RetroactiveDistributionModule(LazyState<RetroactiveDistributionState>& state,
                                  MainChampionshipPassModule& mainChampionshipPassModule,
                                  RewardsApplier& rewardsApplier,
                                  IPetSkinsDeliveryModule* petSkinsDeliveryModule, ShopModule& shopModule,
                                  const RetroactiveDistributionConfig& config);
    // Over any championship (tests).
    RetroactiveDistributionModule(LazyState<RetroactiveDistributionState>& state,
                                  IChampionshipPassModule& mainChampionshipPassModule,
                                  RewardsApplier& rewardsApplier,
                                  IPetSkinsDeliveryModule* petSkinsDeliveryModule, ShopModule& shopModule,
                                  const RetroactiveDistributionConfig& config);

    // Runs the pending steps.
    void Start() override;
    void DistributeCosmeticsFromChampionship();
    // Without a running skin delivery nothing is granted, and the step still counts as run.
    void GivePetSkinsCashbackForPastPurchases();

private:
    std::array<std::function<void()>, 2> _migrations;
    IChampionshipPassModule& _mainChampionshipPassModule;
    RewardsApplier& _rewardsApplier;
    IPetSkinsDeliveryModule* _petSkinsDeliveryModule;
    ShopModule& _shopModule;
    const RetroactiveDistributionConfig& _config;
    // Products the shop lacks, warned about once each.
    std::set<std::string, std::less<>> _warnedProducts;
};

}  // namespace game
