#pragma once

#include "engine/di/TypeList.h"
#include "game/Battle/RunRecord/ResourceController/BattleResourceControllerBase.h"

namespace game {

// The intake of the challenge modes: it only records during the run; a successful finish credits it all.
class DelayedBattleResourceController final : public BattleResourceControllerBase {
public:
    using Dependencies = engine::TypeList<ResourceScalingModule&, IDefinitionsProvider&, BattleRunData&,
                                          RewardsApplier&, IdleLevelDataHolder&, GameResourcesModule&,
                                          engine::IPublisher<ResourceReceivedInBattleEvent>&,
                                          engine::ISubscriber<UnStackableResourceCountChanged>&>;
    using BattleResourceControllerBase::Add;
    using BattleResourceControllerBase::BattleResourceControllerBase;

    void Add(const ResourceRewardData& reward, std::string_view source) override;
    // Credits the totals and the held chests; once, after a successful finish.
    void ApplyCollectedResources();
};

}  // namespace game
