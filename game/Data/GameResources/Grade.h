#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The grade of a resource and of a new unique-item copy; saved as its number.
enum class Grade : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
};
ENGINE_ENUM_NAMES(Grade, Common, Uncommon, Rare, Epic, Legendary, Mythic)

class GradeUtils {
public:
    static constexpr bool IsMaxGrade(Grade grade) { return grade == Grade::Mythic; }
};

}  // namespace game
