#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// One effect of a talent node: the booster it grants and its stacks at each level (entry l - 1 holds the
// total at level l).
struct TreeEffect {
    DefinitionReference<game::BoosterEffectData> BoosterEffectData;
    std::vector<std::int32_t> AppliedCount;
    std::string Description;
    engine::SpritePtr Icon;

    // The stacks at `level`: 0 below level 1, beyond the list or without stacks.
    std::int32_t GetCountByLvl(std::int32_t level) const;

    template <class V>
    void Visit(V& v) {
        v("BoosterEffectData", BoosterEffectData);
        v("AppliedCount", AppliedCount);
        v("Description", Description);
        v("Icon", Icon);
    }
};

}  // namespace game
