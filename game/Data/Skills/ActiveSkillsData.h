#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

class BoosterEffectData;
class RangeWeaponCharacteristic;

// A unit template (an Enemy) per part tier.
using TierUnitDictionary = std::map<PartTier, AssetReference<engine::SceneObject>>;

// The definitions of the active skill kinds besides the attach-booster one; their numbers come from
// the upgrade rows.

// Damages every enemy near the gadget.
class AoeDamageActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.AoeDamageActiveSkillData";

    DamageSkillType AoeType = DamageSkillType::Coke;
    bool ScaleVFXByRadius = true;

    template <class V>
    void Visit(V& v) {
        PartActiveSkillData::Visit(v);
        v("AoeType", AoeType);
        v("ScaleVFXByRadius", ScaleVFXByRadius);
    }
};

// Puts a booster on every enemy near the player while it runs.
class DiscoActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.DiscoActiveSkillData";

    DefinitionReference<BoosterEffectData> DiscoBooster;
    // A factor of the main weapon's attack distance.
    float DefaultRadius = 0.7f;
    // Shown over the screen while the skill runs.
    AssetReference<engine::SceneObject> UiVFX;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartActiveSkillData::Visit(v);
        v("DiscoBooster", DiscoBooster);
        v("DefaultRadius", DefaultRadius);
        v("UiVFX", UiVFX);
    }
};

// Heals the player.
class HealActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.HealActiveSkillData";
};

// Fires the tier's ranged weapon once.
class ProjectileActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.ProjectileActiveSkillData";

    struct WeaponPerTier {
        PartTier Tier = PartTier::Tier1;
        DefinitionReference<game::RangeWeaponCharacteristic> RangeWeaponCharacteristic;

        template <class V>
        void Visit(V& v) {
            v("Tier", Tier);
            v("RangeWeaponCharacteristic", RangeWeaponCharacteristic);
        }
    };

    DamageSkillType DamageType = DamageSkillType::Coke;
    std::vector<WeaponPerTier> WeaponPerTiers;
    // The player's child the shots start from.
    std::string AttackPointName;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartActiveSkillData::Visit(v);
        v("DamageType", DamageType);
        v("WeaponPerTiers", WeaponPerTiers);
        v("AttackPointName", AttackPointName);
    }
};

// Throws back every enemy in the push radius.
class PushbackActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.PushbackActiveSkillData";

    // The push radius when the player has no main weapon.
    float DefaultRange = 3;

    template <class V>
    void Visit(V& v) {
        PartActiveSkillData::Visit(v);
        v("DefaultRange", DefaultRange);
    }
};

// Summons an allied unit (a turret) for the row's duration.
class SpawnUnitActiveSkillData final : public PartActiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.SpawnUnitActiveSkillData";

    TierUnitDictionary Units;
    // Given to the spawned unit with the row's damage as its stacks.
    DefinitionReference<BoosterEffectData> DamageBooster;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartActiveSkillData::Visit(v);
        v("Units", Units);
        v("DamageBooster", DamageBooster);
    }
};

// A small configuration of effects: what the battle player shows when it buys an in-run stat
// upgrade.
class VFXConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.VFXConfig";

    AssetReference<engine::SceneObject> PlayerStatUpgrade;

    template <class V>
    void Visit(V& v) {
        v("PlayerStatUpgrade", PlayerStatUpgrade);
    }
};

// Gives the player a shield health pool instead of its health.
class ShieldedHealthPassiveSkillData final : public PartPassiveSkillData {
public:
    static constexpr std::string_view TypeName = "Data.Idle.ShieldedHealthPassiveSkillData";
};

}  // namespace game
