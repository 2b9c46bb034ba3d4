#pragma once

#include <cstdint>

namespace game {

// The outcome of a promo-code activation; a value the server adds later is kept as its number.
enum class PromocodeResponseCode : std::int32_t {
    Success = 0,
    NotExist = 1,
    InvalidDate = 2,
    AlwaysActivated = 3,
    Unknown = 4,
};

}  // namespace game
