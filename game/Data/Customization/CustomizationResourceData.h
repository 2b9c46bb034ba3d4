#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

enum class CosmeticsType : std::int32_t { Avatar = 0, Frame = 1 };
ENGINE_ENUM_NAMES(CosmeticsType, Avatar, Frame)

// A cosmetic: an avatar or a frame, picked by the reward's id.
class CustomizationResourceData : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
    CosmeticsType Type = CosmeticsType::Avatar;
};

}  // namespace game
