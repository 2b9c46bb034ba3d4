#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The ad speed-up's current or last activation and today's uses.
class AdSpeedUpState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.AdSpeedUp.AdSpeedUpState";

    // The minimum date: never active.
    engine::DateTime ActiveUntil;
    std::int32_t UsedToday = 0;

    template <class V>
    void Visit(V& v) {
        v("ActiveUntil", ActiveUntil);
        v("UsedToday", UsedToday);
    }
};

}  // namespace game
