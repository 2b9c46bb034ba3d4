#pragma once

#include <functional>

#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"

namespace game {

// The badge of a gym feature whose own badge service lives elsewhere (talent trees, artifacts, combat
// mastery): whether something can be done there now, and a way to hear when that may have changed.
class IGymFeaturePoi {
public:
    virtual ~IGymFeaturePoi() = default;
    virtual GymFeatureType Feature() const = 0;
    virtual bool Poi() = 0;
    // Whether the feature is open at all (a closed feature carries no badge).
    virtual bool Unlocked() { return true; }
    // Calls `changed` whenever the badge may have changed, until the source is gone.
    virtual void OnChanged(std::function<void()> changed) = 0;
};

}  // namespace game
