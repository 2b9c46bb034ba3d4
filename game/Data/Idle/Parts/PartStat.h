#pragma once

#include <cstddef>
#include <vector>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// One stat of a preset: its value at each part level, indexed from level 0.
struct PartStat {
    ParamType Parameter = ParamType::MaxHealth;
    std::vector<float> Values;

    // The value at `level`; the last one past the end, 0 without values.
    float ValueAt(std::size_t level) const {
        if (Values.empty()) return 0;
        return Values[level < Values.size() ? level : Values.size() - 1];
    }

    template <class V>
    void Visit(V& v) {
        v("Parameter", Parameter);
        v("Values", Values);
    }
};

}  // namespace game
