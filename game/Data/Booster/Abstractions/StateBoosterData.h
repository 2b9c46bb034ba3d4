#pragma once

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// The definition of a timed state of a unit.
class StateBoosterData : public BoosterEffectData {
public:
    // Seconds; 0 or less: until removed.
    float Duration = 0;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("Duration", Duration);
    }
};

}  // namespace game
