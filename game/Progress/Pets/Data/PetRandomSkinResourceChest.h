#pragma once

#include <cstdint>

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Rewards/RewardWrapperWeightedList.h"
#include "game/Progress/Pets/Data/PetSkinRarity.h"

namespace game {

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
