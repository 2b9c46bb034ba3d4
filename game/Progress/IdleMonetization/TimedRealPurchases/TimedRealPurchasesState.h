#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The current step of every timed offer chain asked for so far, by chain id: the step's index and its
// start. An entry is written when a step starts and never removed.
class TimedRealPurchasesState final : public StateBase {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.TimedRealPurchases.TimedRealPurchasesState";

    struct ActiveStep {
        std::int32_t Item1 = 0;
        engine::DateTime Item2;

        template <class V>
        void Visit(V& v) {
            v("Item1", Item1);
            v("Item2", Item2);
        }
    };

    std::map<std::string, ActiveStep, std::less<>> ActivatedPurchases;

    template <class V>
    void Visit(V& v) {
        v("ActivatedPurchases", ActivatedPurchases);
    }
};

}  // namespace game
