#pragma once

#include <cstdint>
#include <string>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// A base stat an artifact can roll: an artifact of level L gets the booster with
// ApplyCountBase + L x ApplyCountPerLvl stacks.
struct ArtifactBaseStat {
    std::string Id;
    DefinitionReference<BoosterEffectData> Booster;
    std::int32_t ApplyCountBase = 0;
    std::int32_t ApplyCountPerLvl = 0;

    std::int32_t StacksAt(std::int32_t level) const { return ApplyCountBase + level * ApplyCountPerLvl; }

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Booster", Booster);
        v("ApplyCountBase", ApplyCountBase);
        v("ApplyCountPerLvl", ApplyCountPerLvl);
    }
};

}  // namespace game
