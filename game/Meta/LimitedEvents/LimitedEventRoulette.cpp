/*
 * Supplies the event-specific steps that RouletteBase leaves open: payment, the super reward, the
 * guarantee and the replacement of cosmetics in point rewards. A drawn piece is only an entry in
 * the roll result until ApplySuperRewards unlocks it in the collection. The checks made during a
 * roll therefore combine the stored progress with the pieces already in the result.
 */
#include "game/Meta/LimitedEvents/LimitedEventRoulette.h"

#include <memory>
#include <utility>

#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

std::string LimitedEventRouletteRollReward::ToString() const {
    return CollectableReward ? CollectableReward->Id() : RouletteRollReward::ToString();
}

void RouletteRollResultExtension::Add(RouletteRollResult& result, const CollectableSetConfig& collectableSet,
                                      std::int32_t index) {
    result.Add(std::make_shared<const LimitedEventRouletteRollReward>(collectableSet), index);
}

// The first piece found stands for the whole result, since this roulette adds pieces of a single
// collection.
const CollectableSetConfig* RouletteRollResultExtension::GetCollectableSet(const RouletteRollResult& result) {
    for (const auto& reward : result.Rewards)
        if (const auto* piece = dynamic_cast<const LimitedEventRouletteRollReward*>(reward.get()))
            return piece->CollectableReward;
    return nullptr;
}

std::int32_t RouletteRollResultExtension::GetCollectablesCount(const RouletteRollResult& result) {
    std::int32_t count = 0;
    for (const auto& reward : result.Rewards)
        if (dynamic_cast<const LimitedEventRouletteRollReward*>(reward.get())) ++count;
    return count;
}

LimitedEventRoulette::LimitedEventRoulette(
    const LimitedEventRouletteConfig& config, LimitedEventRouletteState& state,
    engine::IPublisher<RouletteRollEvent>& rollPublisher,
    engine::IPublisher<FixedRewardCollectedEvent>& fixedRewardPublisher, RewardsApplier& rewards,
    engine::RandomGenerator& random, CollectablesModule& collectables, GameResourcesModule& wallet,
    std::string collectionId, std::string eventId)
    : RouletteBase(config, state, rollPublisher, fixedRewardPublisher, rewards, random),
      _collectables(collectables),
      _wallet(wallet),
      _collectionId(std::move(collectionId)),
      _eventId(std::move(eventId)) {}

// Pieces drawn in this roll are not yet unlocked, so they still count as missing. With 2 missing,
// a roll holding 1 piece may win another, but one holding 2 may not.
bool LimitedEventRoulette::CanGetSuperReward(const RouletteRollResult& rollResult) {
    return RouletteRollResultExtension::GetCollectablesCount(rollResult) <
           _collectables.GetMissingCountForCompleteCollection(_collectionId);
}

void LimitedEventRoulette::GetSuperReward(RouletteRollResult& rollResult) {
    // The index is one past the last common reward, so a piece can't be mistaken for a pool entry:
    // with 8 common rewards it is 8.
    RouletteRollResultExtension::Add(rollResult, _collectables.GetCollectableSetConfig(_collectionId),
                                     static_cast<std::int32_t>(Config.CommonRewardsPool.size()));
}

// A roll resource that can't be resolved counts as a failed payment.
bool LimitedEventRoulette::TryPayForRoll(std::int32_t count) {
    const GameResourceBase* resource = RollResource();
    return resource && _wallet.TrySpend(resource->Id(), count, RouletteId);
}

// Unlocks one piece per collectable entry, then adds them to the saved count on which the next
// guarantee depends.
void LimitedEventRoulette::ApplySuperRewards(const RouletteRollResult& result) {
    const std::string eventName = LimitedEventData::EventNameOf(_eventId);
    const std::int32_t pieces = RouletteRollResultExtension::GetCollectablesCount(result);
    for (std::int32_t i = 0; i < pieces; ++i)
        _collectables.UnlockNextCollectable(_collectionId, RouletteId, eventName);
    State.GuaranteeCount += pieces;
}

// The test for the first piece comes first, so FirstGuarantee applies even when a single piece is
// missing and none was given.
std::int32_t LimitedEventRoulette::GuaranteeFor(std::int32_t piecesGiven, std::int32_t missing) const {
    if (piecesGiven == 0) return Config.FirstGuarantee;
    if (missing == 1) return Config.LastGuarantee;
    return Config.Guarantee;
}

std::int32_t LimitedEventRoulette::GetGuarantee() {
    return GuaranteeFor(State.GuaranteeCount,
                        _collectables.GetMissingCountForCompleteCollection(_collectionId));
}

// Gives the guarantee as if the drawn pieces were already applied. With 2 given, 2 missing and 1
// drawn, it asks for 3 given and 1 missing, which selects LastGuarantee.
std::int32_t LimitedEventRoulette::GetGuarantee(const RouletteRollResult& rollResult) {
    const std::int32_t drawn = RouletteRollResultExtension::GetCollectablesCount(rollResult);
    return GuaranteeFor(State.GuaranteeCount + drawn,
                        _collectables.GetMissingCountForCompleteCollection(_collectionId) - drawn);
}

// The event's id is put into a local copy, so the configured reward stays as it is.
RewardWrapper LimitedEventRoulette::GetActualReward(const RewardByPoint& rewardByPoint) const {
    RewardWrapper reward = rewardByPoint.Reward;
    reward.TryReplaceLimitedEventCosmeticsId(_eventId);
    return reward;
}

}  // namespace game
