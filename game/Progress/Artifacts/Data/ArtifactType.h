#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Artifact slots; None is not a slot.
enum class ArtifactType : std::int32_t {
    None = 0,
    Slot1 = 1,
    Slot2 = 2,
    Slot3 = 3,
    Slot4 = 4,
    Slot5 = 5,
    Slot6 = 6
};
ENGINE_ENUM_NAMES(ArtifactType, None, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6)

}  // namespace game
