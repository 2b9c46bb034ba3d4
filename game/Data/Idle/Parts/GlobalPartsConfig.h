#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Data/Idle/Rarity/RarityVisualConfig.h"

namespace game {

// The icon of one part type.
struct PartTypeConfig {
    PartType Type = PartType::Body;
    engine::SpritePtr Icon;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Icon", Icon);
    }
};

// The single parts configuration: the currency of part upgrades and its price per experience point, the
// part types' icons and the looks of the tiers and rarities.
class GlobalPartsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.GlobalPartsConfig";

    DefinitionRef<GameResourceBase> UpgradeResource;
    // An upgrade adding E experience costs E x this of UpgradeResource.
    std::int32_t UpgradeResourceModifier = 0;
    std::vector<PartTypeConfig> PartTypeConfigs;
    game::TiersVisualConfig TiersVisualConfig;
    game::RarityVisualConfig RarityVisualConfig;

    // The first entry of the type, or null.
    const PartTypeConfig* GetPartTypeConfig(PartType type) const {
        for (const PartTypeConfig& config : PartTypeConfigs) {
            if (config.Type == type) return &config;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("UpgradeResource", UpgradeResource);
        v("UpgradeResourceModifier", UpgradeResourceModifier);
        v("PartTypeConfigs", PartTypeConfigs);
        v("TiersVisualConfig", TiersVisualConfig);
        v("RarityVisualConfig", RarityVisualConfig);
    }
};

}  // namespace game
