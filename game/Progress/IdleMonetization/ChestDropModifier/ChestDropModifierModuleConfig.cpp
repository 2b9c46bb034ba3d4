#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModuleConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void ChestDropModifierModuleConfig::Validate() const {
    const std::string table(TypeName);
    if (AddTime.Seconds() <= 0) {
        throw engine::InvalidOperationException(table + ": AddTime must be above 0 seconds, is " +
                                                std::to_string(AddTime.Seconds()));
    }
    // A cap below one ad's time could never be reached by the ad button and is cut on the second ad.
    if (MaxTime.Seconds() < AddTime.Seconds()) {
        throw engine::InvalidOperationException(table + ": MaxTime (" + std::to_string(MaxTime.Seconds()) +
                                                " s) must not be below AddTime (" +
                                                std::to_string(AddTime.Seconds()) + " s)");
    }
}

}  // namespace game
