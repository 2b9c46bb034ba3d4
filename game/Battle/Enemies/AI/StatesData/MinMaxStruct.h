#pragma once

#include "engine/random/Random.h"

namespace game {

// A range of floats an asset sets, with a uniform draw from it.
struct MinMaxStruct {
    float Min = 0;
    float Max = 0;

    float RandomMinMax() const { return engine::Random::Range(Min, Max); }

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

}  // namespace game
