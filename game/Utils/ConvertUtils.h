#pragma once

#include <cstdint>

namespace game {

class ConvertUtils {
public:
    // The value narrowed to 32 bits, clamped; logs an error first when it does not fit.
    static std::int32_t AsInt(std::int64_t value);
};

}  // namespace game
