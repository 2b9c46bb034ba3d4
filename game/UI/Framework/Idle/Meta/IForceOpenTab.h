#pragma once

namespace game {

// Navigation messages that open a tab or a feature of the meta screen. Publishers send records of
// their own types that implement this interface; the meta screen handles them.
class IForceOpenTab {
public:
    virtual ~IForceOpenTab() = default;
};

}  // namespace game
