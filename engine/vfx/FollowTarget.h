#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

// Keeps its object at an offset from a target (a world-space label over a unit), after every
// frame's other updates: at once, or gliding there at `speed` (the share of the way covered per
// second grows with it). Without a target (or once it is destroyed) the object stays where it is.
class FollowTarget : public Component {
public:
    static constexpr std::string_view TypeName = "FollowTarget";

    Transform* Target() const { return _target.Get(); }
    void SetTarget(Transform* target) { _target = Ref<Transform>(target); }
    const Vector3& Offset() const { return _offset; }
    void SetOffset(const Vector3& offset) { _offset = offset; }
    bool Interpolate() const { return _interpolate; }
    void SetInterpolate(bool interpolate) { _interpolate = interpolate; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("target", _target);
        v("offset", _offset);
        v("interpolate", _interpolate);
        v("speed", _speed);
    }

private:
    Ref<Transform> _target;
    Vector3 _offset{0.0f};
    bool _interpolate = false;
    float _speed = 10;
};

}  // namespace engine
