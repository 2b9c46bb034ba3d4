#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// When the rating prompt may show (a single data asset).
class RateUsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "RateUs.RateUsConfig";

    // The prompt waits until it is unlocked; none is unlocked.
    std::shared_ptr<game::Lock> Lock;
    // The least rating that leads into the in-app review.
    std::int32_t MinStarsToStore = 5;
    // Days that must pass (strictly more) between two showings.
    float MinShowIntervalDays = 1;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("MinStarsToStore", MinStarsToStore);
        v("MinShowIntervalDays", MinShowIntervalDays);
    }
};

}  // namespace game
