#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"

namespace engine {
class BoxCollider;
class PhysicsWorld;
class SphereCollider;
}  // namespace engine

namespace game {

// One zone of a damage area hub: the box or sphere collider of its object, or a ring around it. When
// created it moves its object to the "DamageArea" layer and drops any rigid body there.
class DamageArea : public engine::Component, public engine::Injectable<DamageArea> {
public:
    static constexpr std::string_view TypeName = "DamageArea";
    static constexpr std::string_view LayerName = "DamageArea";

    enum class Mode : std::int32_t { Box = 0, Sphere = 1, SphereRing = 2 };

    void Inject(engine::PhysicsWorld& physics) { _physics = &physics; }

    // Ring: InnerRadius × scale <= distance <= radius × scale (3D, both ends inside). Sphere: inside the
    // box around the sphere, as of the last UpdateBounds. Box: inside the box, likewise. Scale plays no part
    // for the colliders. Throws ArgumentOutOfRangeException for a mode outside the three.
    bool IsInArea(const engine::Vector3& pos, float scaleOverride) const;
    // The ring's radius or the sphere's; throws ArgumentOutOfRangeException for a box.
    void SetSize(float size);
    // The ring's radius, the sphere's, or -1 for a box.
    float GetSize() const;
    // Recaches the box's or the sphere's bounds (nothing for a ring); the hub calls it before each tick.
    void UpdateBounds();
    float OuterRadius() const { return _radius; }
    float InnerRadius() const;
    Mode ThisMode() const { return _thisMode; }

    void Awake() override;
    void OnEnable() override { UpdateBounds(); }

    template <class V>
    void Visit(V& v) {
        v("_isRingMode", _isRingMode);
        v("_radius", _radius);
        v("_thickness", _thickness);
    }

private:
    void ResolveMode();

    // The "DamageArea" layer, looked up once for every area.
    static int _mask;

    engine::PhysicsWorld* _physics = nullptr;
    bool _isRingMode = false;
    float _radius = 1;
    float _thickness = 0.5f;
    engine::Bounds _b{};
    engine::Ref<engine::BoxCollider> _c;
    engine::Ref<engine::SphereCollider> _s;
    Mode _thisMode = Mode::Box;
    bool _resolved = false;
};
ENGINE_ENUM_NAMES(DamageArea::Mode, Box, Sphere, SphereRing)

}  // namespace game
