#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

// The radius of the monkey's final circle by the chair's tier, read in authoring order.
class MonkeyRadiusPerTier : public SerializableDictionary<PartTier, float> {};

// A pet that dashes through its target and, after BasicAttackCount dashes, spirals in toward the
// player and circles it with its damage area on.
class MonkeyPetMovementAiStateData : public FSMStateData, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.MonkeyPetMovementAiStateData";

    std::int32_t BasicAttackCount = 0;
    DefinitionReference<BaseWeaponCharacteristics> DefaultWeapon;
    DefinitionReference<BaseWeaponCharacteristics> SpecialAttackWeapon;
    // The animation override set of the special attack; empty keeps the animator's own.
    std::string SpecialAttackAnimController;
    // How far past the target a dash ends.
    float Offset = 5;
    // Radians per second about the player.
    float BlenderRadialSpeed = 5;
    // How much the spiral's radius shrinks per radian.
    float BlenderSize = 5;
    // No default: an asset must give it.
    std::optional<MonkeyRadiusPerTier> MinRadius;
    float CirclesAroundPlayer = 1;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        DefaultWeapon.Link(definitions, TypeName, "DefaultWeapon");
        SpecialAttackWeapon.Link(definitions, TypeName, "SpecialAttackWeapon");
    }

    template <class V>
    void Visit(V& v) {
        v("BasicAttackCount", BasicAttackCount);
        v("DefaultWeapon", DefaultWeapon);
        v("SpecialAttackWeapon", SpecialAttackWeapon);
        v("SpecialAttackAnimController", SpecialAttackAnimController);
        v("Offset", Offset);
        v("BlenderRadialSpeed", BlenderRadialSpeed);
        v("BlenderSize", BlenderSize);
        v("MinRadius", MinRadius);
        v("CirclesAroundPlayer", CirclesAroundPlayer);
    }
};

}  // namespace game
