#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/AI/StatesData/UltWeaponCharacteristicsData.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// A pet that stays at a point around the player, buffs the player's damage and marks the player's
// allies while it is current, and fires its ultimate's waves every skill cooldown.
class OctopusPetMovementAIStateData : public FSMStateData, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.OctopusPetMovementAIStateData";

    DefinitionReference<BaseWeaponCharacteristics> DefaultWeapon;
    // Given to the player by the heal waves, one stack each.
    DefinitionReference<BoosterEffectData> HealBooster;
    // The player's damage buff while the octopus is current.
    DefinitionReference<BoosterEffectData> DamageBooster;
    // The effect shown on each buffed ally; none shows nothing.
    AssetReference<engine::SceneObject> BuffVFX;
    float MinMovementRadiusValue = 1;
    // The share of the player's search range the octopus stands at.
    float PlayerAttackRadiusMovementModificator = 0;
    bool IsRandomPointAtStart = false;
    std::vector<UltWeaponCharacteristicsData> UltWeapon;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        DefaultWeapon.Link(definitions, TypeName, "DefaultWeapon");
        HealBooster.Link(definitions, TypeName, "HealBooster");
        DamageBooster.Link(definitions, TypeName, "DamageBooster");
        for (UltWeaponCharacteristicsData& wave : UltWeapon) {
            wave.WeaponCharacteristics.Link(definitions, TypeName, "UltWeapon.WeaponCharacteristics");
            for (EffectToApply& effect : wave.EffectsToApply)
                effect.Link(definitions, TypeName, "UltWeapon.EffectsToApply");
        }
    }

    template <class V>
    void Visit(V& v) {
        v("DefaultWeapon", DefaultWeapon);
        v("HealBooster", HealBooster);
        v("DamageBooster", DamageBooster);
        v("BuffVFX", BuffVFX);
        v("MinMovementRadiusValue", MinMovementRadiusValue);
        v("PlayerAttackRadiusMovementModificator", PlayerAttackRadiusMovementModificator);
        v("IsRandomPointAtStart", IsRandomPointAtStart);
        v("UltWeapon", UltWeapon);
    }
};

}  // namespace game
