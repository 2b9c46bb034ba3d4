#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AI/Pets/SelectRandomTargetInRangeMovementAiState.h"
#include "game/Battle/Enemies/AI/StatesData/MonkeyPetMovementAiStateData.h"

namespace game {

class EquipmentModule;
class PetEffectsContainer;
class WeaponDamageAreaWithHitCheck;

// A pet that dashes through its target BasicAttackCount times, then spirals in toward the player and
// circles it at the chair tier's radius with its damage area on (the blender), and starts over; a
// cooldown runs beside each attack. The attacks move it themselves and run on after the state is left;
// they end with the pet. Throws InvalidOperationException naming the pet when its main weapon has no
// hit-checking damage area, when its record has no MinRadius map or when no chair is equipped.
class MonkeyPetMovementAiState final
    : public SelectRandomTargetInRangeMovementAiState<MonkeyPetMovementAiStateData>,
      public engine::IDisposable {
public:
    // The spiral gives up after this many seconds and circles where it is.
    static constexpr float SpiralTimeLimit = 10;

    MonkeyPetMovementAiState(Enemy& e, const MonkeyPetMovementAiStateData& data,
                             game::EnemiesContainer& enemiesContainer, EquipmentModule* equipment);
    ~MonkeyPetMovementAiState() override;

    void OnUpdate() override;
    bool CanEnterMoveState() override { return true; }
    void Dispose() override;

    bool DoSpecialAttackNext() const { return _attacksCount == _data.BasicAttackCount; }
    // MoveSpeed x the knock-back modifier, without the speed multiplier.
    float Speed() const;
    float Cooldown() const;
    bool AttackActive() const { return _attackActive; }
    bool CooldownActive() const { return _cooldownActive; }
    int AttacksCount() const { return _attacksCount; }
    float MinRadius() const { return _minRadius; }

protected:
    bool IsPriorityEnemy(const Unit& unit) const override { return IsBossOrElite(unit); }

private:
    void SetAttackActive(bool active);
    void Attack();
    void EndAttack();
    engine::Task<void> DashAttack(engine::CancellationToken token);
    engine::Task<void> SpiralAttack(engine::CancellationToken token);
    engine::Task<void> RunCooldown(engine::CancellationToken token);

    engine::Ref<WeaponDamageAreaWithHitCheck> _damageAreaHub;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::Ref<PetEffectsContainer> _effects;
    int _attacksCount = 0;
    bool _attackActive = false;
    bool _cooldownActive = false;
    float _minRadius = 0;
};

}  // namespace game
