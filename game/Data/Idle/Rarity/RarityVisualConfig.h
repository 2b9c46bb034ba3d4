#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The look of one rarity.
struct RarityVisual {
    RarityType Rarity = RarityType::Common;
    engine::Color Color = engine::Color::White();
    engine::SpritePtr RarityTab;
    engine::SpritePtr RewardRarityBack;
    engine::SpritePtr BundleRarityBack;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Color", Color);
        v("RarityTab", RarityTab);
        v("RewardRarityBack", RewardRarityBack);
        v("BundleRarityBack", BundleRarityBack);
    }
};

// The look of every rarity, looked up by rarity: the first record of it counts, and there is no
// fallback to another rarity.
class RarityVisualConfig {
public:
    std::vector<RarityVisual> _rarityVisuals;

    // The first record of the rarity, or null.
    const RarityVisual* GetRarityVisual(RarityType rarity) const {
        for (const RarityVisual& visual : _rarityVisuals) {
            if (visual.Rarity == rarity) return &visual;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("_rarityVisuals", _rarityVisuals);
    }
};

}  // namespace game
