/*
 * Moves a pet around the player on a circle kept as an angle and a radius, and starts a sweeping
 * attack when a living target lies on its track. On entry the pet first walks to a permitted
 * radius; only then do the updates adjust the radius, advance the angle and test for an attack.
 * Sweep and Cooldown are detached coroutines that report back through two flags: one locks the
 * radius and changes the speed, the other blocks the next attack. Both coroutines stop through the
 * state's token source, which is linked to the enemy's destruction.
 */
#include "game/Battle/Enemies/AI/Pets/CapybaraAIState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/PlayerMirroringParametersBooster.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/VFX/PetEffectsContainer.h"
#include "game/Data/Booster/ModifyingParameters/PlayerMirroringParametersBoosterData.h"
#include "game/Utils/VectorUtils.h"

namespace game {

namespace {

constexpr float CapybaraTwoPi = 6.28318530718f;

// Searches depth first and returns the first match, or null. The root's own name is not tested.
engine::Transform* FindDeep(engine::Transform& root, std::string_view name) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        if (child.GetObject().Name() == name) return &child;
        if (engine::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// Clamps as the authoring tool does: the lower bound wins when the bounds cross.
float ClampToRange(float value, float min, float max) {
    // With value 3, min 5 and max 4 this returns 5.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Steps by at most maxDelta and lands exactly on the target instead of passing it: from 4 toward 5
// by 0.3 gives 4.3, from 4.9 gives 5.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

// Throws when the pet has no DamageArea child. The effect scale is worked out once here, so a
// later change of the player's weapon does not alter it.
CapybaraAIState::CapybaraAIState(Enemy& e, const CapybaraAIStateData& data,
                                 EnemiesContainer& enemiesContainer,
                                 engine::IPublisher<MultiSpawnDamageAreaEvent>& spawnZones)
    : BaseEnemyAIState(e, data),
      _enemiesContainer(enemiesContainer),
      _player(e.Player()),
      _spawnZones(spawnZones),
      _cts(std::make_unique<engine::CancellationTokenSource>(
          engine::CancellationTokenSource::CreateLinkedTokenSource({e.DestroyCancellationToken()}))) {
    _currentRadius = _previousRadius = VectorUtils::FastXZDist(Centre(), _e.Transform().Position());
    engine::Transform* area = FindDeep(_e.GetTransform(), "DamageArea");
    if (!area)
        throw engine::InvalidOperationException("The capybara " + _e.GetObject().Name() +
                                                " has no child named DamageArea");
    _weaponDamageArea = &area->GetObject();
    // The area stays off except while a sweep runs.
    area->GetObject().SetActive(false);
    _epicVFXScale = _data.EpicVFXScale.Min;
    if (_player && _player->MainWeapon()) {
        if (const std::optional<WeaponInfo> weapon = _player->WeaponWithMaxRange();
            weapon && weapon->WeaponCharacteristics) {
            const float d =
                _player->Parameters().GetAttackDistance(weapon->WeaponCharacteristics, weapon->EquipType);
            // Maps the player's attack distance onto the scale range. With distances 4 to 12 and
            // scales 1 to 3, a distance of 6 gives t = 0.25 and a scale of 1.5. A range of zero
            // width would divide by zero, so it switches straight from the smallest to the largest
            // scale at the limit.
            const float span = _data.PlayerAttackDistance.Max - _data.PlayerAttackDistance.Min;
            const float t =
                span != 0 ? std::clamp(std::max(0.0f, d - _data.PlayerAttackDistance.Min) / span, 0.0f, 1.0f)
                          : (d >= _data.PlayerAttackDistance.Max ? 1.0f : 0.0f);
            _epicVFXScale = _data.EpicVFXScale.Min + (_data.EpicVFXScale.Max - _data.EpicVFXScale.Min) * t;
        }
    }
    _effects = _e.GetComponentInChildren<PetEffectsContainer>(true);
}

// Cancelling makes a waiting Sweep or Cooldown return before it touches members of the destroyed
// state.
CapybaraAIState::~CapybaraAIState() {
    _cts->Cancel();
}

// Without a player the circle is centred on the world origin.
engine::Vector3 CapybaraAIState::Centre() const {
    return _player ? _player->Transform().Position() : engine::Vector3(0, 0, 0);
}

// The pet's search range is also the largest radius it may circle at.
float CapybaraAIState::BaseRadius() const {
    return _e.Parameters().GetSearchTargetRange(_e.MainWeaponData(), EquipType::MainWeapon, 0);
}

float CapybaraAIState::AttackTime() const {
    return _e.Parameters().GetSkillDuration(nullptr, 1, EquipType::MainWeapon);
}

float CapybaraAIState::Width() const {
    engine::NavigationAgent* mover = _e.Mover();
    return mover ? mover->Radius() : 0;
}

// Worked out on the first call and kept; a negative field means not yet read. Only the first
// player-mirroring effect counts, and in it the first link for the search range. No effect, no
// link or a disabled minimum gives 0, and that is kept too.
float CapybaraAIState::MinRadius() {
    if (_minRadius >= 0) return _minRadius;
    _minRadius = 0;
    if (EnemyBoosterEffectsHolder* holder = _e.BoosterEffectsHolder()) {
        for (const auto& effect : holder->Effects()) {
            const auto* mirror = dynamic_cast<const PlayerMirroringParametersBooster*>(effect.get());
            if (!mirror) continue;
            for (const LinkToPlayerParameter& link : mirror->EffectData().LinkedToPlayerParameters) {
                if (link.ParamType != ParamType::SearchTargetRange) continue;
                _minRadius = link.MinValue.Enabled() ? link.MinValue.Value() : 0;
                break;
            }
            break;
        }
    }
    return _minRadius;
}

// Radians per second, with the sign giving the direction. During an attack one full circle takes
// AttackTime: 2 s gives about 3.14 per second. Otherwise the move speed serves directly as the
// angular speed, so a wider circle means faster travel over the ground.
float CapybaraAIState::Speed() const {
    if (_attackActive) return CapybaraTwoPi / AttackTime() * _movementDirection;
    return _movementDirection * _e.characteristics.moveSpeed;
}

float CapybaraAIState::RotationSpeed() const {
    const float speed = _e.characteristics.rotationSpeed;
    return _attackActive ? speed * _data.AttackRotationSpeedModifier : speed;
}

// The wanted radius: the distance from the player to the nearest living boss or elite, so that the
// circle passes through it, or the base radius when there is none. The result may lie outside the
// limits; UpdateRadius clamps it.
float CapybaraAIState::Radius() const {
    if (_attackActive) return _lockedRadius;
    const engine::Vector3 centre = Centre();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (Unit* unit : _enemiesContainer.EnumerateTargetsByOwnerFaction(_e.Faction())) {
        const auto* enemy = dynamic_cast<const Enemy*>(unit);
        if (!enemy || !enemy->IsAlive() ||
            (enemy->Tag() != EnemyTag::Boss && enemy->Tag() != EnemyTag::Elite))
            continue;
        const float d = VectorUtils::FastXZDist(centre, unit->Transform().Position());
        if (d < best) {
            best = d;
            found = true;
        }
    }
    return found ? best : BaseRadius();
}

void CapybaraAIState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    const engine::Vector3 centre = Centre();
    const engine::Vector3 at = _e.Transform().Position();
    _angle = std::atan2(at.z - centre.z, at.x - centre.x);
    const float d = VectorUtils::FastXZDist(centre, at);
    // A pet entering at distance 10 with limits 2 and 6 gets radius 6 and walks inward along its
    // current angle before it starts circling.
    const float r = ClampToRange(d, MinRadius(), BaseRadius());
    _isMovingToValidPosition = std::abs(r - d) > 1e-5f;
    _currentRadius = r;
    _previousRadius = d;
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(true, false);
    // Entry starts a cooldown, so the pet does not attack at once.
    Cooldown(_cts->Token()).Forget();
}

void CapybaraAIState::TurnToward(const engine::Vector3& direction, float factor) {
    engine::Transform& transform = _e.Transform();
    transform.SetRotation(engine::Slerp(transform.Rotation(), engine::LookRotation(direction), factor));
}

void CapybaraAIState::OnUpdate() {
    const auto deltaTime = static_cast<float>(engine::Time::DeltaTime());
    if (_isMovingToValidPosition) {
        // The target is recomputed each frame because the player, its centre, may be moving.
        const engine::Vector3 target = VectorUtils::OnCircle(Centre(), _angle, _currentRadius);
        const engine::Vector3 at = _e.Transform().Position();
        const engine::Vector3 towards = target - at;
        const float distance = glm::length(towards);
        if (distance < 0.03f) {
            _e.Transform().SetPosition(target);
            _isMovingToValidPosition = false;
            // Move starts from the previous radius, so it must match the circle just reached or
            // the first heading would be wrong.
            _previousRadius = _currentRadius;
            return;
        }
        const float step = _e.characteristics.moveSpeed * deltaTime;
        _e.Transform().SetPosition(step >= distance ? target : at + towards / distance * step);
        if (distance > 0) TurnToward(towards / distance, RotationSpeed() * deltaTime);
        return;
    }
    // The radius changes first, so that Move can go from the previous radius to the new one in a
    // single step.
    UpdateRadius(deltaTime);
    Move(deltaTime);
    if (CanAttack()) {
        Sweep(_cts->Token()).Forget();
        Cooldown(_cts->Token()).Forget();
    }
}

void CapybaraAIState::UpdateRadius(float deltaTime) {
    if (_attackActive) {
        _currentRadius = _lockedRadius;
        return;
    }
    // The turning speed also paces the radius: a speed of 5 and a frame of 0.02 s change it by at
    // most 0.1.
    _currentRadius = MoveTowards(_currentRadius, Radius(), RotationSpeed() * deltaTime);
    _currentRadius = ClampToRange(_currentRadius, MinRadius(), BaseRadius());
}

void CapybaraAIState::Move(float deltaTime) {
    const engine::Vector3 centre = Centre();
    // Both points use the current centre, so the heading follows the circle and ignores the
    // player's own movement.
    const engine::Vector3 from = VectorUtils::OnCircle(centre, _angle, _previousRadius);
    _angle += Speed() * deltaTime;
    const engine::Vector3 to = VectorUtils::OnCircle(centre, _angle, _currentRadius);
    const engine::Vector3 step = to - from;
    // A zero step has no direction to normalize, so the rotation is kept.
    if (glm::dot(step, step) > 0)
        TurnToward(glm::normalize(step), RotationSpeed() * _data.CatchUpRotationSpeedModifier * deltaTime);
    _e.Transform().SetPosition(to);
    _previousRadius = _currentRadius;
}

bool CapybaraAIState::CanAttack() {
    if (!_e.IsAlive() || !_e.IsActiveAndEnabled() || _cooldownActive) return false;
    const engine::Vector3 centre = Centre();
    const float width = Width();
    // The track is a ring as wide as the agent on either side: radius 5 and agent radius 0.5
    // accept distances from 4.5 to 5.5. A small circle's inner edge stops at 0.
    const float inner = std::max(0.0f, _currentRadius - width);
    const float outer = _currentRadius + width;
    for (Unit* unit : _enemiesContainer.EnumerateTargetsByOwnerFaction(_e.Faction())) {
        if (!unit->IsAlive()) continue;
        const float d = glm::length(unit->Transform().Position() - centre);
        if (d >= inner && d <= outer) return true;
    }
    return false;
}

engine::Task<void> CapybaraAIState::Sweep(engine::CancellationToken token) {
    // The radius is stored before the attack flag is set, since from then on Radius and
    // UpdateRadius return to this value.
    _lockedRadius = _currentRadius;
    // Each sweep turns the pet round, and it keeps the new direction afterwards.
    _movementDirection = -_movementDirection;
    _attackActive = true;
    // Read once, so the effect and the published ring agree on the kind of attack.
    const bool super = SuperAttack();
    if (EnemyAnimator* animator = _e.Animator()) {
        animator->PlayMoveAnimation(false, false);
        animator->PlayAttackAnimation().Forget();
    }
    const engine::Vector3 scale(_epicVFXScale, _epicVFXScale, _epicVFXScale);
    if (PetEffectsContainer* effects = _effects.Get()) {
        if (super) {
            effects->ActivateSpecialAttack(scale);
        } else {
            effects->ActivateRegularAttack(scale);
        }
    }
    if (engine::SceneObject* area = _weaponDamageArea.Get()) area->SetActive(true);
    if (super) {
        const MultiSpawnDamageAreaEvent ring(&_e, Centre(), _e.Transform().Position(),
                                             _movementDirection > 0);
        _spawnZones.Publish(ring);
    }
    Move(static_cast<float>(engine::Time::DeltaTime()));
    // AttackTime covers one circle, so two circles of 2 s last 4 s.
    const double seconds = AttackTime() * CirclesPerAttack();
    const bool waited =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // Cancelled: the state or the pet is gone.
    if (!waited) co_return;
    _attackActive = false;
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(true, false);
    if (engine::SceneObject* area = _weaponDamageArea.Get()) area->SetActive(false);
    if (PetEffectsContainer* effects = _effects.Get()) effects->StopCurrent();
    // Cycles through 0, 1 and 2, and advances only when a sweep runs to its end.
    _attackCount = (_attackCount + 1) % 3;
}

engine::Task<void> CapybaraAIState::Cooldown(engine::CancellationToken token) {
    _cooldownActive = true;
    const float seconds = _e.Parameters().GetSkillCooldown(nullptr, 1, EquipType::MainWeapon);
    const bool waited =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!waited) co_return;
    // A sweep longer than the cooldown holds the flag: with a 3 s cooldown and a 4 s sweep, the
    // next attack is possible only after the sweep ends.
    while (_attackActive) {
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    _cooldownActive = false;
}

}  // namespace game
