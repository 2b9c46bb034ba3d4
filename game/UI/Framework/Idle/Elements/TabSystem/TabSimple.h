#pragma once

#include "game/UI/Framework/Idle/Elements/TabSystem/TabBase.h"

namespace game {

// The everyday tab.
class TabSimple : public TabBase {};

}  // namespace game
