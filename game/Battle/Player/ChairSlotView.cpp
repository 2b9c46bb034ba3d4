/*
 * Switches a chair slot's effects on or off through one container object.
 */
#include "game/Battle/Player/ChairSlotView.h"

namespace game {

void ChairSlotView::EnableEffects(bool enable) {
    if (engine::SceneObject* container = _effectsContainer.Get()) container->SetActive(enable);
}

}  // namespace game
