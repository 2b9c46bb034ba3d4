#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
namespace {

std::size_t IndexIn(const std::vector<std::unique_ptr<SceneObject>>& siblings, const SceneObject& object) {
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &object) return i;
    }
    return siblings.size();
}

float SafeDivide(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

// The last column of a × b for a placement a (last row (0, 0, 0, 1)) and b's last column (p, 1): the
// translated point. A move works out only this column, the full product the others as well, with this
// same arithmetic, so both give the same bits.
void AffineTranslationInto(const Matrix4x4& a, const Vector3& p, Matrix4x4& out) {
    const float* x = &a[0].x;
    float* r = &out[3].x;
    for (int row = 0; row < 3; ++row)
        r[row] = x[row] * p.x + x[4 + row] * p.y + x[8 + row] * p.z + x[12 + row];
    r[3] = 1.0f;
}

// The placement a × b, for a placement a (last row (0, 0, 0, 1)) and b of the columns of `linear` (the
// local rotation and scale) and the translation `p`, written out and stored into `out` in place: the
// generic product is not inlined and dominated the updates of large hierarchies (a screen of UI after a
// resize), and a product put together aside and copied in stalls on reading back what was just stored.
void AffineProductInto(const Matrix4x4& a, const glm::mat3& linear, const Vector3& p, Matrix4x4& out) {
    const float* x = &a[0].x;
    float* r = &out[0].x;
    for (int column = 0; column < 3; ++column) {
        const float* yc = &linear[column].x;
        for (int row = 0; row < 3; ++row) {
            r[4 * column + row] = x[row] * yc[0] + x[4 + row] * yc[1] + x[8 + row] * yc[2] + 0.0f;
        }
        r[4 * column + 3] = 0.0f;
    }
    AffineTranslationInto(a, p, out);
}

// Bit equality: a rotation stored again changes nothing only when every bit matches (-0 and 0 do not).
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& self = GetObject();
    SceneObject* newParent = parent ? &parent->GetObject() : nullptr;
    if (self._destroyed || newParent == self._parent) return;
    if (newParent && (newParent == &self || parent->IsChildOf(*this))) {
        throw ArgumentException("Cannot move '" + self.Name() + "' under itself or one of its descendants");
    }
    if (newParent && newParent->_destroyed) {
        throw InvalidOperationException("Cannot move '" + self.Name() + "' under the destroyed object '" +
                                        newParent->Name() + "'");
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    auto& oldSiblings = self.Siblings();
    const std::size_t at = IndexIn(oldSiblings, self);
    std::unique_ptr<SceneObject> owned = std::move(oldSiblings[at]);
    oldSiblings.erase(oldSiblings.begin() + static_cast<std::ptrdiff_t>(at));

    Scene& oldScene = self.GetScene();
    Scene& newScene = newParent ? newParent->GetScene() : oldScene;
    if (&newScene != &oldScene) self.SetSceneOfTree(newScene);
    self._parent = newParent;
    (newParent ? newParent->_children : newScene._roots).push_back(std::move(owned));

    Invalidate();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
    }
    self.GetScene().System().RefreshActivation(self, oldScene.IsRunning() != newScene.IsRunning());
}

int Transform::ChildCount() const {
    return GetObject().ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return GetObject().GetChild(index).GetTransform();
}

int Transform::GetSiblingIndex() const {
    SceneObject& self = GetObject();
    return static_cast<int>(IndexIn(self.Siblings(), self));
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = GetObject();
    auto& siblings = self.Siblings();
    const std::size_t from = IndexIn(siblings, self);
    if (from == siblings.size()) return;
    const std::size_t to =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (from < to) {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (from > to) {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(GetObject().Siblings().size()) - 1);
}

Transform& Transform::Root() {
    SceneObject* object = &GetObject();
    while (object->Parent()) object = object->Parent();
    return object->GetTransform();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const SceneObject* o = &GetObject(); o; o = o->Parent()) {
        if (&o->GetTransform() == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const SceneObject* current = &GetObject();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == &GetObject() ? nullptr : &current->GetTransform();
}

Transform* Transform::FindDeep(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& child : GetObject()._children) {
        if (child->Name() == name) return &child->GetTransform();
        if (Transform* found = child->GetTransform().FindDeep(name)) return found;
    }
    return nullptr;
}

Vector3 Transform::LocalPosition() const {
    return ComputeLocalPosition();
}

void Transform::SetLocalPosition(const Vector3& position) {
    StoreLocalPosition(position);
    InvalidateTranslation();
}

bool Transform::StoreLocalRotation(const Quaternion& rotation) {
    // Stored straight from where it is worked out, and compared there: a copy aside, stored in halves
    // and read back whole, stalls.
    const Quaternion held = _localRotation;
    _localRotation = Normalized(rotation);
    return !SameBits(_localRotation, held);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (StoreLocalRotation(rotation)) Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    StoreLocalPosition(position);
    if (StoreLocalRotation(rotation)) {
        Invalidate();
    } else {
        InvalidateTranslation();
    }
}

void Transform::Invalidate() {
    // A stale node's descendants are stale already, at least as far: a node is only recomputed after
    // its parent. Listeners are told when the placement goes from clean to stale.
    if (_worldStale && _rotationStale) return;
    const bool wasClean = !_worldStale;
    _worldStale = true;
    _rotationStale = true;
    if (wasClean) {
        for (ITransformChangeListener* listener : _changeListeners) listener->OnTransformChanged(*this);
    }
    for (const auto& child : GetObject()._children) child->GetTransform().Invalidate();
}

void Transform::InvalidateTranslation() {
    // A move of the parent moves the children and turns none of them.
    if (_worldStale) return;
    _worldStale = true;
    for (ITransformChangeListener* listener : _changeListeners) listener->OnTransformChanged(*this);
    for (const auto& child : GetObject()._children) child->GetTransform().InvalidateTranslation();
}

void Transform::AddChangeListener(ITransformChangeListener& listener) {
    if (std::find(_changeListeners.begin(), _changeListeners.end(), &listener) == _changeListeners.end()) {
        _changeListeners.push_back(&listener);
    }
}

void Transform::RemoveChangeListener(ITransformChangeListener& listener) {
    auto it = std::find(_changeListeners.begin(), _changeListeners.end(), &listener);
    if (it != _changeListeners.end()) _changeListeners.erase(it);
}

void Transform::UpdateWorld() const {
    if (!_worldStale) return;
    const Transform* parent = Parent();
    if (!_rotationStale) {
        // Moved only: the rotation and scale columns and the world rotation hold (the parent's too).
        const Vector3 position = ComputeLocalPosition();
        if (parent) {
            parent->UpdateWorld();
            AffineTranslationInto(parent->_localToWorld, position, _localToWorld);
        } else {
            _localToWorld[3] = Vector4(position, 1.0f);
        }
        _worldStale = false;
        _inverseStale = true;
        return;
    }
    // The local rotation's matrix with its columns scaled, as the rotation's 4 × 4 matrix scaled column
    // by column gives it (the last row's zeros scaled too), worked out in registers.
    glm::mat3 linear = glm::mat3_cast(_localRotation);
    linear[0] *= _localScale.x;
    linear[1] *= _localScale.y;
    linear[2] *= _localScale.z;
    const Vector3 position = ComputeLocalPosition();
    if (parent) {
        parent->UpdateWorld();
        AffineProductInto(parent->_localToWorld, linear, position, _localToWorld);
        _worldRotation = parent->_worldRotation * _localRotation;
    } else {
        _localToWorld[0] = Vector4(linear[0], 0.0f * _localScale.x);
        _localToWorld[1] = Vector4(linear[1], 0.0f * _localScale.y);
        _localToWorld[2] = Vector4(linear[2], 0.0f * _localScale.z);
        _localToWorld[3] = Vector4(position, 1.0f);
        _worldRotation = _localRotation;
    }
    _worldStale = false;
    _rotationStale = false;
    _inverseStale = true;
}

// The setters below hand a root's world values on as they are given (a copy made on the way is read
// back whole before its parts are stored, which stalls).
void Transform::SetPosition(const Vector3& position) {
    if (const Transform* parent = Parent()) {
        SetLocalPosition(parent->InverseTransformPoint(position));
    } else {
        SetLocalPosition(position);
    }
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    if (const Transform* parent = Parent()) {
        SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
    } else {
        SetLocalRotation(rotation);
    }
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (const Transform* parent = Parent()) {
        SetLocalPositionAndRotation(parent->InverseTransformPoint(position),
                                    glm::inverse(parent->Rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    const glm::mat3 scaled = glm::mat3_cast(glm::inverse(_worldRotation)) * glm::mat3(_localToWorld);
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    UpdateWorld();
    if (_inverseStale) {
        _worldToLocal = glm::inverse(_localToWorld);
        _inverseStale = false;
    }
    return _worldToLocal;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return glm::mat3(LocalToWorldMatrix()) * vector;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return glm::mat3(WorldToLocalMatrix()) * vector;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * AngleAxis(degrees, axis));
    } else {
        SetRotation(AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    const Vector3 position = Position();
    SetPosition(point + turn * (position - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - Position();
    if (SqrMagnitude(forward) < 1e-12f) return;
    SetRotation(LookRotation(forward, worldUp));
}

void Transform::CopyPlacementFrom(const Transform& other) {
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    _localPosition = other._localPosition;
    if (_isRect && other._isRect) {
        static_cast<RectTransform&>(*this).CopyRectFrom(static_cast<const RectTransform&>(other));
    }
    Invalidate();
}

}  // namespace engine
