#pragma once

#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Pets/PetSkinWrapper.h"

namespace game {

// A pet as screens show it.
struct PetInfoWrapper {
    const PetConfig* Config = nullptr;
    PetSkinWrapper DefaultSkin;
    bool Equipped = false;
    int Lvl = 0;
    int UpgradeCopiesCount = 0;
    bool CanUpgrade = false;
};

}  // namespace game
