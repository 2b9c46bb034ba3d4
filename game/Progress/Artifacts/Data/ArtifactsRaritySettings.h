#pragma once

#include <cstdint>

#include "game/Data/Idle/Rarity/RarityWeights.h"
#include "game/Data/SerializedTime.h"

namespace game {

// One quality level of the roulette: the essence it costs, how long reaching it takes and the artifact
// rarity weights while it is current.
struct ArtifactsRaritySettings {
    std::int32_t EssenceNeededCount = 0;
    SerializedTime UpgradeTime;
    RarityWeights ArtifactsRarityWeights;

    template <class V>
    void Visit(V& v) {
        v("EssenceNeededCount", EssenceNeededCount);
        v("UpgradeTime", UpgradeTime);
        v("ArtifactsRarityWeights", ArtifactsRarityWeights);
    }
};

}  // namespace game
