#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// Swaps the enemy's main weapon and its animation overrides.
class ChangeMainWeaponStateData : public FSMStateData, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.ChangeMainWeaponStateData";

    DefinitionReference<BaseWeaponCharacteristics> WeaponCharacteristics;
    // The name of the animator override controller; empty keeps the animator's own.
    std::string AnimatorOverrideController;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        WeaponCharacteristics.Link(definitions, TypeName, "WeaponCharacteristics");
    }

    template <class V>
    void Visit(V& v) {
        v("WeaponCharacteristics", WeaponCharacteristics);
        v("AnimatorOverrideController", AnimatorOverrideController);
    }
};

}  // namespace game
