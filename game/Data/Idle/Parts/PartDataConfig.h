#pragma once

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"

namespace game {

// The definition of one part model at one tier: a resource definition owned as unique items, each
// copy with its own record. The kinds by part type derive from it.
class PartDataConfig : public GameResourceBase, public IUnStackableItem {};

}  // namespace game
