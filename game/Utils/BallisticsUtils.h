#pragma once

#include "engine/math/Math.h"

namespace game {

// Launch velocities of lobbed objects (drops, grenades, knock-ups). The up axis is +Y.
class BallisticsUtils {
public:
    // The steeper of the two arcs from `launchPoint` to `targetPoint` taken on the ground (its height
    // is ignored) at speed `velocity` under `gravity`. When the target is out of reach the speed
    // grows in steps of 2 until it is reached, so the result can be faster than asked. A target
    // straight above or below the launch point, or a zero gravity, gives NaN components; so does a
    // target too far for any speed a float can hold.
    static engine::Vector3 LaunchVelocity(const engine::Vector3& launchPoint,
                                          const engine::Vector3& targetPoint, float velocity, float gravity);
    // An arc that rises `archHeight` while covering `archDistance` up to its top, along
    // `launchDirection` (normalised; a vertical part adds to the vertical speed). Needs a positive
    // height and gravity.
    static engine::Vector3 LaunchVelocity(const engine::Vector3& launchDirection, float archDistance,
                                          float archHeight, float gravity);
};

}  // namespace game
