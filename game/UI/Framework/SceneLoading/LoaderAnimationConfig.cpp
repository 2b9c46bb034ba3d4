/*
 * Checks the steps in order and stops at the first bad one, naming its row counted from 0.
 */
#include "game/UI/Framework/SceneLoading/LoaderAnimationConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void LoaderAnimationConfig::Validate() const {
    for (std::size_t row = 0; row < loaderSettings.size(); ++row) {
        const LoaderAnimationSetting& setting = loaderSettings[row];
        const std::string where = std::string(TypeName) + ".loaderSettings[" + std::to_string(row) + "]";
        // Written as a negated comparison so that NaN is rejected too; `Time < 0` would let it
        // through. Zero passes.
        if (!(setting.Time >= 0)) throw engine::ArgumentException(where + ".Time must not be negative");
        if (!(setting.Progress >= 0 && setting.Progress <= 1))
            throw engine::ArgumentException(where + ".Progress must lie between 0 and 1");
    }
}

}  // namespace game
