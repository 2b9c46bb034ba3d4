/*
 * Gathers mastery experience during a run and hands it to the module when the run ends. The
 * constructor subscribes to kills and to the run's end and adds the start bonus; AddKill raises
 * the sum, and OnRunEnded turns it into results and unlocked effects. The two TryGet methods give
 * true only after that, and only for lists that aren't empty.
 */
#include "game/UI/CombatMastership/CombatMasteryExperienceControllerCore.h"

#include <utility>

#include "game/Battle/Units/IEnemy.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"

namespace game {

CombatMasteryExperienceControllerCore::CombatMasteryExperienceControllerCore(
    CombatMasteryModule& module, engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
    engine::ISubscriber<RunEndedEvent>& runEnded) {
    // Locked at the run's start: nothing is gathered for the whole run.
    if (!module.Unlocked()) return;
    _module = &module;
    // A kill event without a unit counts as an ordinary enemy.
    _enemyKilled = enemyKilled.Subscribe(
        [this](const EnemyKilledEvent& e) { AddKill(e.EnemyUnit ? e.EnemyUnit->Tag() : EnemyTag::None); });
    _runEnded = runEnded.Subscribe([this](const RunEndedEvent&) { OnRunEnded(); });
    // AddKill uses these two stored values, so later changes in the module don't alter the run's
    // rates.
    _block = module.GetCurrentWaveBlock();
    _maxLevel = module.MaxMasteryLevelInEquippedParts();
    // The square of the block's wave, taken in integers, over 200 as a float: wave 50 gives 12.5.
    const std::int64_t square = static_cast<std::int64_t>(_block.Wave) * _block.Wave;
    _experience += static_cast<float>(square) / 200.0f;
}

void CombatMasteryExperienceControllerCore::AddKill(EnemyTag tag) {
    if (tag == EnemyTag::Boss) {
        // Integer division, truncated: wave 50 with level 3 gives 20.
        _experience += static_cast<float>(_block.Wave * (_maxLevel + 1) / 10);
    } else {
        _experience += static_cast<float>(_block.ExperiencePerEnemyKilled);
    }
}

void CombatMasteryExperienceControllerCore::OnRunEnded() {
    // The lock is checked again at the end; if it is closed by then, the gathered experience isn't
    // applied and the results are an empty list.
    if (_module && _module->Unlocked()) {
        std::vector<EffectToApply> unlocked;
        _results = _module->ApplyExperience(_experience, unlocked);
        _unlockedEffects = std::move(unlocked);
    } else {
        _results = std::vector<CombatMasteryPartUpgradeData>{};
    }
}

bool CombatMasteryExperienceControllerCore::TryGetAppliedExperienceInfo(
    std::vector<CombatMasteryPartUpgradeData>& results) {
    // On false the caller's vector is left untouched.
    if (!_results || _results->empty()) return false;
    results = *_results;
    return true;
}

bool CombatMasteryExperienceControllerCore::TryGetUnlockedGlobalEffects(std::vector<EffectToApply>& effects) {
    if (!_unlockedEffects || _unlockedEffects->empty()) return false;
    effects = *_unlockedEffects;
    return true;
}

void CombatMasteryExperienceControllerCore::Dispose() {
    // Both callbacks capture this, so they must be cut off before the controller goes away.
    _enemyKilled.Dispose();
    _runEnded.Dispose();
}

}  // namespace game
