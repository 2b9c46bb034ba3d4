#pragma once

#include <cstdint>
#include <unordered_set>

namespace game {

class EffectCardData;

// The run's effect-card record: lives in the run scope, so it lasts across the run's chapter scenes;
// never saved.
struct EffectCardBattleRunData {
    // Unique cards already applied in this run: never offered again.
    std::unordered_set<const EffectCardData*> ExcludedEffectCards;
    // Kills counted toward the current boss challenge.
    std::int32_t ChallengeProgressValue = 0;
    // Boss challenges taken in this run.
    std::int32_t ChallengeNumber = 0;
    // The global index of the wave of the run's first choice; -1 until then.
    std::int32_t StartWave = -1;
    // While set, every new wave offers a regular choice whatever the interval.
    bool IsCardChoiceOverNewChapter = false;
    std::int32_t AppliedCommonCardCount = 0;
    std::int32_t AppliedUncommonCardCount = 0;
    std::int32_t AppliedRareCardCount = 0;
};

}  // namespace game
