#pragma once

#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimple.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace game {

// The tab system over everyday tabs.
class TabSystemSimple : public TabSystemBase<TabSimple> {
public:
    using TabSystemBase<TabSimple>::TabSystemBase;
};

}  // namespace game
