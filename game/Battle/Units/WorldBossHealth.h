#pragma once

#include <algorithm>

#include "game/Battle/Units/Health.h"

namespace game {

// The world boss's health: damage never lowers it (its damage events are still raised), so the battle is
// scored by the damage dealt.
class WorldBossHealth final : public Health {
public:
    using Health::Health;

    void SetValue(float value) override { Health::SetValue(std::max(Value(), value)); }
};

}  // namespace game
