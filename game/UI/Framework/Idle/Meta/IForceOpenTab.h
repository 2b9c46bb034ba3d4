#pragma once

#include "game/UI/Framework/Idle/Meta/MetaScreenTabType.h"

namespace game {

// Navigation messages that open a tab or a feature of the meta screen. Publishers send records of
// their own types that implement this interface; the meta screen handles them and hands the record to
// the opened tab's page as its parameters.
class IForceOpenTab {
public:
    virtual ~IForceOpenTab() = default;
    // The tab to open.
    virtual MetaScreenTabType TabType() const = 0;
};

}  // namespace game
