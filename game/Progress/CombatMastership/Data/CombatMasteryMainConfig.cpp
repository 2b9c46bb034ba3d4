/*
 * Answers lookups on the combat mastery rules and checks them when references are linked.
 * LinkReferences has to run before Progression, since it resolves the ladders; it also makes sure
 * that each wave block's cap is a step of every ladder. BlockForWave and StartBoostFor scan their
 * lists in configuration order and return a reference or pointer into them, so the results hold
 * only while those lists stay unchanged.
 */
#include "game/Progress/CombatMastership/Data/CombatMasteryMainConfig.h"

#include <cstddef>

#include "engine/core/Exceptions.h"

namespace game {

const CombatMasteryProgressionConfig& CombatMasteryMainConfig::Progression() const {
    if (!PartsProgression)
        throw engine::InvalidOperationException(std::string(TypeName) + " " + Id() +
                                                ": the field PartsProgression is not linked");
    return *PartsProgression.Get();
}

const CombatMasteryWaveBlock& CombatMasteryMainConfig::BlockForWave(std::int32_t highestWave) const {
    const CombatMasteryWaveBlock* found = nullptr;
    // Later matches replace earlier ones, which relies on ascending Wave. With blocks at 0, 20 and
    // 50, wave 35 picks the block at 20; a negative wave matches none and falls back to the first.
    for (const CombatMasteryWaveBlock& block : MasteryLevelsBlock) {
        if (block.Wave <= highestWave) found = &block;
    }
    if (found) return *found;
    if (MasteryLevelsBlock.empty())
        throw engine::InvalidOperationException(std::string(TypeName) + " " + Id() +
                                                ": the field MasteryLevelsBlock holds no block");
    return MasteryLevelsBlock.front();
}

const CombatMasteryStartBoostData* CombatMasteryMainConfig::StartBoostFor(PartTier tier) const {
    for (const CombatMasteryStartBoostData& boost : StartBoostData) {
        if (boost.PartTier == tier) return &boost;
    }
    return nullptr;
}

void CombatMasteryMainConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner = std::string(TypeName) + " " + Id();
    // Always throws, so the code after each check can rely on the condition it tested.
    auto fail = [&owner](const std::string& field, const std::string& what) {
        throw engine::InvalidOperationException(owner + ": the field " + field + " " + what);
    };
    if (!PartsProgression.IsSet()) fail("PartsProgression", "names no ladders");
    // Linked first because the cap check below walks the ladders.
    PartsProgression.Link(definitions, owner, "PartsProgression");
    for (std::size_t i = 0; i < GlobalProgression.size(); ++i) {
        Optional<EffectToApply>& buff = GlobalProgression[i].Buff;
        // A switched-off buff is not linked, so it may name no effect.
        if (buff.Enabled())
            buff.value.Link(definitions, owner, "GlobalProgression[" + std::to_string(i) + "].Buff");
    }
    if (GlobalProgression.empty()) fail("GlobalProgression", "holds no journey step");
    bool waveZero = false;
    for (const CombatMasteryWaveBlock& block : MasteryLevelsBlock) waveZero = waveZero || block.Wave == 0;
    if (!waveZero) fail("MasteryLevelsBlock", "holds no block at wave 0");
    // A block's cap must be a level of every ladder: the cap's requirement is read from that step.
    const CombatMasteryProgressionConfig& ladders = *PartsProgression.Get();
    for (std::size_t b = 0; b < MasteryLevelsBlock.size(); ++b) {
        const std::int32_t cap = MasteryLevelsBlock[b].MaxPartMastery;
        // With five steps the valid caps are 0 to 4, so a cap of 5 fails for that ladder. The
        // message subtracts in signed arithmetic, so an empty ladder would read -1 instead of
        // wrapping round.
        ladders.ForEach([&](PartType, const std::string& groupId, const CombatMasteryProgression& ladder) {
            if (cap < 0 || static_cast<std::size_t>(cap) >= ladder.Steps.size())
                fail("MasteryLevelsBlock[" + std::to_string(b) + "].MaxPartMastery",
                     "is " + std::to_string(cap) + ", which is no level of the ladder of " + groupId +
                         " (0 to " + std::to_string(static_cast<std::int64_t>(ladder.Steps.size()) - 1) +
                         ")");
        });
    }
}

}  // namespace game
