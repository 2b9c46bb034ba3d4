#pragma once

#include <array>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/Battle/Enemies/AI/Pets/SelectRandomTargetInRangeMovementAiState.h"
#include "game/Battle/Enemies/AI/StatesData/CatPetMovementAIStateData.h"

namespace game {

// A pet that roams the level in random directions, steps past its target when it stands inside it,
// and is called back to the player when it strays beyond its search range.
class CatPetMovementAIState final
    : public SelectRandomTargetInRangeMovementAiState<CatPetMovementAIStateData> {
public:
    CatPetMovementAIState(Enemy& e, const CatPetMovementAIStateData& data,
                          game::EnemiesContainer& enemiesContainer);

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    // While the weapon is not reloading.
    bool CanExit(FSMEntity* to) override;
    void OnExit(FSMEntity* nextState) override;
    // The weapon reloads, a new target is needed, or the pet stands inside its target.
    bool CanEnterMoveState() override;

    // A ray back along the pet's forward, through the target's size, meets the target's hit point.
    bool IsInsideTarget() const;
    // Walks to the point at the normal speed.
    void SetDestination(const engine::Vector3& point);
    // Walks to the nearest navigable point far out from the world origin in a random direction.
    void SetRandomDestination();
    const engine::Vector3& Destination() const { return _destination; }

protected:
    // Kept only within its attack distance of the player.
    float MaxTargetDistance() const override;

private:
    // Shared by every cat: one ray cast fills it and reads it at once.
    static std::array<engine::RaycastHit, 64> CollidersCache;

    engine::LayerMask _currentMask;
    float _startAnimMult = 1;
    float _timer = 0;
    engine::Vector3 _destination{0, 0, 0};
};

}  // namespace game
