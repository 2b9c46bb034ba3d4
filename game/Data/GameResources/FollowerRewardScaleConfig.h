/*
 * Holds a plain list of float multipliers and exposes it to visitors and readers.
 */
#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Followers multipliers by hard-mode chapter index.
class FollowerRewardScaleConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.FollowerRewardScaleConfig";

    std::vector<float> _multipliers;

    // Refers to the config's own vector, so it must not outlive the config; the list may be empty.
    const std::vector<float>& Multipliers() const { return _multipliers; }

    template <class V>
    void Visit(V& v) {
        v("_multipliers", _multipliers);
    }
};

}  // namespace game
