/*
 * Holds the single rate that turns currency spent in the talent trees into might; at the default
 * of 0 the share is 0 too.
 */
#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/Might/IMightConfig.h"

namespace game {

class TreeProgressionMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.TreeProgressionMightConfig";

    float ModifierPerSpentCPU = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("ModifierPerSpentCPU", ModifierPerSpentCPU);
    }
};

}  // namespace game
