/*
 * Takes the short name from the full one at construction and keeps it as a view into the stored
 * string.
 */
#include "game/Core/App/ResourceSystem/TypeDescriptor.h"

#include <utility>

namespace game {

TypeDescriptor::TypeDescriptor(std::string fullName, engine::TypeId id, std::type_index type)
    : _fullName(std::move(fullName)), _id(id), _type(type) {
    // In "Data.Idle.EnemyProgressionConfig" the last dot is at 9, so the name starts at 10;
    // without a dot the whole string is the name.
    const std::size_t dot = _fullName.rfind('.');
    _name = std::string_view(_fullName).substr(dot == std::string::npos ? 0 : dot + 1);
}

}  // namespace game
