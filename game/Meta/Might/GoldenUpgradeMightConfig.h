/*
 * Supplies the two factors from which the golden upgrade's provider weighs each level.
 */
#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/Might/IMightConfig.h"

namespace game {

class GoldenUpgradeMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.GoldenUpgradeMightConfig";

    float StatUpgradeModifier = 0.0f;
    // Multiplied by StatUpgradeModifier as well, so it states a level-up's worth in stat upgrades;
    // with StatUpgradeModifier at 0 it has no effect.
    float LevelUpModifier = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("StatUpgradeModifier", StatUpgradeModifier);
        v("LevelUpModifier", LevelUpModifier);
    }
};

}  // namespace game
