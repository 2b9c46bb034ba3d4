/*
 * Puts the trigger's object on its named physics layer at Awake, then forwards each collider entry
 * as an event, with no filtering or counting of its own.
 */
#include "game/Battle/LevelSpace/Procedural/LevelSectionCollider.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace game {

void LevelSectionCollider::Awake() {
    if (const std::optional<int> layer = engine::LayerMask::TryNameToLayer(LayerName)) {
        GetObject().SetLayer(*layer);
    } else {
        // The object keeps the layer it already had.
        engine::Log::Warning("No physics layer \"LevelSection\" for the section trigger " + Name());
    }
}

void LevelSectionCollider::OnTriggerEnter(engine::Collider&) {
    OnPassedByPlayer.Invoke();
}

}  // namespace game
