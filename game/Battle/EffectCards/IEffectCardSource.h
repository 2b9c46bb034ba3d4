#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"

namespace game {

class EffectCardData;

// A pool of cards as a choice draws from it.
class IEffectCardSource {
public:
    virtual ~IEffectCardSource() = default;
    virtual const std::vector<DefinitionRef<EffectCardData>>& Cards() const = 0;
    // The pool's weight in a weighted source set.
    virtual std::int32_t Weight() const = 0;
};

}  // namespace game
