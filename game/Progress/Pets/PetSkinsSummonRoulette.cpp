/*
 * Turns one payment into a set of weighted offers and keeps the pity counters in step. Roll takes
 * the price, RollInternal picks a pool for each offer, and RollRewardFromList draws from it and
 * notes the rarity that came out. The pools are built once in the constructor, while the counters
 * live in a state object owned elsewhere, so they are changed in place and then saved through the
 * callback. The affordability and daily limit queries change nothing.
 */
#include "game/Progress/Pets/PetSkinsSummonRoulette.h"

#include <algorithm>
#include <utility>

#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

namespace {

// Gives the generator function the NextDouble form that the weighted draw is handed. It only
// refers to the function, so it must not outlive it.
struct Draw {
    const PetSkinsSummonRoulette::Generator& next;
    double NextDouble() { return next(); }
};

}  // namespace

PetSkinsSummonRoulette::PetSkinsSummonRoulette(const PetSkinsSummonGachaConfig& config,
                                               std::vector<RewardWrapperWeighted> legendarySkins,
                                               std::vector<RewardWrapperWeighted> epicSkins,
                                               GameResourcesModule& wallet, const PetSkinsModule* skins,
                                               PetSkinsSummonRouletteState& state,
                                               std::function<void()> saveState, Generator random)
    : _config(config),
      _legendarySkins(std::move(legendarySkins)),
      _epicSkins(std::move(epicSkins)),
      _wallet(wallet),
      _petSkinModule(skins),
      _state(state),
      _saveState(std::move(saveState)),
      _random(std::move(random)) {
    // The fallback captures this object, so it is tied to the roulette's own address and
    // generator.
    if (!_random) _random = [this] { return _ownRandom.NextDouble(); };
    // The order of the pools is the order of the weighted draw.
    _allRewards = _config.CommonRewards;
    _allRewards.insert(_allRewards.end(), _legendarySkins.begin(), _legendarySkins.end());
    _allRewards.insert(_allRewards.end(), _epicSkins.begin(), _epicSkins.end());
    _rewardsWithoutLegendary = _config.CommonRewards;
    _rewardsWithoutLegendary.insert(_rewardsWithoutLegendary.end(), _epicSkins.begin(), _epicSkins.end());
    // Today's rolls belong to the event too, so the total may not be the smaller: 4 rolls today
    // with a total of 0 make the total 4. The legendary gate reads this total.
    if (_state.TotalRollCount < _state.RollCount) _state.TotalRollCount = _state.RollCount;
}

std::int64_t PetSkinsSummonRoulette::CurrentRollResourceCount() const {
    const GameResourceBase* resource = _config.RollResource.TryGet();
    return resource ? _wallet.Count(*resource) : 0;
}

bool PetSkinsSummonRoulette::EnoughResToRollOnce() const {
    return CurrentRollResourceCount() >= static_cast<std::int64_t>(_config.ResourceCountToRollOnce);
}

bool PetSkinsSummonRoulette::EnoughResToRollMultiple() const {
    return CurrentRollResourceCount() >= static_cast<std::int64_t>(GetResourceNeededToRoll(true));
}

std::uint32_t PetSkinsSummonRoulette::GetResourceNeededToRoll(bool rollsMultiple) const {
    return rollsMultiple ? _config.ResourceCountToRollOnce * _config.RollMultipleCount
                         : _config.ResourceCountToRollOnce;
}

bool PetSkinsSummonRoulette::CanRollOnce() const {
    // A daily maximum of 0 means no limit.
    if (_config.MaxRollCountPerDay != 0 && _state.RollCount >= _config.MaxRollCountPerDay) return false;
    return EnoughResToRollOnce();
}

bool PetSkinsSummonRoulette::CanRollMultiple() const {
    // The whole batch must fit into the day: with a maximum of 10 and 3 rolls made, a batch of 10
    // would reach 13 and is refused.
    if (_config.MaxRollCountPerDay != 0 &&
        _state.RollCount + _config.RollMultipleCount > _config.MaxRollCountPerDay)
        return false;
    return EnoughResToRollMultiple();
}

// The daily limit is tested in CanRollOnce and CanRollMultiple, so a caller asks them before
// paying here.
bool PetSkinsSummonRoulette::Roll(std::optional<SkinSummonRollResult>& result, bool& epicGivenGuarantee,
                                  bool& legendaryGivenGuarantee) {
    result.reset();
    epicGivenGuarantee = false;
    legendaryGivenGuarantee = false;
    const GameResourceBase* resource = _config.RollResource.TryGet();
    // The spending comes last in the condition, so nothing is taken when the resource is unset or
    // the price is 0.
    if (!resource || _config.ResourceCountToRollOnce == 0 ||
        !_wallet.TrySpend(resource->Id(), _config.ResourceCountToRollOnce, "pet_skins_summon_event_roll"))
        return false;
    result.emplace(RollInternal(epicGivenGuarantee, legendaryGivenGuarantee));
    return true;
}

SkinSummonRollResult PetSkinsSummonRoulette::RollInternal(bool& epicGivenGuarantee,
                                                          bool& legendaryGivenGuarantee) {
    SkinSummonRollResult result(_config.RewardsPerRoll);
    // Read before the draws, which reset the counters. With a guarantee of 10, nine rolls without
    // an epic skin leave the counter at 9, so the tenth is due; a guarantee of 0 makes every roll
    // due.
    bool epicDue = TillEpicGuarantee() == 1;
    bool legendaryDue = TillLegendaryGuarantee() == 1;
    epicGivenGuarantee = epicDue;
    legendaryGivenGuarantee = legendaryDue;
    bool epicSkinCollected = false;
    bool legendarySkinCollected = false;
    // Epic is served before legendary. With both due and three offers, the first comes from the
    // epic skins, the second from the legendary ones and the third from the ordinary pool,
    // provided each draw yields its rarity. A due legendary skips the gate of the event's first
    // rolls.
    for (std::uint32_t i = 0; i < _config.RewardsPerRoll; ++i) {
        // The gate is read before this roll is counted.
        const std::vector<RewardWrapperWeighted>& list = epicDue                ? _epicSkins
                                                         : legendaryDue         ? _legendarySkins
                                                         : IsLegendaryAllowed() ? _allRewards
                                                                                : _rewardsWithoutLegendary;
        result.Rewards.push_back(RollRewardFromList(list, epicSkinCollected, legendarySkinCollected));
        // A guarantee ends only once a skin of its rarity was really drawn; until then the next
        // offer uses the same pool.
        if (epicSkinCollected) epicDue = false;
        if (legendarySkinCollected) legendaryDue = false;
    }
    // Counted once per roll, not per offer. A collected rarity was already reset to 0 and stays
    // there.
    if (!epicSkinCollected) _state.IncreaseEpicPityCounter();
    if (!legendarySkinCollected) _state.IncreaseLegendaryPityCounter();
    _state.IncreaseRollCount();
    // Saved after all counters have moved, so the record includes this roll.
    if (_saveState) _saveState();
    return result;
}

std::shared_ptr<SkinSummonRollReward> PetSkinsSummonRoulette::RollRewardFromList(
    const std::vector<RewardWrapperWeighted>& list, bool& epicSkinCollected, bool& legendarySkinCollected) {
    Draw draw{_random};
    const RewardWrapperWeighted* entry = ByWeightRandom::RandomElementByWeight(list, draw);
    // An empty reward fills the place when nothing could be drawn, so the result still has
    // RewardsPerRoll offers.
    if (!entry) return std::make_shared<SkinSummonRollReward>(RewardWrapper{});
    if (entry->Type != RewardContentsType::PetSkin)
        return std::make_shared<SkinSummonRollReward>(static_cast<const RewardWrapper&>(*entry));
    // The rarity comes from the skin's definition, not from the pool. An unknown skin is still
    // offered, with a null definition, and leaves both pity counters alone.
    const PetSkinConfig* skin = _petSkinModule ? _petSkinModule->GetSkinConfig(entry->Id) : nullptr;
    if (skin && skin->Rarity == PetSkinRarity::Epic) {
        epicSkinCollected = true;
        _state.ResetEpicPityCounter();
    } else if (skin && skin->Rarity == PetSkinRarity::Legendary) {
        legendarySkinCollected = true;
        _state.ResetLegendaryPityCounter();
    }
    return std::make_shared<PetSkinRouletteRollReward>(static_cast<const RewardWrapper&>(*entry), skin);
}

}  // namespace game
