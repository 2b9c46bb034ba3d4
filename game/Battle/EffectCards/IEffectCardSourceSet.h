#pragma once

#include <cstdint>

#include "game/Battle/EffectCards/EffectCardTypes.h"

namespace game {

class IEffectCardSource;

// The pools a card choice draws from.
class IEffectCardSourceSet {
public:
    virtual ~IEffectCardSourceSet() = default;
    virtual std::int32_t Count() const = 0;
    // The next pool; null when the set has none.
    virtual IEffectCardSource* Next() = 0;
    virtual EffectCardSelectionType SelectionType() const = 0;
};

}  // namespace game
