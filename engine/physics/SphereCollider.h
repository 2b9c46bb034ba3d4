#pragma once

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around the centre, scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "SphereCollider";

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("radius", _radius);
    }

protected:
    void BuildShape(detail::WorldShape& shape, const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
