#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

class ILocalizationManager;
struct BoosterEffectInfo;

// An effect to apply with its whole-number stacks, as rarities, pet levels, skins, collectables and
// booster families give them. Stored as {"Stacks": 3, "Effect": "<definition id>"}.
struct EffectToApply {
    DefinitionReference<BoosterEffectData> Effect;
    std::int32_t Stacks = 0;

    EffectToApply() = default;
    EffectToApply(const BoosterEffectData* effect, std::int32_t stacks) : Effect(effect), Stacks(stacks) {}
    EffectToApply(DefinitionReference<BoosterEffectData> effect, std::int32_t stacks)
        : Effect(std::move(effect)), Stacks(stacks) {}
    // The info's effect with its stack count truncated toward zero.
    static EffectToApply From(const BoosterEffectInfo& info);

    // The effect's description at its stacks.
    std::string GetDescription(ILocalizationManager& localization) const;
    // "{effect id} : {stacks} stacks", for logs.
    std::string ToString() const;
    // Links Effect; errors name `owner` and `field`.
    void Link(IDefinitionsProvider& definitions, std::string_view owner, std::string_view field);

    template <class V>
    void Visit(V& v) {
        v("Stacks", Stacks);
        v("Effect", Effect);
    }
};

}  // namespace game
