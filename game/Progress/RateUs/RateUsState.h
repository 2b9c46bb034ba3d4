#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The rating prompt's progress.
class RateUsState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.RateUs.RateUsState";

    // The player pressed the rate button once: the prompt never shows again.
    bool isRated = false;
    // The last rating given.
    std::int32_t lastRate = 0;
    // When the prompt last showed (UTC of the game clock).
    engine::DateTime lastTimeShowed = engine::DateTime::MinValue;
    // The check runs at the next meta scene start.
    bool triggerActivated = false;

    template <class V>
    void Visit(V& v) {
        v("isRated", isRated);
        v("lastRate", lastRate);
        v("lastTimeShowed", lastTimeShowed);
        v("triggerActivated", triggerActivated);
    }
};

}  // namespace game
