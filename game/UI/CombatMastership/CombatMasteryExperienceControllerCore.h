#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryExperienceController.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryMainConfig.h"

namespace game {

class CombatMasteryModule;

// A battle run's mastery experience: a start bonus from the wave block reached, experience per kill
// (more for bosses), all of it shared over the equipped part groups when the run ends. One per run,
// built with the run's scope: the block and the highest equipped level are those at the run's start.
// With mastery locked at the start the run gathers nothing.
class CombatMasteryExperienceControllerCore final : public ICombatMasteryExperienceController,
                                                    public engine::IStartEntry,
                                                    public engine::IDisposable {
public:
    using Interfaces =
        engine::TypeList<ICombatMasteryExperienceController, engine::IStartEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<CombatMasteryModule&, engine::ISubscriber<EnemyKilledEvent>&,
                                          engine::ISubscriber<RunEndedEvent>&>;

    CombatMasteryExperienceControllerCore(CombatMasteryModule& module,
                                          engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
                                          engine::ISubscriber<RunEndedEvent>& runEnded);

    bool TryGetAppliedExperienceInfo(std::vector<CombatMasteryPartUpgradeData>& results) override;
    bool TryGetUnlockedGlobalEffects(std::vector<EffectToApply>& effects) override;
    void Start() override {}
    void Dispose() override;

    // A kill's experience: a boss's from the block's wave and the highest equipped level at the run's
    // start, any other enemy's the block's per-kill amount.
    void AddKill(EnemyTag tag);
    // The experience gathered so far.
    float Experience() const { return _experience; }
    void CheatExperience(float) {}

private:
    void OnRunEnded();

    CombatMasteryModule* _module = nullptr;
    CombatMasteryWaveBlock _block;
    std::int32_t _maxLevel = 1;
    float _experience = 0.0f;
    std::optional<std::vector<CombatMasteryPartUpgradeData>> _results;
    std::optional<std::vector<EffectToApply>> _unlockedEffects;
    engine::Subscription _enemyKilled;
    engine::Subscription _runEnded;
};

}  // namespace game
