#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

class AreaProjectile;

// Grows the area projectile beside it while it flies: its scale by scaleRate per second on every axis,
// its hit radius in proportion; both start again from the template's on every flight.
class ProjectileScalerOverTime : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ProjectileScalerOverTime";

    float _scaleRate = 1;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_scaleRate", _scaleRate);
    }

private:
    AreaProjectile* _projectile = nullptr;
    float _defaultRadius = 0;
    engine::Vector3 _defaultScale{1.0f};
    float _scaleRatio = 0;
};

}  // namespace game
