#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Rewards/RewardWrapperWeightedList.h"

namespace game {

enum class PetSkinRarity : std::int32_t { Base = 0, Epic = 1, Legendary = 2 };
ENGINE_ENUM_NAMES(PetSkinRarity, Base, Epic, Legendary)

// A pet-skin chest, shown with the look of its rarity: each unit granted opens into DropsCount weighted
// draws of its variants.
class PetRandomSkinResourceChest : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
    PetSkinRarity ChestVisualRarity = PetSkinRarity::Base;
    RewardWrapperWeightedList Variants;
    engine::SpritePtr Container;
    engine::SpritePtr ChestIcon;

    engine::SpritePtr Icon() const override { return ChestIcon; }
    engine::SpritePtr ContainerIcon() const override { return Container; }
};

}  // namespace game
