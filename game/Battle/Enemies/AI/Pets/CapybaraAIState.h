#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/math/Math.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/StatesData/CapybaraAIStateData.h"
#include "game/Battle/Units/BoosterEvents.h"

namespace engine {
class SceneObject;
}

namespace game {

class EnemiesContainer;
class IPlayer;
class PetEffectsContainer;

// A pet that never path-finds: it orbits the player, steering its radius toward the nearest elite or
// boss, and when a target stands on its ring it turns about and sweeps a full circle with its damage
// area shown (2 1/3 circles and a ring of damage areas on every third sweep). It moves its transform
// itself. Throws InvalidOperationException naming the pet when its template has no "DamageArea" child.
class CapybaraAIState final : public BaseEnemyAIState<CapybaraAIStateData> {
public:
    static constexpr float SuperCircles = 2.3333333f;

    CapybaraAIState(Enemy& e, const CapybaraAIStateData& data, EnemiesContainer& enemiesContainer,
                    engine::IPublisher<MultiSpawnDamageAreaEvent>& spawnZones);
    ~CapybaraAIState() override;

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;

    float BaseRadius() const;
    float AttackTime() const;
    float MinRadius();
    float CurrentRadius() const { return _currentRadius; }
    float Angle() const { return _angle; }
    float MovementDirection() const { return _movementDirection; }
    bool AttackActive() const { return _attackActive; }
    bool CooldownActive() const { return _cooldownActive; }
    bool IsMovingToValidPosition() const { return _isMovingToValidPosition; }
    int AttackCount() const { return _attackCount; }
    float EpicVFXScale() const { return _epicVFXScale; }

private:
    engine::Vector3 Centre() const;
    bool SuperAttack() const { return _attackCount == 2; }
    // Circles of one sweep: 7/3 for the super sweep.
    float CirclesPerAttack() const { return SuperAttack() ? SuperCircles : 1.0f; }
    float Speed() const;
    float RotationSpeed() const;
    float Radius() const;
    float Width() const;
    void UpdateRadius(float deltaTime);
    void Move(float deltaTime);
    void TurnToward(const engine::Vector3& direction, float factor);
    bool CanAttack();
    engine::Task<void> Sweep(engine::CancellationToken token);
    engine::Task<void> Cooldown(engine::CancellationToken token);

    EnemiesContainer& _enemiesContainer;
    engine::Ref<engine::SceneObject> _weaponDamageArea;
    IPlayer* _player;
    float _epicVFXScale = 0;
    engine::IPublisher<MultiSpawnDamageAreaEvent>& _spawnZones;
    engine::Ref<PetEffectsContainer> _effects;
    float _minRadius = -1;
    bool _attackActive = false;
    float _lockedRadius = 0;
    float _currentRadius = 0;
    float _previousRadius = 0;
    float _movementDirection = 1;
    float _angle = 0;
    bool _cooldownActive = false;
    int _attackCount = 0;
    bool _isMovingToValidPosition = false;
    // Ends the sweep and cooldown with the state or with the pet.
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace game
