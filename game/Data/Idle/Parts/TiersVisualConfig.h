#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

// The look of one part tier.
struct TierVisual {
    PartTier Tier = PartTier::Tier1;
    engine::Color StarColor = engine::Color::White();
    std::string NameTierLocalizationKey;
    engine::SpritePtr ChapterPackBack;
    engine::SpritePtr ChapterPackHeaderBack;
    AssetReference<engine::SceneObject> MetaEnvironment;
    engine::SpritePtr ChapterProgressIcon;
    engine::SpritePtr ChapterEmblem;
    engine::SpritePtr ChapterEmblemSign;
    // The tier this one is a stage of, when it is: its name comes before this tier's in the new-tier window.
    std::optional<PartTier> ParentTier;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("StarColor", StarColor);
        v("NameTierLocalizationKey", NameTierLocalizationKey);
        v("ChapterPackBack", ChapterPackBack);
        v("ChapterPackHeaderBack", ChapterPackHeaderBack);
        v("MetaEnvironment", MetaEnvironment);
        v("ChapterProgressIcon", ChapterProgressIcon);
        v("ChapterEmblem", ChapterEmblem);
        v("ChapterEmblemSign", ChapterEmblemSign);
        v("ParentTier", ParentTier);
    }
};

// The look of every part tier, looked up by tier (hard tiers by their own values): the first record of
// it counts, and there is no fallback to another tier. It also names the bundles of the tiers' meta
// environments.
class TiersVisualConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.TiersVisualConfig";

    std::vector<TierVisual> _tierVisuals;

    // The first record of the tier, or null.
    const TierVisual* GetTierVisual(PartTier tier) const {
        for (const TierVisual& visual : _tierVisuals) {
            if (visual.Tier == tier) return &visual;
        }
        return nullptr;
    }
    // The object name of each record's environment, in list order.
    std::vector<std::string> AssetBundleNames() const {
        std::vector<std::string> names;
        names.reserve(_tierVisuals.size());
        for (const TierVisual& visual : _tierVisuals) names.push_back(visual.MetaEnvironment.ObjectName());
        return names;
    }
    std::vector<std::string> Dependencies() const { return {}; }
    std::vector<std::string> AssetsToPackIntoBundles() const { return {}; }

    template <class V>
    void Visit(V& v) {
        v("_tierVisuals", _tierVisuals);
    }
};

}  // namespace game
