/*
 * Maps each rarity to a fixed opaque colour through a switch, with no state of its own.
 */
#pragma once

#include "engine/math/Color.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The colour of each rarity on the artifact screens.
class ArtifactRarityColors {
public:
    static engine::Color Of(RarityType rarity) {
        switch (rarity) {
            case RarityType::Common:
                return {0.72f, 0.74f, 0.78f, 1};
            case RarityType::Uncommon:
                return {0.42f, 0.82f, 0.38f, 1};
            case RarityType::Rare:
                return {0.32f, 0.62f, 0.95f, 1};
            case RarityType::Epic:
                return {0.72f, 0.42f, 0.93f, 1};
            case RarityType::Legendary:
                return {0.98f, 0.72f, 0.22f, 1};
            case RarityType::Ultimate:
                return {0.95f, 0.33f, 0.33f, 1};
        }
        // Reached by a value outside the listed rarities, such as one cast from a number; it gets
        // opaque white instead of undefined behaviour.
        return {1, 1, 1, 1};
    }
};

}  // namespace game
