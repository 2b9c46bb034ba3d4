#pragma once

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the centre in the object's frame: it turns and scales with the object.
class BoxCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "BoxCollider";

    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("size", _size);
    }

protected:
    void BuildShape(detail::WorldShape& shape, const Vector3& scale) const override;

private:
    Vector3 _size{1.0f};
};

}  // namespace engine
