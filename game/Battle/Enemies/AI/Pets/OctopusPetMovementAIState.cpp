/*
 * Sends a pet to one spot near the player on entering, then has it turn to its targets there and
 * fire an ultimate whenever a countdown runs out. While the state is active the player holds a
 * damage booster, and each summoned ally gets a record with a pooled effect and a death
 * subscription. Leaving the state undoes these, but the ultimate and the delayed heals run as
 * detached tasks tied to a token that only Dispose or the pet's destruction cancels. A flag keeps
 * OnUpdate idle while the ultimate runs.
 */
#include "game/Battle/Enemies/AI/Pets/OctopusPetMovementAIState.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/AI/Pets/OctopusUltimateWeaponHelper.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

OctopusPetMovementAIState::OctopusPetMovementAIState(Enemy& e, const OctopusPetMovementAIStateData& data,
                                                     game::EnemiesContainer& enemiesContainer,
                                                     engine::ISubscriber<TemporaryAllySpawnEvent>& allySpawns,
                                                     PlayerSummonedAlliesController* allies)
    : SelectRandomTargetInRangeMovementAiState(e, data, enemiesContainer),
      _allySpawnSubscriber(allySpawns),
      _cancellation(std::make_unique<engine::CancellationTokenSource>(
          engine::CancellationTokenSource::CreateLinkedTokenSource({e.DestroyCancellationToken()}))),
      _token(_cancellation->Token()),
      _player(dynamic_cast<PlayerBase*>(e.Player())),
      _playerSummonedAlliesController(allies) {
    _octopusUltimateWeaponHelper = e.GetComponentInChildren<OctopusUltimateWeaponHelper>(true);
    if (!_octopusUltimateWeaponHelper)
        throw engine::InvalidOperationException("The octopus " + e.GetObject().Name() +
                                                " has no ultimate helper");
    // The helper gets the same token as this state's tasks, so one cancellation reaches both.
    _octopusUltimateWeaponHelper->Initialize(data.UltWeapon, _token, e);
    _waveSubscription = _octopusUltimateWeaponHelper->OnWaveFired.Subscribe(
        [this](const UltWeaponCharacteristicsData& wave) { OnWaveFired(wave); });
}

OctopusPetMovementAIState::~OctopusPetMovementAIState() {
    Dispose();
}

void OctopusPetMovementAIState::Dispose() {
    _sub.reset();
    if (_cancellation) _cancellation->Cancel();
}

void OctopusPetMovementAIState::OnEnter(FSMEntity* previousState) {
    SelectRandomTargetInRangeMovementAiState::OnEnter(previousState);
    UnitParameters& parameters = _e.Parameters();
    _ultCooldown = parameters.GetSkillCooldown(nullptr, 1, EquipType::MainWeapon);
    _buffStacks = parameters.GetSkillValue(nullptr, 1, EquipType::None);
    if (_player) _player->AddEffect(_data.DamageBooster.Get(), _buffStacks, EquipType::None);
    _e.SetupMainWeapon(_data.DefaultWeapon.Get(), "");
    if (Weapon* weapon = _e.MainWeapon()) weapon->SetIsEnable(true);
    // The first ultimate comes after two thirds of the cooldown.
    _ultDelay = _ultCooldown / 1.5f;
    // Subscribing comes before the pass over the allies already present. An ally seen by both is
    // still buffed once, since Buff skips those it has a record for.
    _sub = std::make_unique<engine::Subscription>(
        _allySpawnSubscriber.Subscribe([this](const TemporaryAllySpawnEvent& e) {
            if (e.Unit) Buff(*e.Unit);
        }));
    if (_playerSummonedAlliesController) {
        for (Enemy* ally : _playerSummonedAlliesController->GetAvailableAllies()) Buff(*ally);
    }
    WalkAroundPlayer();
}

void OctopusPetMovementAIState::Buff(Enemy& ally) {
    if (FindBuffed(ally) != _vfxEffects.end()) return;
    // The record is added even when no effect can be shown, because the duplicate check and the
    // death handler depend on it. The reference holds only until the list next grows or shrinks.
    BuffedAlly& buffed = _vfxEffects.emplace_back();
    buffed.Ally = &ally;
    engine::Container* resolver = _e.Resolver();
    auto* resources = resolver ? resolver->TryResolve<IResourceProvider>() : nullptr;
    ObjectPool* pool = ally.Pool();
    if (resources && pool && !_data.BuffVFX.ObjectName().empty()) {
        if (const std::shared_ptr<engine::SceneObject> effect = _data.BuffVFX.Load(*resources))
            buffed.Effect = &pool->Get(effect.get(), &ally.BoosterEffectsTransform());
    }
    // The cast relies on the event being raised by the ally subscribed to here, which is an Enemy.
    buffed.Death = ally.OnDead.Subscribe([this](IEnemy& dead) { OnAllyDead(static_cast<Enemy&>(dead)); });
}

// Returns the effect to the pool of the ally it was drawn from. The reference is cleared
// afterwards, so a second call releases nothing.
void OctopusPetMovementAIState::ReleaseEffect(BuffedAlly& buffed) {
    engine::SceneObject* effect = buffed.Effect.Get();
    Enemy* ally = buffed.Ally.Get();
    // A gone ally took its effect with it.
    if (effect && ally && ally->Pool()) ally->Pool()->Release(effect);
    buffed.Effect = nullptr;
}

void OctopusPetMovementAIState::OnAllyDead(Enemy& ally) {
    const auto found = FindBuffed(ally);
    if (found == _vfxEffects.end()) return;
    ReleaseEffect(*found);
    // Erased after the death event is done with its handlers.
    BuffedAlly gone = std::move(*found);
    _vfxEffects.erase(found);
    gone.Death.Dispose();
}

// Compares by identity, not by value. Adding or erasing a record can invalidate the returned
// iterator, so use it at once.
std::vector<OctopusPetMovementAIState::BuffedAlly>::iterator OctopusPetMovementAIState::FindBuffed(
    const Enemy& ally) {
    return std::ranges::find_if(_vfxEffects,
                                [&ally](const BuffedAlly& buffed) { return buffed.Ally.Get() == &ally; });
}

// Picks the spot once per entry; the pet does not follow a player who walks away afterwards.
void OctopusPetMovementAIState::WalkAroundPlayer() {
    const engine::Vector3 player = GetPlayerPosition();
    const float range = Player
                            ? Player->Parameters().GetSearchTargetRange(
                                  Player->Parameters().MainWeaponCharacteristics(), EquipType::MainWeapon, 0)
                            : 0.0f;
    engine::Vector3 direction(0, 0, 0);
    if (_data.IsRandomPointAtStart) {
        direction = RandomHorizontalDirection();
    } else {
        const engine::Vector3 at = _e.Transform().Position();
        const engine::Vector2 flat(at.x - player.x, at.z - player.z);
        const float length = glm::length(flat);
        // The direction points from the player to the pet, so the pet settles on the side it is
        // already on. If both stand on the same spot the direction stays zero and the goal is the
        // player's own position.
        if (length > 0) direction = engine::Vector3(flat.x / length, 0, flat.y / length);
    }
    // With a minimum of 4, a range of 10 and a modifier of 0.7 the distance is 7; without a player
    // the range is 0 and the minimum of 4 holds.
    const float distance =
        std::max(_data.MinMovementRadiusValue, range * _data.PlayerAttackRadiusMovementModificator);
    _destination = NearestNavigable(player + direction * distance);
    if (engine::NavigationAgent* mover = _e.Mover()) {
        mover->SetCanMove(true);
        mover->SetMaxSpeed(NormalSpeed());
        mover->SetDestination(_destination);
    }
}

// Only the yaw changes, at the pet's rotation speed, as an attacking enemy turns.
void OctopusPetMovementAIState::TurnToward(const engine::Vector3& point) {
    engine::Transform& transform = _e.Transform();
    const engine::Vector3 toTarget = point - transform.Position();
    // A point at the pet's own position gives no direction, and normalizing a zero vector would
    // yield invalid numbers.
    if (glm::dot(toTarget, toTarget) < 1e-10f) return;
    const engine::Quaternion current = transform.Rotation();
    const engine::Quaternion turned =
        engine::Nlerp(current, engine::LookRotation(glm::normalize(toTarget)),
                      _e.characteristics.rotationSpeed * static_cast<float>(engine::Time::DeltaTime()));
    // Only the yaw part of the blended turn is kept, so a target above or below does not tilt the
    // pet. Crossing the half turn does no harm: from 179 to -179 degrees the difference is -358,
    // the same turn as 2.
    const float yaw = engine::ToEulerAngles(turned).y - engine::ToEulerAngles(current).y;
    transform.SetRotation(engine::AngleAxis(yaw, engine::Axis::Up) * current);
}

void OctopusPetMovementAIState::OnUpdate() {
    if (_isUsingUltimate) return;
    engine::NavigationAgent* mover = _e.Mover();
    // Until the pet arrives it neither looks for targets nor turns, and the ultimate's countdown
    // stands still. With a cooldown of 12 the first ultimate is therefore due 8 seconds after
    // arrival, not after entry.
    if (mover && !mover->ReachedDestination()) return;
    UpdateTarget();
    if (Unit* target = CurrentTarget()) {
        engine::Transform* hitPoint = target->HitPoint();
        TurnToward(hitPoint ? hitPoint->Position() : target->Transform().Position());
    }
    if (_ultDelay <= 0) {
        UseUltimate(_token).Forget();
    } else {
        _ultDelay -= static_cast<float>(engine::Time::DeltaTime());
    }
}

engine::Task<void> OctopusPetMovementAIState::UseUltimate(engine::CancellationToken token) {
    const std::string name = _e.GetObject().Name();
    engine::Log::Info(name + ": Using Ult!");
    _isUsingUltimate = true;
    if (Weapon* weapon = _e.MainWeapon()) {
        // Disabled before the wait below, so that the attack in progress can finish without
        // another one following it.
        weapon->SetIsEnable(false);
        weapon->SetIgnoreAttackAnimation(true);
    }
    // The weapon is fetched again on each pass rather than held across the wait, so a weapon that
    // is replaced or gone meanwhile is not used.
    while (_e.MainWeapon() && _e.MainWeapon()->IsAttacking()) {
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        // Cancelled: the pet is gone, and this state with it.
        if (!running) co_return;
    }
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(true, false);
    // OnUpdate does not refresh the target during an ultimate, so it is done here, after the wait
    // and right before firing.
    UpdateTarget();
    co_await _octopusUltimateWeaponHelper->Fire();
    // Fire gives no result to test, so the token is checked before any member is touched again.
    if (token.IsCancellationRequested()) co_return;
    for (int i = 0; i < 2; ++i) {
        const bool running =
            co_await engine::NextFrame(engine::FrameStage::EndOfFrame, token).SuppressCancellationThrow();
        if (!running) co_return;
    }
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(false, false);
    if (Weapon* weapon = _e.MainWeapon()) {
        weapon->SetIgnoreAttackAnimation(false);
        weapon->SetIsEnable(true);
    }
    _isUsingUltimate = false;
    // The full cooldown is counted from the end of the ultimate, so a cooldown of 12 and an
    // ultimate of 3 seconds put 15 seconds between two starts.
    _ultDelay = _ultCooldown;
    engine::Log::Info(name + ": Done ulting. :3");
}

void OctopusPetMovementAIState::OnWaveFired(const UltWeaponCharacteristicsData& wave) {
    // Each heal wave starts its own wait beside the ultimate, so several heals can be pending at
    // once.
    if (wave.IsHealWave) HealLater(wave.HealDelay, _token).Forget();
}

engine::Task<void> OctopusPetMovementAIState::HealLater(float seconds, engine::CancellationToken token) {
    const bool waited =
        co_await engine::Delay(seconds, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    if (!waited) co_return;
    // Nothing here asks whether the state is still active, so a heal already waiting reaches the
    // player even after the pet has left the state.
    if (_player) _player->AddEffect(_data.HealBooster.Get(), 1, EquipType::None);
}

void OctopusPetMovementAIState::OnExit(FSMEntity* nextState) {
    SelectRandomTargetInRangeMovementAiState::OnExit(nextState);
    // The spawn subscription ends first, so no ally can be added while the records are being
    // undone.
    _sub.reset();
    for (BuffedAlly& buffed : _vfxEffects) {
        ReleaseEffect(buffed);
        // Ends the death handler before its record is cleared, so a later death of that ally no
        // longer calls into this state.
        buffed.Death.Dispose();
    }
    _vfxEffects.clear();
    if (_player) _player->RemoveEffect(_data.DamageBooster.Get());
}

}  // namespace game
