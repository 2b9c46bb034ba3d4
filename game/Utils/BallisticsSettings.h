#pragma once

#include <cstdint>

namespace game {

// How drops fly when they are thrown out: held by the configuration of each kind of drop.
struct BallisticsSettings {
    // Drops fly an arc instead of being placed at once.
    bool doBallisticDrop = true;
    // The flight's clock runs at frame time x dropSpeed.
    float dropSpeed = 3;
    // Speed given to BallisticsUtils::LaunchVelocity for the arc.
    float launchVelocity = 5;
    // Gravity of the arc, for LaunchVelocity and the flight.
    float dropGravity = 9.81f;
    // Bounces before the drop comes to rest.
    std::int32_t bounceCount = 1;
    // Factor on the vertical launch speed at each bounce.
    float velocityMultiplierAfterEachBounce = 0.5f;
    // Flight-clock time after which the drop counts as landed.
    float maxLifeTime = 5;

    template <class V>
    void Visit(V& v) {
        v("doBallisticDrop", doBallisticDrop);
        v("dropSpeed", dropSpeed);
        v("launchVelocity", launchVelocity);
        v("dropGravity", dropGravity);
        v("bounceCount", bounceCount);
        v("velocityMultiplierAfterEachBounce", velocityMultiplierAfterEachBounce);
        v("maxLifeTime", maxLifeTime);
    }
};

}  // namespace game
