#pragma once

#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

// The definition of an effect that applies other boosters to its unit and keeps track of them.
class ApplicatorBoosterData : public BoosterEffectData, public IStackableBoosterData {
public:
    // Upper bound of the stack count; 0 or less: none.
    float maxStackCount = -1;
    // Stopping the applicator takes back what it applied.
    bool RemoveAppliedBoostersWhenStopped = true;
    std::vector<EffectToApply> AppliedBoosters;

    float MaxStackCount() const override { return maxStackCount; }
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("MaxStackCount", maxStackCount);
        v("RemoveAppliedBoostersWhenStopped", RemoveAppliedBoostersWhenStopped);
        v("AppliedBoosters", AppliedBoosters);
    }
};

}  // namespace game
