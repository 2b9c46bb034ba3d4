#pragma once

#include <memory>
#include <type_traits>

#include "engine/di/TypeId.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/TypeDescriptor.h"

namespace game {

// One loaded asset of any kind, as the resource providers hand it on: the object, its type, and, for
// configuration records, the object as a definition so that it can be asked for as any of its bases
// or interfaces. Empty when nothing was loaded.
class AssetHandle {
public:
    AssetHandle() = default;

    // `object` of exact type T (a null object gives an empty handle). Objects the handle should not
    // own (templates kept by the scene system) come as a non-owning shared_ptr.
    template <class T>
    static AssetHandle Of(std::shared_ptr<T> object, const TypeDescriptor* type) {
        AssetHandle handle;
        if (!object) return handle;
        handle._id = engine::TypeIdOf<std::remove_const_t<T>>();
        handle._type = type;
        if constexpr (std::is_base_of_v<IDefinition, std::remove_const_t<T>>) {
            handle._definition = const_cast<std::remove_const_t<T>*>(object.get());
        }
        handle._object =
            std::const_pointer_cast<void>(std::static_pointer_cast<const void>(std::move(object)));
        return handle;
    }

    // A handle that does not keep the object alive.
    class Weak;
    Weak Downgrade() const;

    // A configuration record known only as a definition; `type` is the descriptor of its run-time type.
    static AssetHandle OfDefinition(std::shared_ptr<IDefinition> record, const TypeDescriptor& type);

    explicit operator bool() const { return _object != nullptr; }
    // The descriptor of the loaded object's type; null for an empty handle.
    const TypeDescriptor* Type() const { return _type; }
    // The object as a configuration record, or null.
    IDefinition* Definition() const { return _definition; }
    std::shared_ptr<void> Object() const { return _object; }

    // The object as T: its own type; for a configuration record any class or interface it derives
    // from; for an object template a component (or an interface of one) on its root object. Null when
    // it is of another kind.
    template <class T>
    std::shared_ptr<T> As() const {
        using Plain = std::remove_const_t<T>;
        if (!_object) return nullptr;
        if (_id == engine::TypeIdOf<Plain>()) return std::static_pointer_cast<T>(_object);
        if constexpr (std::is_class_v<Plain>) {
            if (_definition) {
                if (T* cast = dynamic_cast<T*>(_definition)) return std::shared_ptr<T>(_object, cast);
            }
        }
        if constexpr (std::is_polymorphic_v<Plain> && !std::is_base_of_v<IDefinition, Plain>) {
            if (_id == engine::TypeIdOf<engine::SceneObject>()) {
                auto* root = static_cast<engine::SceneObject*>(_object.get());
                if (T* component = root->GetComponent<Plain>()) return std::shared_ptr<T>(_object, component);
            }
        }
        return nullptr;
    }

private:
    std::shared_ptr<void> _object;
    engine::TypeId _id = nullptr;
    const TypeDescriptor* _type = nullptr;
    IDefinition* _definition = nullptr;
};

class AssetHandle::Weak {
public:
    // The handle again while the object lives, else an empty one.
    AssetHandle Lock() const {
        AssetHandle handle = _handle;
        handle._object = _object.lock();
        if (!handle._object) return {};
        return handle;
    }

private:
    friend class AssetHandle;
    AssetHandle _handle;
    std::weak_ptr<void> _object;
};

inline AssetHandle AssetHandle::OfDefinition(std::shared_ptr<IDefinition> record,
                                             const TypeDescriptor& type) {
    AssetHandle handle;
    if (!record) return handle;
    handle._id = type.Id();
    handle._type = &type;
    handle._definition = record.get();
    // The most derived object's address, so that a cast to the exact type is a plain conversion.
    void* object = dynamic_cast<void*>(record.get());
    handle._object = std::shared_ptr<void>(std::move(record), object);
    return handle;
}

inline AssetHandle::Weak AssetHandle::Downgrade() const {
    Weak weak;
    weak._handle = *this;
    weak._handle._object.reset();
    weak._object = _object;
    return weak;
}

}  // namespace game
