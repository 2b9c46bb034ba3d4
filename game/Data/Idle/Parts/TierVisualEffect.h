#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// The effects a part shows from one tier up: one on the player, one on the gadget at the child named
// EffectTransformName.
struct TierVisualEffect {
    PartTier Tier = PartTier::Tier1;
    AssetReference<engine::SceneObject> PlayerEffect;
    AssetReference<engine::SceneObject> GadgetEffect;
    std::string EffectTransformName;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("PlayerEffect", PlayerEffect);
        v("GadgetEffect", GadgetEffect);
        v("EffectTransformName", EffectTransformName);
    }
};

}  // namespace game
