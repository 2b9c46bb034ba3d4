#pragma once

#include "game/Battle/Enemies/AI/Pets/SelectRandomTargetInRangeMovementAiState.h"
#include "game/Battle/Enemies/AI/StatesData/DogePetMovementAIStateData.h"

namespace game {

// A pet that roams from point to point around the player, at a distance tied to the player's weapon
// range, while its weapon shoots at the target it keeps.
class DogePetMovementAIState final
    : public SelectRandomTargetInRangeMovementAiState<DogePetMovementAIStateData> {
public:
    DogePetMovementAIState(Enemy& e, const DogePetMovementAIStateData& data,
                           game::EnemiesContainer& enemiesContainer);

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    // While the weapon is not reloading.
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;
    // When a new target is needed.
    bool CanEnterMoveState() override;

    // MinMovementRadiusValue, or the attack distance of the player's longest-range weapon when larger.
    float PlayerRange() const;
    const engine::Vector3& Destination() const { return _destination; }

protected:
    bool IsPriorityEnemy(const Unit& unit) const override { return IsBossOrElite(unit); }

private:
    void GoToPointNearPlayer();

    float _timer = 0;
    engine::Vector3 _destination{0, 0, 0};
};

}  // namespace game
