#pragma once

#include <string>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// The definition of an effect whose stacks are separately timed entries up to a limit the caller gives
// at each add (the holder's second add form).
class ConfigurableBoosterData : public BoosterEffectData {
public:
    // The shared visual shown while the effect lives; none when empty.
    std::string ActivateEffectTemplate;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("ActivateEffectTemplate", ActivateEffectTemplate);
    }
};

}  // namespace game
