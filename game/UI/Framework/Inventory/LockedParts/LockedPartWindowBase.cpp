/*
 * Gives both windows one way to close, shared by every button in the list.
 */
#include "game/UI/Framework/Inventory/LockedParts/LockedPartWindowBase.h"

#include "engine/scene/SceneObject.h"

namespace game {

void LockedPartWindowBase::Close() {
    // Runs before the object is deactivated, so an override still finds its window active.
    OnCloseAction();
    GetObject().SetActive(false);
}

void LockedPartWindowBase::Start() {
    for (engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    }
}

}  // namespace game
