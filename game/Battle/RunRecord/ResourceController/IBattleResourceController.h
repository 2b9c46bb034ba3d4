#pragma once

#include <span>
#include <string_view>

namespace game {

class GameResourceBase;
class ResourceRewardData;
class RewardWrapper;

// The one intake of what a run gains: it keeps the run's totals in the run record, tracks the dropped
// amounts still lying on the ground and decides when the wallet is credited. One per run.
class IBattleResourceController {
public:
    virtual ~IBattleResourceController() = default;

    virtual void Add(const ResourceRewardData& reward, std::string_view source) = 0;
    // isAlreadyScaled: the count has had the resource scaling applied and is recorded as it is.
    virtual void Add(const GameResourceBase& resource, float count, std::string_view source, bool sendEvent,
                     bool isAlreadyScaled) = 0;
    virtual void Add(std::span<const RewardWrapper> rewardWrappers, std::string_view source) = 0;
    virtual void AddUncollectedDrop(const GameResourceBase& res, float count) = 0;
    // Credits what still lies on the ground and forgets it.
    virtual void CollectDrops() = 0;
    virtual void OnDropCollected(const GameResourceBase& res, float count) = 0;
    // The count collected in this run; 0 when none.
    virtual float GetResourceCount(const GameResourceBase& res) const = 0;
};

}  // namespace game
