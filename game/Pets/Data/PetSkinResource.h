#pragma once

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// Pet-skin tokens; the skin travels in the reward's id.
class PetSkinResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

}  // namespace game
