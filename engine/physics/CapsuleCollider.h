#pragma once

#include <cstdint>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

// The axis of the object's own frame that a capsule runs along.
enum class CapsuleDirection : std::int32_t { X = 0, Y = 1, Z = 2 };
ENGINE_ENUM_NAMES(CapsuleDirection, X, Y, Z)

// A capsule: a segment with hemispherical ends, `height` from end to end along `direction`; a
// height below twice the radius makes a sphere. The height scales with the object's scale along the
// axis, the radius with the larger of the other two.
class CapsuleCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider";

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("radius", _radius);
        v("height", _height);
        v("direction", _direction);
    }

protected:
    void BuildShape(detail::WorldShape& shape, const Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace engine
