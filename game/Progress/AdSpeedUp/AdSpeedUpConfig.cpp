#include "game/Progress/AdSpeedUp/AdSpeedUpConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void AdSpeedUpConfig::Validate() const {
    // A speed-up of no length would use a daily activation and an ad for nothing.
    if (Duration.Seconds() <= 0) {
        throw engine::InvalidOperationException(std::string(TypeName) +
                                                ": Duration must be above 0 seconds, is " +
                                                std::to_string(Duration.Seconds()));
    }
}

}  // namespace game
