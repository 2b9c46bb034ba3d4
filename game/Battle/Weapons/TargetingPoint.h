#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

// A point of the ground that throwing weapons aim at; listed while enabled.
class TargetingPoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TargetingPoint";

    // Until when a point is not to be chosen (game time), by point.
    using Timings = std::vector<std::pair<const TargetingPoint*, float>>;

    // A random enabled point within `radius` of `fromPosition` on the ground whose stored time in
    // `timings` is not ahead of `now`; null when none.
    static TargetingPoint* RandomPointInRadius(const engine::Vector3& fromPosition, float radius,
                                               const Timings* timings, float now);
    static std::span<TargetingPoint* const> All() { return AllPoints; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V&) {}

private:
    static inline std::vector<TargetingPoint*> AllPoints;
    static inline std::vector<TargetingPoint*> cache;
};

}  // namespace game
