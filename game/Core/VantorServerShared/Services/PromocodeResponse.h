/*
 * Pairs the outcome of a promo-code activation with its optional list of rewards.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Core/VantorServerShared/Services/ItemData.h"
#include "game/Core/VantorServerShared/Services/PromocodeResponseCode.h"

namespace game {

struct PromocodeResponse {
    static constexpr std::string_view TypeName = "VantorServerShared.Services.PromocodeResponse";

    // Starts as Success, so a response whose code was never filled in reads as successful.
    PromocodeResponseCode Code = PromocodeResponseCode::Success;
    std::optional<std::vector<ItemData>> Items;

    template <class V>
    void Visit(V& v) {
        v("Code", Code);
        v("Items", Items);
    }
};

}  // namespace game
