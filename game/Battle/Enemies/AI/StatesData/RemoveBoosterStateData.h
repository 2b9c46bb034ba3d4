/*
 * Carries one booster reference, which Visit hands to a visitor under its field name and
 * LinkReferences links through the definitions provider, passing the type and field names along
 * with it.
 */
#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// Takes a booster from the enemy.
class RemoveBoosterStateData : public FSMStateData, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.RemoveBoosterStateData";

    DefinitionReference<BoosterEffectData> booster;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        booster.Link(definitions, TypeName, "booster");
    }

    template <class V>
    void Visit(V& v) {
        v("booster", booster);
    }
};

}  // namespace game
