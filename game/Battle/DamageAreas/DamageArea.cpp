/*
 * Answers whether a point lies in a zone shaped as a box, a sphere or a ring. The shape is chosen
 * once from the ring flag and the colliders found on the object. Box and sphere tests read cached
 * bounds, so UpdateBounds has to run after the collider moves or grows; the ring measures from the
 * live transform position.
 */
#include "game/Battle/DamageAreas/DamageArea.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

[[noreturn]] void ThrowBadMode(DamageArea::Mode mode) {
    throw engine::ArgumentOutOfRangeException("Mode: no damage area mode " +
                                              std::to_string(static_cast<int>(mode)));
}

}  // namespace

int DamageArea::_mask = -1;

void DamageArea::Awake() {
    // The lookup is shared by all areas: a negative value means no layer is known yet, so the next
    // area to wake tries again.
    if (_mask < 0 && _physics) _mask = _physics->Layers().Layer(LayerName);
    if (_mask >= 0) GetObject().SetLayer(_mask);
    if (auto* body = GetComponent<engine::RigidBody>()) engine::Destroy(*body);
    ResolveMode();
}

// The ring flag wins over any collider, and a box wins over a sphere. With none of them the mode
// stays Box without a collider, and IsInArea returns false.
void DamageArea::ResolveMode() {
    _resolved = true;
    if (_isRingMode) {
        _thisMode = Mode::SphereRing;
    } else if (auto* box = GetComponent<engine::BoxCollider>()) {
        _thisMode = Mode::Box;
        _c = box;
        _b = box->GetBounds();
    } else if (auto* sphere = GetComponent<engine::SphereCollider>()) {
        _thisMode = Mode::Sphere;
        _s = sphere;
    }
}

float DamageArea::InnerRadius() const {
    // A thickness larger than the radius gives 0, which turns the ring into a full ball.
    return std::max(0.0f, _radius - _thickness);
}

void DamageArea::UpdateBounds() {
    // Lets the bounds be requested before Awake has chosen the shape.
    if (!_resolved) ResolveMode();
    switch (_thisMode) {
        case Mode::Box:
            if (_c) _b = _c->GetBounds();
            return;
        case Mode::Sphere:
            // Cached like the box: a hub tick tests every unit against it.
            if (_s) _b = _s->GetBounds();
            return;
        case Mode::SphereRing:
            return;
    }
    ThrowBadMode(_thisMode);
}

bool DamageArea::IsInArea(const engine::Vector3& pos, float scaleOverride) const {
    switch (_thisMode) {
        case Mode::SphereRing: {
            const float d = glm::distance(GetTransform().Position(), pos);
            // With radius 1, thickness 0.5 and scale 2, distances from 1 to 2 are inside.
            return InnerRadius() * scaleOverride <= d && d <= _radius * scaleOverride;
        }
        case Mode::Sphere:
            return _s && _b.Contains(pos);
        case Mode::Box:
            return _c && _b.Contains(pos);
    }
    ThrowBadMode(_thisMode);
}

// The shape must be resolved first: until then the mode is Box, which throws here.
void DamageArea::SetSize(float size) {
    switch (_thisMode) {
        case Mode::SphereRing:
            _radius = size;
            break;
        case Mode::Sphere:
            if (_s) _s->SetRadius(size);
            break;
        case Mode::Box:
        default:
            throw engine::ArgumentOutOfRangeException("Mode: a box damage area has no size to set (" +
                                                      GetObject().Name() + ")");
    }
    // Without this refresh a resized sphere would still be tested against its old bounds.
    UpdateBounds();
}

float DamageArea::GetSize() const {
    switch (_thisMode) {
        case Mode::SphereRing:
            return _radius;
        case Mode::Sphere:
            return _s ? _s->Radius() : 0.0f;
        case Mode::Box:
            return -1;
    }
    ThrowBadMode(_thisMode);
}

}  // namespace game
