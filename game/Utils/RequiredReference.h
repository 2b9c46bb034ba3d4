#pragma once

#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The target of a reference a component's configuration must set. A missing one is a configuration
// error: InvalidOperationException naming the field, the component and its object (the engine logs
// it for the callback that needed it).
template <class T>
T& Required(const engine::Ref<T>& reference, std::string_view field, const engine::Component& owner) {
    if (T* target = reference.Get()) return *target;
    throw engine::InvalidOperationException("The field " + std::string(field) + " of " + owner.TypeName() +
                                            " on '" + owner.Name() + "' is not set");
}

}  // namespace game
