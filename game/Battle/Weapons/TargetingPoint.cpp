/*
 * Keeps a shared list of the enabled points and picks one at random from those near enough and not
 * held back by a time. The pick fills one static buffer that all calls share, so calls must not
 * overlap.
 */
#include "game/Battle/Weapons/TargetingPoint.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace game {

TargetingPoint* TargetingPoint::RandomPointInRadius(const engine::Vector3& fromPosition, float radius,
                                                    const Timings* timings, float now) {
    cache.clear();
    for (TargetingPoint* point : AllPoints) {
        const engine::Vector3 p = point->GetTransform().Position();
        const float dx = p.x - fromPosition.x;
        const float dz = p.z - fromPosition.z;
        // Height is ignored and the edge counts as inside: offsets of 3 and 4 give 25, which
        // passes for a radius of 5.
        if (dx * dx + dz * dz > radius * radius) continue;
        if (timings != nullptr) {
            const auto it = std::ranges::find(*timings, point, &Timings::value_type::first);
            // A point with no stored time is free to choose.
            if (it != timings->end() && it->second > now) continue;
        }
        cache.push_back(point);
    }
    if (cache.empty()) return nullptr;
    return cache[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(cache.size())))];
}

void TargetingPoint::OnEnable() {
    AllPoints.push_back(this);
}

void TargetingPoint::OnDisable() {
    std::erase(AllPoints, this);
}

}  // namespace game
