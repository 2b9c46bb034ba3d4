#pragma once

#include <string>

#include "engine/core/IDisposable.h"
#include "game/Progress/StatChange/GameFeature.h"

namespace game {

// One feature's share of the power rating.
class IMightProvider : public engine::IDisposable {
public:
    virtual GameFeature Feature() const = 0;
    virtual float GetMight() = 0;
    virtual std::string GetMightAsString() = 0;
};

}  // namespace game
