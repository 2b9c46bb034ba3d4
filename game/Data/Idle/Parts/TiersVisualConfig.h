#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/Definitions/IDefinition.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// The look of one part tier.
struct TierVisual {
    PartTier Tier = PartTier::Tier1;
    engine::SpritePtr ChapterEmblem;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("ChapterEmblem", ChapterEmblem);
    }
};

class TiersVisualConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.TiersVisualConfig";

    std::vector<TierVisual> Tiers;

    // The first visual of that tier, or null.
    const TierVisual* GetTierVisual(PartTier tier) const {
        for (const TierVisual& visual : Tiers) {
            if (visual.Tier == tier) return &visual;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("Tiers", Tiers);
    }
};

}  // namespace game
