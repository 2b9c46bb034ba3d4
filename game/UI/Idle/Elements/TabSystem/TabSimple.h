#pragma once

#include "game/UI/Idle/Elements/TabSystem/TabBase.h"

namespace game {

// The everyday tab.
class TabSimple : public TabBase {};

}  // namespace game
