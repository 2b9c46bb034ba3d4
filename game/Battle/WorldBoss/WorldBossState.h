#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The world boss as saved: the best damage of one battle in the current run of open days (0: none) and
// when it was set (after a reset that cleared a best, the start of that day; zero in a new record).
class WorldBossState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.ChallengeModes.WorldBoss.WorldBossState";

    float MaxDamage = 0;
    engine::DateTime MaxDamageDate;

    template <class V>
    void Visit(V& v) {
        v("MaxDamage", MaxDamage);
        v("MaxDamageDate", MaxDamageDate);
    }
};

}  // namespace game
