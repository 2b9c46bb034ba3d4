/*
 * OnEnter stamps the game time, OnUpdate turns the enemy if asked to, and CanExit measures the
 * delay from that stamp.
 */
#include "game/Battle/Enemies/AI/States/IdleAIState.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/IPlayer.h"

namespace game {

void IdleAIState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    _timeEnter = engine::Time::TimeSinceStart();
}

void IdleAIState::OnUpdate() {
    if (!_data.lookAtPlayer) return;
    IPlayer* player = _e.Player();
    if (!player) return;
    engine::Transform& transform = _e.Transform();
    const engine::Vector3 toPlayer = player->Transform().Position() - transform.Position();
    // Standing on the player's spot leaves no direction, and normalizing a zero vector would give
    // no usable rotation.
    if (glm::dot(toPlayer, toPlayer) < 1e-10f) return;
    transform.SetRotation(engine::LookRotation(glm::normalize(toPlayer), engine::Vector3(0, 1, 0)));
}

bool IdleAIState::CanExit(FSMEntity*) {
    return engine::Time::TimeSinceStart() - _timeEnter >= _data.exitDelay;
}

}  // namespace game
