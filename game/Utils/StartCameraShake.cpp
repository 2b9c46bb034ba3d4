/*
 * Starts the shake before switching the object off; an unset Shaker throws first and leaves it
 * active.
 */
#include "game/Utils/StartCameraShake.h"

#include "engine/scene/SceneObject.h"
#include "game/Utils/RequiredReference.h"

namespace game {

void StartCameraShake::OnEnable() {
    Required(Shaker, "Shaker", *this).StartShaking();
    GetObject().SetActive(false);
}

}  // namespace game
