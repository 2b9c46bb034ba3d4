#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"

namespace game {

// The aura of a buffer enemy: every frame its boosters go to the units around it, with the radius and
// stacks of the wave's buffer parameters.
class BuffApplyingBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.ApplyingBoosters.BuffApplyingBoosterData";

    // Seconds; 0 or less: no time limit.
    float time = -1;
    // Shown on the enemy, scaled to the radius; none when empty.
    std::string bufferVfx;
    std::vector<BoostersForTargets> boosters;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (BoostersForTargets& entry : boosters)
            for (auto& booster : entry.boosters) booster.Link(definitions, Id(), "boosters");
    }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("time", time);
        v("bufferVfx", bufferVfx);
        v("boosters", boosters);
    }
};

}  // namespace game
