#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DefinitionReference.h"

namespace game {

class BoosterEffectData;
class ILocalizationManager;

// An effect to apply with its whole-number stacks, as rarities, pet levels, skins, collectables and
// booster families give them. Stored as {"Stacks": 3, "Effect": "<definition id>"}.
struct EffectToApply {
    DefinitionReference<BoosterEffectData> Effect;
    std::int32_t Stacks = 0;

    // The effect's description at its stacks.
    std::string GetDescription(ILocalizationManager& localization) const;
    // Links Effect; errors name `owner` and `field`.
    void Link(IDefinitionsProvider& definitions, std::string_view owner, std::string_view field);

    template <class V>
    void Visit(V& v) {
        v("Stacks", Stacks);
        v("Effect", Effect);
    }
};

}  // namespace game
