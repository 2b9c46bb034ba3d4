/*
 * Keeps its own countdown, _delayTime, copied from the main weapon on entry and lowered each
 * update; CanExit opens once it reaches zero. Meanwhile, given a player and an agent, speed and
 * destination are set anew each update from where the two units stand.
 */
#include "game/Battle/Enemies/AI/States/RunAwayAIState.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

float RunAwayAIState::MoveSpeed() const {
    return _e.Parameters().MoveSpeed();
}

float RunAwayAIState::SpeedMultiplier() const {
    return _e.SpeedMultiplier();
}

float RunAwayAIState::Speed() const {
    return MoveSpeed() * SpeedMultiplier() * _e.moveModifier * _data.moveSpeedModifier;
}

bool RunAwayAIState::CanEnter(FSMEntity*) {
    const Weapon* weapon = _e.MainWeapon();
    return weapon && !weapon->IsAttacking() && weapon->delayTime > 0;
}

void RunAwayAIState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(true, false);
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(Speed());
    const Weapon* weapon = _e.MainWeapon();
    // No weapon gives 0, so the state may be left at once.
    _delayTime = weapon ? weapon->delayTime : 0;
}

void RunAwayAIState::OnUpdate() {
    // Counted before the early return, so the state still ends without a player or agent.
    _delayTime -= static_cast<float>(engine::Time::DeltaTime());
    IPlayer* player = _e.Player();
    engine::NavigationAgent* mover = _e.Mover();
    if (!player || !mover) return;
    const engine::Vector3 position = _e.Transform().Position();
    // Points from player to enemy. With runAwayDistance 10, an enemy 3 away is sent 7 farther out,
    // and one 12 away comes 2 back in.
    const engine::Vector3 offset = position - player->Transform().Position();
    const float d = glm::length(offset);
    // On the player's very spot the length is no usable divisor; the zero vector sends the enemy
    // to where it stands.
    const engine::Vector3 away = d > 1e-5f ? offset / d : engine::Vector3(0, 0, 0);
    mover->SetMaxSpeed(Speed());
    // The point on the line through player and enemy at runAwayDistance from the player.
    mover->SetDestination(position + away * (_data.runAwayDistance - d));
}

bool RunAwayAIState::CanExit(FSMEntity*) {
    return _delayTime <= 0;
}

void RunAwayAIState::OnExit(FSMEntity* nextState) {
    BaseEnemyAIState::OnExit(nextState);
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(0);
}

}  // namespace game
