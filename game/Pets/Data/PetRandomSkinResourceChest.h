#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

enum class PetSkinRarity : std::int32_t { Base = 0, Epic = 1, Legendary = 2 };
ENGINE_ENUM_NAMES(PetSkinRarity, Base, Epic, Legendary)

// A pet-skin chest, shown with the look of its rarity.
class PetRandomSkinResourceChest : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
    PetSkinRarity ChestVisualRarity = PetSkinRarity::Base;
};

}  // namespace game
