#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/States/IMoveAIState.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToPlayerAIStateData.h"

namespace game {

// Walks the enemy to the player, in bursts of speed where its characteristics ask for them. The agent's
// destination is refreshed at most every UpdateDestinationTime and only when the player moved, and its
// speed written only when it changes, to spare the navigation system path requests.
class MoveToPlayerAIState final : public BaseEnemyAIState<MoveToPlayerAIStateData>, public IMoveAIState {
public:
    static constexpr float UpdateDestinationTime = 0.05f;

    MoveToPlayerAIState(Enemy& e, const MoveToPlayerAIStateData& data);

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    void OnExit(FSMEntity* nextState) override;
    // True while the enemy has no attack target in attack distance.
    bool CanEnterMoveState() override;

    float MoveSpeed() const;
    float MoveSpeedInBurst() const;
    bool IsBursting() const { return _isBursting; }

private:
    float NormalSpeed() const;
    void SetMaxSpeed(float speed);

    float _startAnimMult = 1;
    engine::Ref<engine::Transform> _targetTransform;
    float _speedMultiplier;
    bool _canBurst;
    float _moveSpeedBurstDuration;
    float _moveSpeedBurstCooldown;
    float _timePassed = 0;
    bool _isBursting = false;
    float _updateDistTimer = 0;
    bool _needSpawnVfx = true;
    // The last destination sent; none before the first, so a player standing at the origin is still
    // walked to.
    std::optional<engine::Vector3> _currentTargetPosition;
};

}  // namespace game
