/*
 * Computes launch velocities in closed form: one overload solves for the angle at a given speed,
 * the other derives the speeds from the height and distance of the arc's top.
 */
#include "game/Utils/BallisticsUtils.h"

#include <cmath>

#include "engine/math/Vectors.h"

namespace game {

engine::Vector3 BallisticsUtils::LaunchVelocity(const engine::Vector3& launchPoint,
                                                const engine::Vector3& targetPoint, float velocity,
                                                float gravity) {
    const float dx = targetPoint.x - launchPoint.x;
    const float dz = targetPoint.z - launchPoint.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // The target is taken on the ground.
    const float y = -launchPoint.y;
    const float g = gravity;
    float v = velocity;
    // Negative when no angle reaches the target at speed v. With g 10, d 10, y 0 and v 8 it is
    // 4096 - 10000, so v grows to 10, where it is 0 and the single arc left is the 45 degree one.
    auto discriminant = [&] { return v * v * v * v - g * (g * d * d + 2.0f * y * v * v); };
    float D = discriminant();
    while (D < 0.0f) {
        const float faster = v + 2.0f;
        // Beyond float precision the speed can no longer grow: give up rather than loop forever.
        if (faster == v || !std::isfinite(faster)) break;
        v = faster;
        D = discriminant();
    }
    // Adding the root gives the larger tangent, hence the steeper arc.
    const float t = (v * v + std::sqrt(D)) / (g * d);
    const float theta = std::atan(t);
    const float horizontal = v * std::cos(theta);
    return {dx / d * horizontal, v * std::sin(theta), dz / d * horizontal};
}

engine::Vector3 BallisticsUtils::LaunchVelocity(const engine::Vector3& launchDirection, float archDistance,
                                                float archHeight, float gravity) {
    const engine::Vector3 n = engine::Normalized(launchDirection);
    // A height of 5 under gravity 10 gives 1 second to the top and a vertical speed of 10.
    const float timeToTop = std::sqrt(2.0f * archHeight / gravity);
    const float horizontalSpeed = archDistance / timeToTop;
    const float verticalSpeed = std::sqrt(2.0f * gravity * archHeight);
    return n * horizontalSpeed + engine::Vector3(0.0f, verticalSpeed, 0.0f);
}

}  // namespace game
