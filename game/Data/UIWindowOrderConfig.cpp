/*
 * Checks the configured window kinds in order and throws at the first undefined number, so one
 * call reports a single bad entry; an empty list passes.
 */
#include "game/Data/UIWindowOrderConfig.h"

#include <cstdint>
#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void UIWindowOrderConfig::Validate() const {
    for (std::size_t i = 0; i < Windows.size(); ++i) {
        if (WindowTypeExtensions::IsDefined(Windows[i])) continue;
        throw engine::InvalidOperationException(
            std::string(TypeName) + ": Windows[" + std::to_string(i) + "] is " +
            std::to_string(static_cast<std::int32_t>(Windows[i])) + ", which names no WindowType");
    }
}

}  // namespace game
