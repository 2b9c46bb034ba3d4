#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space : std::uint8_t { World, Self };

class Transform;

// Told when the world placement of a transform changes: it or an ancestor moved, turned, was scaled
// or was reparented. Facilities that cache world placements (physics, culling) keep them current
// with it. A listener is told once when the placement goes stale; reading the world placement again
// (Position, Rotation, LocalToWorldMatrix, ...) arms it for the next change, so read it once when
// adding the listener. The call must not change transforms.
class ITransformChangeListener {
public:
    virtual ~ITransformChangeListener() = default;
    virtual void OnTransformChanged(Transform& transform) = 0;
};

// The placement of a scene object: a local position, rotation and scale relative to its parent, and
// the hierarchy (parent, children in sibling order). World values are derived and cached: a change
// marks the node and its descendants stale, and the next read recomputes only what is stale. A move
// (a new position, nothing else) leaves the world matrix's rotation and scale columns and the world
// rotation of the node and its descendants as they were: only the translation column is worked out
// again, by the same arithmetic as the whole product, so the values read are the same to the bit as
// after a full update.
class Transform : public Component {
public:
    static constexpr std::string_view TypeName = "Transform";

    Transform() = default;

    // --- Hierarchy.
    Transform* Parent() const;
    // Moves the object under `parent` (nullptr: the root of its scene), as the last child. With
    // `worldPositionStays` the world position, rotation and scale are kept, otherwise the local ones.
    // An object moved under an object of another scene moves to that scene. Throws ArgumentException
    // when `parent` is the object itself or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    // Throws ArgumentOutOfRangeException for an index outside [0, ChildCount()).
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    // Moves the object among its siblings (the roots of its scene for a root); the index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;
    // The descendant at a relative path of child names ("Body/Arm/Hand"), or nullptr.
    Transform* Find(std::string_view path) const;
    // The first descendant named `name`, depth first in sibling order (inactive ones included), or nullptr.
    Transform* FindDeep(std::string_view name) const;

    // --- Local placement.
    Vector3 LocalPosition() const;
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    // Stores the rotation normalised. One that normalises to the rotation held, to the bit, changes
    // nothing: the placement does not go stale and listeners are not told.
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const { return ToEulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    // Both at once, the descendants marked stale once: the same as setting the position, then the rotation.
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // --- World placement.
    // A clean world matrix is read in place; only a stale one takes the call that rebuilds it.
    Vector3 Position() const {
        if (_worldStale) UpdateWorld();
        return Vector3(_localToWorld[3]);
    }
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    // Both at once, the descendants marked stale once: the same as SetPosition, then SetRotation.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale as far as a scale can express it (exact without skew from rotated parents).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    // Asks for the memory a world position read takes (a hint: it never faults, nor changes anything),
    // for a walk over many transforms to overlap its misses.
    void PrefetchWorld() const {
        __builtin_prefetch(&_worldStale);
        __builtin_prefetch(&_localToWorld[3]);
    }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    // Turns the object so that its forward axis points along `forward` (world up kept as up).
    void SetForward(const Vector3& forward) { SetRotation(LookRotation(forward, Axis::Up)); }

    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;

    // Local point -> world point (position, rotation and scale).
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Local direction -> world direction (rotation only; the length is kept).
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Local vector -> world vector (rotation and scale, no translation).
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // --- Motion.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Rotates by `degrees` about `axis`, an axis of the object's own frame (Self) or of the world.
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    // Rotates by Euler angles (Z, then X, then Y) in the given frame.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    // Rotates position and orientation by `degrees` about the world axis `axis` through `point`.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Turns the forward axis toward a world point, keeping `worldUp` as close to up as it can.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Axis::Up);
    void LookAt(const Transform& target, const Vector3& worldUp = Axis::Up) {
        LookAt(target.Position(), worldUp);
    }

    bool IsRect() const { return _isRect; }

    // --- Change listeners (not owned: remove one before it dies). Adding one twice adds it once.
    void AddChangeListener(ITransformChangeListener& listener);
    void RemoveChangeListener(ITransformChangeListener& listener);

protected:
    // The local position as stored (a rect transform derives x and y from its anchors).
    virtual Vector3 ComputeLocalPosition() const { return _localPosition; }
    virtual void StoreLocalPosition(const Vector3& position) { _localPosition = position; }
    // Marks the world values of this node and its descendants stale.
    void Invalidate();

    Vector3 _localPosition{0.0f};
    bool _isRect = false;

private:
    friend class SceneObject;
    friend class SceneSystem;
    friend struct SceneSystemAccess;

    void UpdateWorld() const;
    // Marks the translation of this node and its descendants stale (a move: rotations and scales kept).
    void InvalidateTranslation();
    // Stores a new local rotation, normalised; false when it equals the one held to the bit.
    bool StoreLocalRotation(const Quaternion& rotation);
    void CopyPlacementFrom(const Transform& other);

    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1.0f};

    std::vector<ITransformChangeListener*> _changeListeners;
    // A world read takes the flag and the matrix's last column, or the rotation: kept close together,
    // the rarely read inverse last. `_worldStale`: something of the world placement is stale;
    // `_rotationStale`: more than the translation (the rotation and scale columns, the world rotation).
    mutable bool _worldStale = true;
    mutable bool _rotationStale = true;
    mutable bool _inverseStale = true;
    mutable Matrix4x4 _localToWorld{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Matrix4x4 _worldToLocal{1.0f};
};

}  // namespace engine
