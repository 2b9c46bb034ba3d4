/*
 * Counts a private copy of the delay down by frame time and, once it reaches zero, activates the
 * target and clears a flag that turns later updates into no-ops.
 */
#include "game/Utils/ActivateAfterScript.h"

#include "engine/core/Time.h"
#include "game/Utils/RequiredReference.h"

namespace game {

void ActivateAfterScript::OnEnable() {
    _lifeTime = lifeTime;
}

void ActivateAfterScript::Update() {
    if (!_needToActivate) return;
    _lifeTime -= static_cast<float>(engine::Time::DeltaTime());
    if (_lifeTime <= 0) {
        Required(OBJToActivate, "OBJToActivate", *this).SetActive(true);
        _needToActivate = false;
    }
}

}  // namespace game
