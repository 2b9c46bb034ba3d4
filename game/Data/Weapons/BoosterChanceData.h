#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
// Complete, so that the references read their ids the same in every file.
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"

namespace game {

// One entry of a weighted element: effects with the rule that picks their receivers.
struct BoosterElement {
    std::vector<DefinitionReference<BoosterEffectData>> booster;
    BoosterTarget target = BoosterTarget::Player;
    // The targeting parameter, such as a radius.
    float targetVariable = 0;

    template <class V>
    void Visit(V& v) {
        v("booster", booster);
        v("target", target);
        v("targetVariable", targetVariable);
    }
};

// One weighted choice of a weapon's chance table.
struct BoosterWeighElement {
    std::int32_t weight = 0;
    std::vector<BoosterElement> boosters;

    std::int32_t Weight() const { return weight; }

    template <class V>
    void Visit(V& v) {
        v("weight", weight);
        v("boosters", boosters);
    }
};

// A weapon's own on-hit booster roll: with `boosterChance` (times the weapon's effect-chance factor),
// `boostersCount` weighted picks of `boosters`.
struct BoosterChanceData {
    float boosterChance = 0;
    std::int32_t boostersCount = 0;
    std::vector<BoosterWeighElement> boosters;

    // Links every effect reference; errors name `owner`.
    void Link(IDefinitionsProvider& definitions, std::string_view owner) {
        for (BoosterWeighElement& element : boosters) {
            for (BoosterElement& entry : element.boosters) {
                for (auto& effect : entry.booster) effect.Link(definitions, owner, "boosters");
            }
        }
    }

    template <class V>
    void Visit(V& v) {
        v("boosterChance", boosterChance);
        v("boostersCount", boostersCount);
        v("boosters", boosters);
    }
};

}  // namespace game
