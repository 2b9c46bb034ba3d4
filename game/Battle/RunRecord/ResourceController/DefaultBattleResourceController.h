#pragma once

#include <vector>

#include "engine/di/TypeList.h"
#include "game/Battle/RunRecord/ResourceController/BattleResourceControllerBase.h"
#include "game/Utils/KeptStorage.h"

namespace game {

// The intake of the modes that give resources at once: the wallet is credited as the run gains.
class DefaultBattleResourceController final : public BattleResourceControllerBase {
public:
    using Dependencies = engine::TypeList<ResourceScalingModule&, IDefinitionsProvider&, BattleRunData&,
                                          RewardsApplier&, IdleLevelDataHolder&, GameResourcesModule&,
                                          engine::IPublisher<ResourceReceivedInBattleEvent>&,
                                          engine::ISubscriber<UnStackableResourceCountChanged>&>;
    using BattleResourceControllerBase::Add;
    using BattleResourceControllerBase::BattleResourceControllerBase;

    void Add(const ResourceRewardData& reward, std::string_view source) override;
    void Add(const GameResourceBase& resource, float count, std::string_view source, bool sendEvent,
             bool isAlreadyScaled) override;
    void Add(std::span<const RewardWrapper> rewardWrappers, std::string_view source) override;

private:
    // What a reward's grant gave, kept for its room: a run pays rewards at every wave end. A grant made
    // while another is being recorded takes a list of its own.
    KeptStorage<std::vector<AppliedRewardData>> _applied;
};

}  // namespace game
