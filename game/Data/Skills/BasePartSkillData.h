#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Localization/Abstractions/ILocalizableItem.h"
#include "game/Data/Booster/Abstractions/IEntityWithModifiableParameters.h"
#include "game/Data/Idle/Parts/TierVisualEffect.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// The damage kinds of the area and projectile skills; each picks the upgrade table.
enum class DamageSkillType : std::int32_t { Coke = 0 };
ENGINE_ENUM_NAMES(DamageSkillType, Coke)

// The definition of a part's skill: a data asset the granting part names. Its numbers come from an
// upgrade table row of the part's tier and level (PartSkillExtensions); parameter modifiers may be aimed
// at it.
class BasePartSkillData : public DataAssetById,
                          public IDefinitionWithReferences,
                          public ILocalizableItem,
                          public IEntityWithModifiableParameters {
public:
    static constexpr std::string_view TypeName = "Data.Idle.BasePartSkillData";

    engine::SpritePtr Icon;
    // By ascending tier; a skill shows the last entry at or below its tier.
    std::vector<TierVisualEffect> VisualEffects;
    // Must be unlocked for the HUD to use the skill; none: always.
    std::shared_ptr<Lock> Condition;

    const std::string& name() const override { return Id(); }
    std::string TitleLocalizationKey() const override { return name() + "_Description"; }
    std::string DescLocalizationKey() const override { return name() + "_UpgradedDescription"; }
    void LinkReferences(IDefinitionsProvider&) override {}

    template <class V>
    void Visit(V& v) {
        v("Icon", Icon);
        v("VisualEffects", VisualEffects);
        v("Condition", Condition);
    }
};

// The kinds the active controller builds.
class PartActiveSkillData : public BasePartSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.PartActiveSkillData";
};

// The kinds the passive controller builds.
class PartPassiveSkillData : public BasePartSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.PartPassiveSkillData";
};

}  // namespace game
