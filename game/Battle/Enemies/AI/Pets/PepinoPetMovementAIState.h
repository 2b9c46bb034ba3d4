#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Battle/Enemies/AI/Pets/SelectRandomTargetInRangeMovementAiState.h"
#include "game/Battle/Enemies/AI/StatesData/PepinoPetMovementAIStateData.h"

namespace game {

// A pet that chases its target and, after each visit to another state, roams near the player for a
// skill cooldown before it chases again; it cannot leave during the cooldown.
class PepinoPetMovementAIState final
    : public SelectRandomTargetInRangeMovementAiState<PepinoPetMovementAIStateData> {
public:
    PepinoPetMovementAIState(Enemy& e, const PepinoPetMovementAIStateData& data,
                             game::EnemiesContainer& enemiesContainer);
    ~PepinoPetMovementAIState() override;

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;
    bool CanEnterMoveState() override { return true; }

    bool CooldownActive() const { return _cooldownActive; }

protected:
    bool IsPriorityEnemy(const Unit& unit) const override { return IsBossOrElite(unit); }
    // A priority enemy in range first; else the faction's target nearest to the pet, however far.
    Unit* FindRandomTarget() override;

private:
    float MoveSpeed() const;
    engine::Task<void> RunCooldown(engine::CancellationToken token);

    bool _cooldownActive = false;
    float _timer = 0;
    engine::Vector3 _destination{0, 0, 0};
    // Ends the cooldown's wait with the state or with the pet.
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace game
