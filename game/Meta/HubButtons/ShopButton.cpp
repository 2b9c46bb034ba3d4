/*
 * Takes the lock state and the list of shop cells once, in Start, then polls those cells every
 * frame and gives both badges the same result.
 */
#include "game/Meta/HubButtons/ShopButton.h"

#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

void ShopButton::Start() {
    _isUnlocked = !_lock || (_locks && _locks->IsUnlocked(_lock.get()));
    _shopElements.clear();
    if (engine::SceneObject* content = _shopContent.Get()) {
        for (IShopElementWithPoi* element : content->GetComponentsInChildren<IShopElementWithPoi>(false)) {
            // The Ref stored beside each cell needs the component behind the interface, so an
            // element that is no component is left out.
            if (auto* component = dynamic_cast<engine::Component*>(element))
                _shopElements.emplace_back(*component, element);
        }
    }
}

bool ShopButton::IsPoiOn() const {
    if (!_isUnlocked) return false;
    for (const auto& [component, element] : _shopElements) {
        // The Ref is tested first because the raw `element` pointer dangles once its component is
        // destroyed.
        if (component.Get() && element->IsPoiOn()) return true;
    }
    return false;
}

void ShopButton::Update() {
    const bool shown = IsPoiOn();
    for (const engine::Ref<engine::SceneObject>* badge : {&_poiDefault, &_poiSelected}) {
        engine::SceneObject* object = badge->Get();
        if (object && object->ActiveSelf() != shown) object->SetActive(shown);
    }
}

}  // namespace game
