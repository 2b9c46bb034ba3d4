/*
 * Polls the player's distance each frame and calls the stored callback while armed. It does not
 * disarm itself: the location object does that from within the callback, which ends the repeated
 * firing.
 */
#include "game/Battle/LocationObjects/LocationObjectCollider.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Utils/VectorUtils.h"

namespace game {

void LocationObjectCollider::Inject(LazyPlayer& player) {
    _player = &player;
}

// Setting the callback also arms the trigger, so an owner that wants it idle must call Deactivate
// afterwards.
void LocationObjectCollider::Initialize(Callback activateAction) {
    _activateAction = std::move(activateAction);
    _isActive = true;
}

void LocationObjectCollider::Start() {
    if (auto* collider = GetObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void LocationObjectCollider::Update() {
    if (!_isActive || !_player || !_activateAction) return;
    // The player is looked up anew each frame, and a frame without one is passed over.
    PlayerCore* player = _player->GetValue<PlayerCore>();
    if (!player) return;
    const engine::Vector3 a = GetTransform().Position();
    const engine::Vector3 b = player->GetTransform().Position();
    if (VectorUtils::FastXZDist(a, b) <= distanceToPlayerToActivate) _activateAction(*player);
}

}  // namespace game
