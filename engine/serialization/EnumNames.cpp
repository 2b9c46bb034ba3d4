/*
 * Throws for ParseEnum, quoting the text as the caller passed it.
 */
#include "engine/serialization/EnumNames.h"

namespace engine::detail {

void ThrowEnumValueNotFound(std::string_view text) {
    throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace engine::detail
