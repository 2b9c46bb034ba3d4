#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventRouletteConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventRouletteState.h"
#include "game/Meta/Roulette/RouletteBase.h"
#include "game/Meta/Roulette/RouletteRollReward.h"

namespace game {

class CollectablesModule;
class GameResourcesModule;

// A spin that won the next piece of the event's collectable set.
class LimitedEventRouletteRollReward final : public RouletteRollReward {
public:
    explicit LimitedEventRouletteRollReward(const CollectableSetConfig& set) : CollectableReward(&set) {}

    const CollectableSetConfig* CollectableReward = nullptr;

    // The set's id when present, else the base text.
    std::string ToString() const override;
};

// Operations on a roll result's collectable rewards.
class RouletteRollResultExtension {
public:
    static void Add(RouletteRollResult& result, const CollectableSetConfig& collectableSet,
                    std::int32_t index);
    // The set of the first collectable reward; null without one.
    static const CollectableSetConfig* GetCollectableSet(const RouletteRollResult& result);
    static std::int32_t GetCollectablesCount(const RouletteRollResult& result);
};

// The roulette of a limited event, paid with the event's roll resource: its super reward is the next
// piece of the event's collectable set, drawn only while the set misses more pieces than the roll has
// drawn. The guarantee is FirstGuarantee until the event's first piece, LastGuarantee while one piece is
// missing, the configured Guarantee in between. The pieces a roll draws count toward GuaranteeCount when
// the roll is applied, not when it is only drawn.
class LimitedEventRoulette final
    : public RouletteBase<LimitedEventRouletteConfig, LimitedEventRouletteState> {
public:
    static constexpr std::string_view RouletteId = "LimitedEventRoulette";

    LimitedEventRoulette(const LimitedEventRouletteConfig& config, LimitedEventRouletteState& state,
                         engine::IPublisher<RouletteRollEvent>& rollPublisher,
                         engine::IPublisher<FixedRewardCollectedEvent>& fixedRewardPublisher,
                         RewardsApplier& rewards, engine::RandomGenerator& random,
                         CollectablesModule& collectables, GameResourcesModule& wallet,
                         std::string collectionId, std::string eventId);

    std::string Id() const override { return std::string(RouletteId); }
    RewardWrapper GetActualReward(const RewardByPoint& rewardByPoint) const override;
    const GameResourceBase* RollResource() const { return Config.RollResource.TryGet(); }
    const std::string& CollectionId() const { return _collectionId; }

protected:
    bool CanGetSuperReward(const RouletteRollResult& rollResult) override;
    void GetSuperReward(RouletteRollResult& rollResult) override;
    bool TryPayForRoll(std::int32_t count) override;
    void ApplySuperRewards(const RouletteRollResult& result) override;
    std::int32_t GetGuarantee() override;
    std::int32_t GetGuarantee(const RouletteRollResult& rollResult) override;

private:
    std::int32_t GuaranteeFor(std::int32_t piecesGiven, std::int32_t missing) const;

    CollectablesModule& _collectables;
    GameResourcesModule& _wallet;
    std::string _collectionId;
    std::string _eventId;
};

}  // namespace game
