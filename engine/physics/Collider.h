#pragma once

#include <string_view>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/WorldShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

// Base of the sphere, capsule and box colliders: a shape on a scene object that the physics world's
// queries and trigger events see while the collider is enabled and its object active. The shape
// follows the object's transform (position, rotation, scale) and the object's layer. Main thread.
class Collider : public Component, private ITransformChangeListener {
public:
    ~Collider() override;

    // A trigger is skipped by queries unless they ask for triggers, and reports the colliders that
    // enter and leave it (ITriggerHandler.h).
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // The shape's centre in the object's own frame.
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The world-aligned box around the shape as the object is placed now.
    Bounds GetBounds() const;
    // The point of the shape nearest to `position` (world); `position` itself when it is inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    // This collider alone against a ray (see PhysicsWorld::Raycast); whether it is enabled or not.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The rigid body on this object or the nearest parent that has one, or nullptr.
    RigidBody* AttachedRigidBody() const;

    // The shape in the world as the object is placed now.
    detail::WorldShape GetWorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("isTrigger", _isTrigger);
        v("center", _center);
    }

protected:
    Collider() = default;
    // Fills the kind and size of `shape`; its centre and rotation are set already, `scale` is the
    // object's world scale made positive.
    virtual void BuildShape(detail::WorldShape& shape, const Vector3& scale) const = 0;
    // To be called by setters of the shape's size.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    void OnTransformChanged(Transform& transform) override;

    PhysicsWorld* _world = nullptr;
    int _proxy = -1;
    Vector3 _center{0.0f};
    bool _isTrigger = false;
};

}  // namespace engine
