#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationSystem;

// A body of `radius` on the ground plane that the avoidance simulator keeps the others clear of while
// it is enabled. Steered by the follower agent on its object (NavigationAgent), it gives way to the
// others too until that agent has arrived; without one, or once arrived, it stands (or moves as its
// object is moved) and the others go around it. Main thread.
class AvoidanceAgent : public Component {
public:
    static constexpr std::string_view TypeName = "AvoidanceAgent";

    ~AvoidanceAgent() override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("radius", _radius);
    }

private:
    friend class NavigationSystem;

    NavigationSystem* _system = nullptr;
    // Where it was at the last step, for the velocity of a body moved by others.
    Vector3 _lastPosition{0.0f};
    bool _hasLastPosition = false;
    float _radius = 0.5f;
};

}  // namespace engine
