#pragma once

#include "game/Battle/Enemies/AI/Pets/SelectRandomTargetInRangeMovementAiState.h"
#include "game/Battle/Enemies/AI/StatesData/BearMovementStateData.h"

namespace game {

// A pet that chases its target, its walk slowed by the angle it must still turn; with the delay on it
// rests a skill cooldown after leaving before it chases or leaves again.
class BearMovementAiState final : public SelectRandomTargetInRangeMovementAiState<BearMovementStateData> {
public:
    static constexpr float MaxAngle = 90;

    BearMovementAiState(Enemy& e, const BearMovementStateData& data,
                        game::EnemiesContainer& enemiesContainer);

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;
    // True while the pet has no attack target in attack distance.
    bool CanEnterMoveState() override;
    // Throws NotImplementedException for a delay parameter other than SkillCooldown.
    bool CanEnterNext();
    // The blend of the last flexible move animation played.
    float MoveBlend() const { return _moveBlend; }

private:
    void MoveToTarget(Unit* target);
    void StandStill();

    float _startAnimMult = 1;
    float _speedMultiplier;
    double _lastCheckTime = 0;
    float _moveBlend = 0;
};

}  // namespace game
