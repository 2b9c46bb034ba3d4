#pragma once

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// A pet definition (a stackable amount of it is a pet token); its title and description are the
// texts of its name's keys.
class PetConfig : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

}  // namespace game
