#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

// An obstacle of the level: it stands on the layer "ObstacleHit", which target searches cast rays
// against, and is listed while enabled so that a search can tell whether any is near.
class LocationObstacle : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LocationObstacle";

    bool NeedRemove() const { return _needRemoveProjectiles; }

    // Whether an enabled obstacle lies within range + 1 of the point on the ground plane.
    static bool IsAnyInRange(const engine::Vector3& point, float range);
    // The enabled obstacles, in the order they were enabled.
    static std::span<LocationObstacle* const> All() { return locationObstacles; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_needRemoveProjectiles", _needRemoveProjectiles);
    }

private:
    bool _needRemoveProjectiles = true;
    static inline std::vector<LocationObstacle*> locationObstacles;
};

}  // namespace game
