#pragma once

#include "game/Progress/StatChange/GameFeature.h"

namespace game {

// A meta feature's contribution to the player's parameters changed; published by the module that
// changed it, synchronously.
struct FeatureChangeEvent {
    GameFeature Feature = GameFeature::Parts;
};

}  // namespace game
