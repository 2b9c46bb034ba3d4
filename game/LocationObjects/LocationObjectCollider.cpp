/*
 * Calls an action with the player while the player is near the object, by measuring the distance
 * each frame with the physics collider switched off. Nothing happens until Initialize has supplied
 * the action and Inject the player.
 */
#include "game/LocationObjects/LocationObjectCollider.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/Units/Players/LazyPlayer.h"
#include "game/Units/Players/PlayerCore.h"

namespace game {

void LocationObjectCollider::Inject(LazyPlayer& player) {
    _player = &player;
}

void LocationObjectCollider::Initialize(Callback activateAction) {
    _activateAction = std::move(activateAction);
    _isActive = true;
}

void LocationObjectCollider::Start() {
    if (auto* collider = GetObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void LocationObjectCollider::Update() {
    if (!_isActive || !_player || !_activateAction) return;
    PlayerCore* player = _player->GetValue<PlayerCore>();
    if (!player) return;
    const engine::Vector3 a = GetTransform().Position();
    const engine::Vector3 b = player->GetTransform().Position();
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    // Height is ignored: offsets of 3 in x and 4 in z give 5. The action repeats every frame in
    // range.
    if (std::sqrt(dx * dx + dz * dz) <= distanceToPlayerToActivate) _activateAction(*player);
}

}  // namespace game
