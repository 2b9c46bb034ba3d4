#pragma once

#include <cstdint>
#include <utility>

#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

// A skin's level step (its token cost and the effect it grants while the skin is above it) or a pet's
// collection bonus (the collection stars it needs and the effect it gives the pet unit).
struct PetSkinEffect {
    std::int32_t StarsCount = 0;
    game::EffectToApply EffectToApply;

    PetSkinEffect() = default;
    PetSkinEffect(game::EffectToApply effectToApply, std::int32_t starsCount)
        : StarsCount(starsCount), EffectToApply(std::move(effectToApply)) {}

    template <class V>
    void Visit(V& v) {
        v("StarsCount", StarsCount);
        v("EffectToApply", EffectToApply);
    }
};

}  // namespace game
