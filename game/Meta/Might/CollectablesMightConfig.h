#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/Might/IMightConfig.h"

namespace game {

// A collection's first item is worth BaseValue, each further one the previous worth × Multiplier.
class CollectablesMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.CollectablesMightConfig";

    float BaseValue = 0.0f;
    float Multiplier = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("BaseValue", BaseValue);
        v("Multiplier", Multiplier);
    }
};

}  // namespace game
