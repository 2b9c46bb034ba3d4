#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "game/Data/Rewards/RewardWrapperWeighted.h"
#include "game/Progress/Pets/Data/PetSkinsSummonGachaConfig.h"
#include "game/Progress/Pets/PetSkinsSummonRouletteState.h"
#include "game/Progress/Pets/SkinSummonRollResult.h"

namespace game {

class GameResourcesModule;
class PetSkinsModule;

// The skin summon event's paid roulette: a roll spends the roll resource and draws its offers by weight,
// the first ones from the epic or legendary skins when a pity guarantee is due; legendary skins join the
// ordinary pool only after the event's first rolls. The counters are the event's saved state, which
// `saveState` asks to save after every roll. Main thread only.
class PetSkinsSummonRoulette {
public:
    // A uniform value in [0, 1); the roulette's own generator when none is given.
    using Generator = std::function<double()>;

    PetSkinsSummonRoulette(const PetSkinsSummonGachaConfig& config,
                           std::vector<RewardWrapperWeighted> legendarySkins,
                           std::vector<RewardWrapperWeighted> epicSkins, GameResourcesModule& wallet,
                           const PetSkinsModule* skins, PetSkinsSummonRouletteState& state,
                           std::function<void()> saveState, Generator random = {});

    bool EnoughResToRollOnce() const;
    bool EnoughResToRollMultiple() const;
    std::uint32_t GetResourceNeededToRoll(bool rollsMultiple) const;
    bool CanRollOnce() const;
    bool CanRollMultiple() const;
    std::uint32_t MaxRollCountPerDay() const { return _config.MaxRollCountPerDay; }
    std::uint32_t CurrentRollCount() const { return _state.RollCount; }
    std::int64_t CurrentRollResourceCount() const;
    // Rolls until the guarantee, 1 when the next roll carries it (also past the threshold).
    std::uint32_t TillEpicGuarantee() const { return Till(_config.GuaranteeEpic, _state.EpicPityCounter); }
    std::uint32_t TillLegendaryGuarantee() const {
        return Till(_config.GuaranteeLegendary, _state.LegendaryPityCounter);
    }
    bool IsLegendaryAllowed() const { return _state.TotalRollCount >= _config.RollsBeforeLegendary; }

    // One paid roll; false, with nothing spent or counted and no result, without enough roll resource.
    // The flags tell whether the roll carried the epic and the legendary guarantee.
    bool Roll(std::optional<SkinSummonRollResult>& result, bool& epicGivenGuarantee,
              bool& legendaryGivenGuarantee);

private:
    static std::uint32_t Till(std::uint32_t guarantee, std::uint32_t counter) {
        return counter >= guarantee ? 1u : std::max(guarantee - counter, 1u);
    }
    SkinSummonRollResult RollInternal(bool& epicGivenGuarantee, bool& legendaryGivenGuarantee);
    std::shared_ptr<SkinSummonRollReward> RollRewardFromList(const std::vector<RewardWrapperWeighted>& list,
                                                             bool& epicSkinCollected,
                                                             bool& legendarySkinCollected);

    const PetSkinsSummonGachaConfig& _config;
    std::vector<RewardWrapperWeighted> _legendarySkins;
    std::vector<RewardWrapperWeighted> _epicSkins;
    std::vector<RewardWrapperWeighted> _allRewards;
    std::vector<RewardWrapperWeighted> _rewardsWithoutLegendary;
    GameResourcesModule& _wallet;
    const PetSkinsModule* _petSkinModule;
    PetSkinsSummonRouletteState& _state;
    std::function<void()> _saveState;
    engine::RandomGenerator _ownRandom;
    Generator _random;
};

}  // namespace game
