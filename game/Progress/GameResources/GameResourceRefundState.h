#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// Per refundable resource, the amount a refund returned that was not yet spent again.
class GameResourceRefundState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.GameResources.GameResourceRefundState";

    std::map<std::string, std::int64_t, std::less<>> Refund;

    template <class V>
    void Visit(V& v) {
        v("Refund", Refund);
    }
};

}  // namespace game
