/*
 * Looks the child up by name, sets its active flag from the record and moves on whether or not it
 * was found.
 */
#include "game/Battle/Enemies/AI/States/EnableDisableTransformState.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"

namespace game {

FSMEntity* EnableDisableTransformState::EnterAndGetNext(FSMEntity*) {
    if (engine::Transform* child = _e.Transform().FindDeep(_data.transformName))
        child->GetObject().SetActive(_data.enable);
    return FirstNext();
}

}  // namespace game
