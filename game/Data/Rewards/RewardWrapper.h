#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/FixedPartDrop.h"

namespace game {

class GameResourceBase;

enum class RewardContentsType : std::int32_t { Resource = 0, Part = 1, Info = 2, Cosmetics = 3, PetSkin = 4 };
ENGINE_ENUM_NAMES(RewardContentsType, Resource, Part, Info, Cosmetics, PetSkin)

// A configured reward before it is claimed.
struct RewardWrapper {
    RewardContentsType Type = RewardContentsType::Resource;
    const GameResourceBase* Resource = nullptr;
    std::int32_t Count = 0;
    FixedPartDrop Part;
    // The avatar or frame id of a cosmetic, the skin id of a pet skin.
    std::string Id;
};

}  // namespace game
