#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class SceneSystem;

// Base of every behaviour attached to a scene object. The scene runtime calls, in this order:
// - Awake: once, when its object is first active in the hierarchy of a running scene (at once when
//   added to such an object);
// - OnEnable: each time it becomes enabled and its object active in the hierarchy;
// - Start: once, before its first per-frame callback (also for components added during a frame);
// - FixedUpdate (each fixed step), Update (each frame), LateUpdate (after every frame's other
//   updates): while enabled, in creation order;
// - OnDisable: when it is disabled, its object deactivated, or before it is destroyed;
// - OnDestroy: once, when destroyed, if it was awoken.
// Only the callbacks a class overrides are scheduled (detected at compile time by AddComponent), so
// override them as public members. An exception thrown by a callback is logged with the object and
// component names; the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    // Its object's transform (the one of the object, kept here: per-frame code reads it often).
    Transform& GetTransform() const { return *_transform; }
    // The name of its scene object.
    const std::string& Name() const;
    const ComponentType& Type() const { return *_type; }
    const std::string& TypeName() const { return _type->name; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy of a running scene (OnEnable has run).
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }
    // Fires when its scene object is destroyed.
    CancellationToken DestroyCancellationToken() const;

    // Queries on its scene object (defined in SceneObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class SceneSystem;
    friend struct SceneSystemAccess;
    friend class Transform;
    friend struct ComponentRoutineAccess;

    SceneObject* _object = nullptr;
    // Its object's transform, set with `_object` and moved along when the object gets a rect transform.
    Transform* _transform = nullptr;
    const ComponentType* _type = nullptr;
    // Fires when the component is disabled or destroyed, ending its routines (ComponentRoutines.h).
    std::unique_ptr<CancellationTokenSource> _routines;
    std::uint64_t _sequence = 0;  // creation order, the order of per-frame callbacks
    std::int32_t _startQueueIndex = -1;
    bool _enabled = true;
    bool _awoken = false;
    bool _activeAndEnabled = false;
    bool _started = false;
    bool _scheduled = false;  // in the start queue or the per-frame lists
    bool _destroyed = false;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"
