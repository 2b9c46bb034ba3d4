/*
 * Checks one ad buff's settings and throws at the first broken rule, so a config with several
 * mistakes reports them one at a time. The message starts with the type name and the asset's id.
 */
#include "game/Progress/AdBuffs/AdBuffConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void AdBuffConfig::Validate() const {
    const std::string where = std::string(TypeName) + ": " + Id() + ": ";
    if (Duration.Seconds() <= 0)
        throw engine::InvalidOperationException(where + "Duration must be above 0 seconds, is " +
                                                std::to_string(Duration.Seconds()));
    // Equal durations pass: the buff then holds just one pump's time.
    if (MaxDuration.Seconds() < Duration.Seconds()) {
        throw engine::InvalidOperationException(
            where + "MaxDuration (" + std::to_string(MaxDuration.Seconds()) +
            " s) must not be below Duration (" + std::to_string(Duration.Seconds()) + " s)");
    }
    // Must come before the next check, since front() on an empty vector is undefined.
    if (Levels.empty()) throw engine::InvalidOperationException(where + "Levels is empty");
    if (Levels.front().TotalAdsRequired != 0) {
        throw engine::InvalidOperationException(where + "Levels: the first level must need 0 pumps, needs " +
                                                std::to_string(Levels.front().TotalAdsRequired));
    }
    // Equal neighbours fail too. With 0, 5, 5 the loop stops at i = 2 and the message names level
    // 3, counting from one.
    for (std::size_t i = 1; i < Levels.size(); ++i) {
        if (Levels[i].TotalAdsRequired <= Levels[i - 1].TotalAdsRequired)
            throw engine::InvalidOperationException(where + "Levels: TotalAdsRequired must rise, level " +
                                                    std::to_string(i + 1) + " does not");
    }
    if (!Booster.Get()) throw engine::InvalidOperationException(where + "Booster is missing");
}

}  // namespace game
