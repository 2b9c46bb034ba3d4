/*
 * Passes a component's name, enabled state and cancellation token through to its scene object and
 * scene system.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing, so callbacks are not repeated, and a destroyed
    // component stays as it is.
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    SceneSystem& system = _object->GetScene().System();
    if (enabled) {
        system.EnableComponent(*this);
    } else {
        system.DisableComponent(*this);
    }
}

CancellationToken Component::DestroyCancellationToken() const {
    return _object->DestroyCancellationToken();
}

}  // namespace engine
