#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

class ILocalizationManager;

// One piece of a collectable set: its picture and the lasting effect it gives (for the player character
// or for the enemies, as its booster says).
struct CollectableConfig {
    engine::SpritePtr Icon;
    EffectToApply Effect;

    template <class V>
    void Visit(V& v) {
        v("Icon", Icon);
        v("Effect", Effect);
    }
};

// A set of collectable pieces, collected in order; its id (the asset name) keys the saved counts and is
// the localisation key of its name.
class CollectableSetConfig final : public ScriptableObjectById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Collectables.CollectableSetConfig";

    engine::SpritePtr InventoryBack;
    engine::SpritePtr SetBaseIcon;
    std::vector<CollectableConfig> Collectables;
    engine::Color GlowColor = engine::Color::White();

    // The number of pieces.
    std::int32_t MaxLvl() const { return static_cast<std::int32_t>(Collectables.size()); }
    // 0: the base icon; n: the icon of piece n - 1, the picture of the set once that piece is the last one
    // collected (null outside the set).
    engine::SpritePtr GetCollectableSetImage(std::int32_t lvl) const {
        if (lvl <= 0) return SetBaseIcon;
        return lvl <= MaxLvl() ? Collectables[static_cast<std::size_t>(lvl - 1)].Icon : nullptr;
    }
    std::string GetName(ILocalizationManager& localization) const;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("InventoryBack", InventoryBack);
        v("SetBaseIcon", SetBaseIcon);
        v("Collectables", Collectables);
        v("GlowColor", GlowColor);
    }
};

}  // namespace game
