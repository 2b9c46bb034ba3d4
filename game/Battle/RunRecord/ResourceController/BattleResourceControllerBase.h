#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Utils/KeptStorage.h"

namespace game {

class BattleRunData;
struct BattleResourceData;
class GameResourcesModule;
class IDefinitionsProvider;
class IdleLevelDataHolder;
class ResourceScalingModule;
class RewardsApplier;

// What both intakes share: the run's totals, the drops still on the ground, the unique items received.
class BattleResourceControllerBase : public IBattleResourceController {
public:
    BattleResourceControllerBase(ResourceScalingModule& resourceScalingModule,
                                 IDefinitionsProvider& definitionsProvider, BattleRunData& runData,
                                 RewardsApplier& rewardsApplier, IdleLevelDataHolder& idleLevelDataHolder,
                                 GameResourcesModule& gameResourcesModule,
                                 engine::IPublisher<ResourceReceivedInBattleEvent>& getResourcePub,
                                 engine::ISubscriber<UnStackableResourceCountChanged>& itemsChanged);
    ~BattleResourceControllerBase() override;

    void Add(const ResourceRewardData& reward, std::string_view source) override;
    void Add(const GameResourceBase& resource, float count, std::string_view source, bool sendEvent,
             bool isAlreadyScaled) override;
    void Add(std::span<const RewardWrapper> rewardWrappers, std::string_view source) override;
    void AddUncollectedDrop(const GameResourceBase& res, float count) override;
    void CollectDrops() override;
    void OnDropCollected(const GameResourceBase& res, float count) override;
    float GetResourceCount(const GameResourceBase& res) const override;
    void Dispose() { _sub.Dispose(); }

protected:
    // Adds the amount (scaled first unless it already is) to the run's totals and announces it.
    void Record(const GameResourceBase& resource, float count, bool alreadyScaled);
    // Calls `take(resource, count)` for each granted entry of applied rewards that is no unique item: a
    // chest's contents, else the one.
    template <class Take>
    static void ForEachGranted(const std::vector<AppliedRewardData>& applied, Take&& take);
    std::string_view ModeName() const;

    ResourceScalingModule& _resourceScalingModule;
    IDefinitionsProvider& _definitionsProvider;
    BattleResourceData& Data;
    RewardsApplier& _rewardsApplier;
    IdleLevelDataHolder& _idleLevelDataHolder;
    GameResourcesModule& _gameResourcesModule;

private:
    engine::IPublisher<ResourceReceivedInBattleEvent>& _getResourcePub;
    std::vector<std::pair<const GameResourceBase*, float>> _uncollectedDrops;
    // The drops being credited by CollectDrops, kept for their room (the two lists trade storage at each
    // wave end); a CollectDrops made from within another takes a list of its own.
    KeptStorage<std::vector<std::pair<const GameResourceBase*, float>>> _collectingDrops;
    engine::Subscription _sub;
};

template <class Take>
void BattleResourceControllerBase::ForEachGranted(const std::vector<AppliedRewardData>& applied,
                                                  Take&& take) {
    const auto grant = [&take](const ResourceData& data) {
        if (data.resource != nullptr && data.inventoryData == nullptr)
            take(data.resource, static_cast<float>(data.count));
    };
    for (const AppliedRewardData& entry : applied) {
        if (entry.IsChest) {
            for (const ResourceData& content : entry.ChestContents) grant(content);
        } else {
            grant(entry.SingleReward);
        }
    }
}

}  // namespace game
