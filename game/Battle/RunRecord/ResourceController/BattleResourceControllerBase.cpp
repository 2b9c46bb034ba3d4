/*
 * Keeps the books of what a run gains. Rewards and resources given through the Add overloads end
 * in Record, which scales them if needed, adds them to the shared run data and publishes the gain.
 * Drops on the ground are counted separately until they are picked up or CollectDrops passes the
 * rest to Add. Unique items arrive by another path, a subscription to item count changes. Nothing
 * here credits the wallet; derived classes do that by overriding Add or in a step of their own.
 */
#include "game/Battle/RunRecord/ResourceController/BattleResourceControllerBase.h"

#include <algorithm>

#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

namespace {
// Finds the entry by the resource's address, or appends one at 0, which keeps the order of first
// use. The reference holds only until the list next grows, so use it at once.
float& EntryOf(std::vector<std::pair<const GameResourceBase*, float>>& entries, const GameResourceBase& res) {
    for (auto& [key, value] : entries) {
        if (key == &res) return value;
    }
    return entries.emplace_back(&res, 0.0f).second;
}
}  // namespace

BattleResourceControllerBase::BattleResourceControllerBase(
    ResourceScalingModule& resourceScalingModule, IDefinitionsProvider& definitionsProvider,
    BattleRunData& runData, RewardsApplier& rewardsApplier, IdleLevelDataHolder& idleLevelDataHolder,
    GameResourcesModule& gameResourcesModule,
    engine::IPublisher<ResourceReceivedInBattleEvent>& getResourcePub,
    engine::ISubscriber<UnStackableResourceCountChanged>& itemsChanged)
    : _resourceScalingModule(resourceScalingModule),
      _definitionsProvider(definitionsProvider),
      Data(runData.BattleResourceData),
      _rewardsApplier(rewardsApplier),
      _idleLevelDataHolder(idleLevelDataHolder),
      _gameResourcesModule(gameResourcesModule),
      _getResourcePub(getResourcePub) {
    _sub = itemsChanged.Subscribe([this](const UnStackableResourceCountChanged& e) {
        // Losses and unchanged counts arrive here too; a gain has a difference of at least 1.
        if (e.Diff < 1 || e.Data == nullptr || e.Data->ItemData == nullptr) return;
        const auto& definition = _definitionsProvider.Get<GameResourceBase>(e.Data->ItemData->DefId());
        Data.CollectedItems.emplace_back(&definition, e.Data->Guid.ToString());
    });
}

BattleResourceControllerBase::~BattleResourceControllerBase() {
    // The subscribed callback captures this object, so it must be released before the members go.
    Dispose();
}

std::string_view BattleResourceControllerBase::ModeName() const {
    return engine::EnumName(_idleLevelDataHolder.Mode);
}

void BattleResourceControllerBase::Record(const GameResourceBase& resource, float count, bool alreadyScaled) {
    float amount = count;
    if (!alreadyScaled) {
        // The scaling works in place on a double, hence the detour through a local copy.
        double scaled = amount;
        _resourceScalingModule.ApplyScaling(&resource, scaled, false);
        amount = static_cast<float>(scaled);
    }
    // The total is raised before the event goes out, so a subscriber that calls GetResourceCount
    // already sees the new amount.
    EntryOf(Data.CollectedResources, resource) += amount;
    _getResourcePub.Publish(ResourceReceivedInBattleEvent{amount, &resource, true});
}

void BattleResourceControllerBase::Add(const ResourceRewardData& reward, std::string_view) {
    if (const GameResourceBase* resource = reward.resource.Get())
        Record(*resource, static_cast<float>(reward.resCount), false);
}

void BattleResourceControllerBase::Add(const GameResourceBase& resource, float count, std::string_view, bool,
                                       bool isAlreadyScaled) {
    Record(resource, count, isAlreadyScaled);
}

void BattleResourceControllerBase::Add(std::span<const RewardWrapper> rewardWrappers, std::string_view) {
    for (const RewardWrapper& wrapper : rewardWrappers) {
        if (const GameResourceBase* resource = wrapper.Resource.Get())
            Record(*resource, static_cast<float>(wrapper.Count), false);
    }
}

void BattleResourceControllerBase::AddUncollectedDrop(const GameResourceBase& res, float count) {
    EntryOf(_uncollectedDrops, res) += count;
}

void BattleResourceControllerBase::OnDropCollected(const GameResourceBase& res, float count) {
    // A drop never registered has nothing lying on the ground to take from, and nothing goes below 0.
    for (auto& [key, value] : _uncollectedDrops) {
        if (key == &res) {
            // With 5 on the ground, collecting 7 leaves 0, not -2. The entry itself stays until
            // the next CollectDrops.
            value = std::max(0.0f, value - count);
            return;
        }
    }
}

void BattleResourceControllerBase::CollectDrops() {
    // Taken first: an Add may register further drops, on the emptied list. The kept list trades its room
    // with the drops' list, so that neither takes memory at the next wave.
    const auto held = _collectingDrops.Hold();
    auto& drops = *held;
    // Emptied before the swap, because whatever it held would become the new list of uncollected
    // drops.
    drops.clear();
    drops.swap(_uncollectedDrops);
    const std::string mode(ModeName());
    for (const auto& [res, amount] : drops) {
        // Entries picked up in full stand at 0 and are skipped. Add is virtual, so the derived
        // class decides whether the wallet is credited too; the last argument marks the amount as
        // not yet scaled.
        if (amount > 0) Add(*res, amount, mode, true, false);
    }
    drops.clear();
}

float BattleResourceControllerBase::GetResourceCount(const GameResourceBase& res) const {
    // Counts scaled gains already recorded; drops still on the ground are not included.
    return Data.GetCollected(res);
}

}  // namespace game
