/*
 * Holds the settings of hard mode as plain fields, with const getters for the game and a Visit
 * that exposes them by name to a serializer. The fields start with defaults, are filled through
 * Visit or by code, and are then meant to be checked with Validate before the battle code reads
 * them. Validate covers the pools and the window names, not the numbers, so code reading an
 * interval or a requirement has to cope with zero and below.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Battle/EffectCards/EffectCardTypes.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// Hard mode: what unlocks it, when its card choices come, what rerolls cost, how many kills each boss
// challenge needs, its card pools and the windows that show them.
class HardModeConfig final : public IDefinitionSingle {
public:
    // Also the prefix of the messages Validate throws.
    static constexpr std::string_view TypeName = "Meta.ProgressionModes.HardMode.HardModeConfig";

    // Null when the configuration has no lock. The pointer is borrowed from the shared one held
    // here.
    const Lock* ActivationLock() const { return _activationLock.get(); }
    // Counted from the run's start wave, not from wave 0: with an interval of 5 and a start on
    // wave 3, waves 8 and 13 qualify.
    std::int32_t WaveIntervalForEffectCardChoice() const { return _waveIntervalForEffectCardChoice; }
    bool GiveEffectCardSetChoiceAtStart() const { return _giveEffectCardSetChoiceAtStart; }
    // Random means no filter on the wave pools for the first choice; another value keeps the pools
    // of that rarity, or the whole list if there are none.
    DualEffectSourceType StartCardSourceType() const { return _startCardSourceType; }
    bool IsEndlessRollAtStartAllowed() const { return _isEndlessRollAtStartAllowed; }
    const std::vector<DefinitionRef<DualEffectCardSourceScriptableObject>>& DualEffectCardSources() const {
        return _dualEffectCardSources;
    }
    const std::vector<DefinitionRef<DualEffectCardSourceScriptableObject>>& ChallengeDualEffectCardSources()
        const {
        return _challengeDualEffectCardSources;
    }
    const std::string& WaveEffectCardSelectionPrefabName() const {
        return _waveEffectCardSelectionPrefabName;
    }
    const std::string& BossEffectCardSelectionPrefabName() const {
        return _bossEffectCardSelectionPrefabName;
    }
    const GameResourceBase* RerollCostResourceType() const { return _rerollCostResourceType.Get(); }
    std::int32_t RerollCostValue() const { return _rerollCostValue; }
    std::int32_t MaxRerollCount() const { return _maxRerollCount; }
    std::int32_t BaseChallengeRequirementAmount() const { return _baseChallengeRequirementAmount; }
    std::int32_t AdditionalChallengeRequirementAmount() const {
        return _additionalChallengeRequirementAmount;
    }

    // The kills the next boss challenge needs after `challengesTaken` challenges.
    std::int32_t ChallengeRequirement(std::int32_t challengesTaken) const {
        // With a base of 10 and 5 additional, the first challenge needs 10 kills, the second 15
        // and the third 20.
        return _baseChallengeRequirementAmount + _additionalChallengeRequirementAmount * challengesTaken;
    }

    // Throws InvalidOperationException naming this record and the field for an empty pool list, a pool
    // that is missing or names no related pool, or a window template `templateExists` does not know.
    void Validate(const std::function<bool(std::string_view)>& templateExists) const;

    // Fields are passed as mutable references so that a reading visitor can fill them in. The
    // strings are the stored keys, so renaming one cuts it off from data saved under the old name.
    template <class V>
    void Visit(V& v) {
        v("_activationLock", _activationLock);
        v("_waveIntervalForEffectCardChoice", _waveIntervalForEffectCardChoice);
        v("_giveEffectCardSetChoiceAtStart", _giveEffectCardSetChoiceAtStart);
        v("_startCardSourceType", _startCardSourceType);
        v("_rerollCostResourceType", _rerollCostResourceType);
        v("_rerollCostValue", _rerollCostValue);
        v("_maxRerollCount", _maxRerollCount);
        v("_isEndlessRollAtStartAllowed", _isEndlessRollAtStartAllowed);
        v("_baseChallengeRequirementAmount", _baseChallengeRequirementAmount);
        v("_additionalChallengeRequirementAmount", _additionalChallengeRequirementAmount);
        v("_dualEffectCardSources", _dualEffectCardSources);
        v("_challengeDualEffectCardSources", _challengeDualEffectCardSources);
        v("_waveEffectCardSelectionPrefabName", _waveEffectCardSelectionPrefabName);
        v("_bossEffectCardSelectionPrefabName", _bossEffectCardSelectionPrefabName);
    }

    // Read from the asset (or set by code that builds the configuration).
    std::shared_ptr<Lock> _activationLock;
    // The default of 0 turns regular interval choices off.
    std::int32_t _waveIntervalForEffectCardChoice = 0;
    bool _giveEffectCardSetChoiceAtStart = false;
    DualEffectSourceType _startCardSourceType = DualEffectSourceType::Random;
    DefinitionRef<GameResourceBase> _rerollCostResourceType;
    std::int32_t _rerollCostValue = 0;
    std::int32_t _maxRerollCount = 0;
    bool _isEndlessRollAtStartAllowed = false;
    // If the requirement comes to 0, the challenge bar shows full and the first kill makes the
    // challenge ready.
    std::int32_t _baseChallengeRequirementAmount = 0;
    std::int32_t _additionalChallengeRequirementAmount = 0;
    // An empty list is refused by Validate, here and for the challenge pools.
    std::vector<DefinitionRef<DualEffectCardSourceScriptableObject>> _dualEffectCardSources;
    std::vector<DefinitionRef<DualEffectCardSourceScriptableObject>> _challengeDualEffectCardSources;
    // Validate looks both window names up through its callback, so an unknown one is reported
    // before a choice needs it.
    std::string _waveEffectCardSelectionPrefabName;
    std::string _bossEffectCardSelectionPrefabName;
};

}  // namespace game
