#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/scene/Object.h"

namespace engine {

// A handle to a scene object, a component, or an interface implemented by a component, that reads as
// none once its target is destroyed. Code that keeps a scene object it does not own holds a Ref, never
// a raw pointer. Cheap to copy (a pointer and two integers) and to test (one table read). Main thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : _target(other.Unchecked()), _index(other.Index()), _generation(other.Generation()) {}

    // The target, or nullptr when there is none or it was destroyed.
    T* Get() const { return _target && detail::g_handles.IsAlive(_index, _generation) ? _target : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    // The target. Dereferencing an empty or dead Ref is a programmer error: it asserts in development
    // builds (test with Get() or IsAlive() first where the target may be gone).
    T* operator->() const {
        T* target = Get();
        ENGINE_ASSERT(target != nullptr, "A Ref was dereferenced without a live target");
        return target;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { *this = Ref(); }

    // Two Refs are equal when they were taken from the same target (alive or not); a dead or empty Ref
    // equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a._target == b._target && a._index == b._index && a._generation == b._generation;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // For conversions and hashing; not checked for liveness.
    T* Unchecked() const { return _target; }
    std::uint32_t Index() const { return _index; }
    std::uint32_t Generation() const { return _generation; }

private:
    void Assign(T* target) {
        if (!target) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (!object) return;
        _target = target;
        _index = object->HandleIndex();
        _generation = object->HandleGeneration();
    }

    T* _target = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return (static_cast<std::size_t>(ref.Generation()) << 32) ^ ref.Index();
    }
};
