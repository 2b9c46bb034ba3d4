/*
 * Derives a node's display name from its run-time type.
 */
#include "game/Core/FSM/Runtime/Abstractions/FSMEntity.h"

#include <typeinfo>

#include "engine/scene/ComponentType.h"

namespace game {

std::string FSMEntity::TypeName() const {
    std::string name = engine::DemangledTypeName(typeid(*this));
    // Searching only before '<' keeps template arguments out: "game::A<game::B>" gives
    // "A<game::B>".
    const std::size_t angle = name.find('<');
    const std::size_t colons = name.rfind("::", angle);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace game
