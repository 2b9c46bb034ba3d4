#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Locks/Lock.h"

namespace game {

class ILocalizationManager;
class ModifyingParametersBoosterData;
struct EffectToApply;

// The definition of a booster effect (a buff, debuff or status effect): a data asset whose id is its
// asset name. The unit's holder builds the running effect from it. Its texts are looked up under keys
// made from the id; a missing or empty text falls back to the text the family builds. Read-only once
// loaded.
class BoosterEffectData : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Abstractions.BoosterEffectData";

    engine::SpritePtr icon;
    // Every lock must be unlocked for the effect to act.
    std::vector<std::shared_ptr<Lock>> applyConditions;

    // Whether a unit that is not alive still takes the effect.
    virtual bool CanApplyOnDeadUnits() const { return false; }
    // Whether meta features hand the effect to enemies rather than to the player.
    virtual bool IsForEnemies() const { return false; }
    // Whether the effect is meant for the player's summoned allies (an IEffectForSummonedAlly, which
    // answers through this member): a virtual call where a cast would be dear, at each battle start.
    virtual bool IsForSummonedAlly() const { return false; }
    // The definition as a parameter modifier; null for any other family (a virtual call where a cast
    // would be dear, in the loops over many effects).
    virtual const ModifyingParametersBoosterData* AsParametersModifier() const { return nullptr; }
    // The name shown when the definition has no name text of its own.
    virtual std::string GetDefaultEffectName(ILocalizationManager& localization) const;
    // The description the family builds for `level` stacks.
    virtual std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const;

    std::string EffectNameLocalizationKey() const { return Id() + "_EffectName"; }
    std::string AltInfoLocalizationKey() const { return Id() + "_AltDesc"; }
    std::string FormattedInfoLocalizationKey() const { return Id() + "_FormatDesc"; }
    std::string PerStackEffectLocalizationKey() const { return Id() + "_PerStackFormat"; }

    // The text of the name key, else GetDefaultEffectName.
    std::string GetLocalizedEffectName(ILocalizationManager& localization) const;
    // The text of the alternative-description key, else GetFormattedInfoForLevel.
    std::string GetLocalizedInfoForLevel(float level, ILocalizationManager& localization) const;
    // The description of each entry with a definition, at its stacks x `level`, joined by ", ".
    static std::string DescribeEffects(const std::vector<EffectToApply>& effects, float level,
                                       ILocalizationManager& localization);
    // The descriptions of the apply conditions joined by ", ", built in `builder` (cleared afterwards).
    std::string LocalizeConditions(ILocalizationManager& localization, std::string* builder = nullptr) const;

    // Families with references of their own link them; the apply conditions are held by value.
    void LinkReferences(IDefinitionsProvider&) override {}

    template <class V>
    void Visit(V& v) {
        v("icon", icon);
        v("applyConditions", applyConditions);
    }
};

}  // namespace game
