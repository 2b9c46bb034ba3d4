#pragma once

#include <vector>

#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTab.h"

namespace game {

// The meta screen's tab system: one page at a time, found by its kind.
class MetaScreenTabSystem : public TabSystemBase<MetaScreenTab> {
public:
    explicit MetaScreenTabSystem(std::vector<MetaScreenTab*> tabs) : TabSystemBase(std::move(tabs)) {}

    // The first tab of that kind, or none.
    MetaScreenTab* GetTab(MetaScreenTabType type) const {
        for (MetaScreenTab* tab : Tabs())
            if (tab->Type() == type) return tab;
        return nullptr;
    }
};

}  // namespace game
