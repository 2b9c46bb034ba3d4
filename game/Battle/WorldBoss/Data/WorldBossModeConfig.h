#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Locks/TimeLocks.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/ChallengeModes/ChallengeModeConfigBase.h"

namespace game {

// One card moment of the world boss battle: after `TimeInterval` seconds of game time, counted from the
// moment before (the first from the start of the battle), one card is chosen from each of `Sources`.
struct WorldBossSourceSelection {
    float TimeInterval = 0;
    std::vector<DefinitionRef<EffectCardSourceScriptableObject>> Sources;

    template <class V>
    void Visit(V& v) {
        v("TimeInterval", TimeInterval);
        v("Sources", Sources);
    }
};

// One row of the boss's damage scaling: while the campaign's wave count is at most `MaxWave`, the boss
// gets `Damage` stacks of the enemy damage booster.
struct DamageByWave {
    std::int32_t MaxWave = 0;
    float Damage = 0;

    template <class V>
    void Visit(V& v) {
        v("MaxWave", MaxWave);
        v("Damage", Damage);
    }
};

// The world boss mode: the common challenge fields, the weekdays its event runs, the battle's length,
// its bonus buff and card moments, the boss's scaling and what a battle (or a sweep) grants.
class WorldBossModeConfig final : public ChallengeModeConfigBase,
                                  public IDefinitionSingle,
                                  public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.ChallengeModes.WorldBoss.Data.WorldBossModeConfig";
    using Interfaces = engine::TypeList<IBaseChallengeConfig>;

    ByWeekDay ActivationLock;
    float BattleDuration = 0;
    float BonusDamageDelay = 0;
    EffectToApply BonusDamageBooster;
    std::vector<WorldBossSourceSelection> CardSelections;
    // Ascending MaxWave, at least one row (Validate).
    std::vector<DamageByWave> BossDamageProgression;
    std::vector<RewardWrapper> Rewards;
    DefinitionRef<BoosterEffectData> AttackDistanceBooster;
    DefinitionRef<BoosterEffectData> SprayLengthBooster;
    // The name of the events calendar's tile template.
    std::string CalendarActivityPrefab;

    // The row for the campaign's wave count: the first whose MaxWave is not below it, else the last.
    // Throws InvalidOperationException for an empty list.
    const DamageByWave& DamageRowFor(std::int32_t mainWaves) const;
    bool IsOpenOn(engine::DayOfWeek day) const;

    // Throws InvalidOperationException naming the record and the field for a bad common field, a weekday
    // outside Sunday (0) to Saturday (6), a negative duration or delay, or an empty or unsorted
    // BossDamageProgression.
    void Validate() const;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        ChallengeModeConfigBase::Visit(v);
        v("ActivationLock", ActivationLock);
        v("BattleDuration", BattleDuration);
        v("BonusDamageDelay", BonusDamageDelay);
        v("BonusDamageBooster", BonusDamageBooster);
        v("CardSelections", CardSelections);
        v("BossDamageProgression", BossDamageProgression);
        v("Rewards", Rewards);
        v("AttackDistanceBooster", AttackDistanceBooster);
        v("SprayLengthBooster", SprayLengthBooster);
        v("CalendarActivityPrefab", CalendarActivityPrefab);
    }
};

}  // namespace game
