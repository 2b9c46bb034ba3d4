#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// How far the player has come in one linear offer: the index of the first item not yet taken, and when
// the entry was made or last reset.
struct LinearOfferProgress {
    engine::DateTime StartTime;
    std::int32_t Progress = 0;

    template <class V>
    void Visit(V& v) {
        v("StartTime", StartTime);
        v("Progress", Progress);
    }
};

// The linear offers' record: the progress of every offer seen, the ads watched toward the current ad item
// (one counter for all offers) and the ad items claimed since the last mini-event change.
class LinearOffersState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "LinearOffers.LinearOffersState";

    std::map<std::string, LinearOfferProgress, std::less<>> Progress;
    std::int32_t CurrentAdCount = 0;
    std::int32_t AdNumber = 0;

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("CurrentAdCount", CurrentAdCount);
        v("AdNumber", AdNumber);
    }
};

}  // namespace game
