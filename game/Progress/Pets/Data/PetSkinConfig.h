#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Progress/Pets/Data/PetSkinEffect.h"
#include "game/Progress/Pets/Data/PetSkinRarity.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// A pet skin: the pet it dresses, its look, and its level steps. A data asset named by its id; a base
// skin has no steps, an epic or legendary one exactly five.
class PetSkinConfig : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Pets.Data.PetSkinConfig";
    static constexpr std::int32_t DefaultMaxLevel = 5;

    std::string PetId;
    PetSkinTheme Theme = PetSkinTheme::Base;
    PetSkinRarity Rarity = PetSkinRarity::Base;
    // Replaces the rarity's token icon when switched on.
    Optional<engine::SpritePtr> OverrideTokenIcon;
    engine::SpritePtr InventoryLargeIcon;
    // The icon of pet views and reward cells; none when the skin has no picture of its own.
    engine::SpritePtr InventorySmallIcon;
    engine::SpritePtr SplashIcon;
    // The pet unit spawned while the pet wears this skin.
    AssetReference<engine::SceneObject> Prefab;
    // A new player starts with one token of it.
    bool AvailableOnStart = false;
    // Entry i costs its StarsCount tokens to go from level i to i + 1 and grants its effect above level i.
    std::vector<PetSkinEffect> LevelProgression;
    // The effects the pet unit itself gets while it wears a legendary skin.
    std::vector<EffectToApply> LegendarySkinBonuses;

    std::int32_t GetMaxLvl() const { return Rarity == PetSkinRarity::Base ? 1 : DefaultMaxLevel; }
    bool SkinIsLegendary() const { return Rarity == PetSkinRarity::Legendary; }
    // The id followed by "_title".
    std::string Title(ILocalizationManager& localization) const {
        return localization.Localize(Id() + "_title");
    }
    // A legendary skin with bonuses lists their descriptions; any other reads the id's "_desc" text.
    std::string Desc(ILocalizationManager& localization) const;

    // Links the steps' and bonuses' effects; a pet id that names no pet, or a step count other than the
    // rarity's, fails the start naming the skin and the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("PetId", PetId);
        v("Theme", Theme);
        v("Rarity", Rarity);
        v("OverrideTokenIcon", OverrideTokenIcon);
        v("InventoryLargeIcon", InventoryLargeIcon);
        v("InventorySmallIcon", InventorySmallIcon);
        v("SplashIcon", SplashIcon);
        v("Prefab", Prefab);
        v("AvailableOnStart", AvailableOnStart);
        v("LevelProgression", LevelProgression);
        v("LegendarySkinBonuses", LegendarySkinBonuses);
    }
};

}  // namespace game
