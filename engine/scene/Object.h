#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {

// Slots of every live scene object and component. A slot's generation changes when its owner is
// destroyed, so handles taken before read as none. Main thread only; slots are never freed, only
// reused with a new generation.
class HandleTable {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

    std::uint32_t Allocate(Object* object) {
        std::uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(_slots.size());
            _slots.push_back({});
        }
        _slots[index].object = object;
        return index;
    }
    void Release(std::uint32_t index) {
        _slots[index].object = nullptr;
        ++_slots[index].generation;
        _free.push_back(index);
    }
    std::uint32_t Generation(std::uint32_t index) const { return _slots[index].generation; }
    bool IsAlive(std::uint32_t index, std::uint32_t generation) const {
        return _slots[index].generation == generation;
    }
    Object* Get(std::uint32_t index, std::uint32_t generation) const {
        return _slots[index].generation == generation ? _slots[index].object : nullptr;
    }

private:
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

inline HandleTable g_handles;

}  // namespace detail

// Base of everything a scene owns and an engine::Ref can point at: scene objects and components.
// Each has a handle (slot index and generation) that stops matching once it is destroyed.
class Object {
public:
    virtual ~Object() { ReleaseHandle(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t HandleIndex() const { return _handleIndex; }
    std::uint32_t HandleGeneration() const { return _handleGeneration; }
    // False from the moment it is destroyed (DestroyImmediate, or the end of the frame after Destroy).
    bool IsAlive() const { return detail::g_handles.IsAlive(_handleIndex, _handleGeneration); }

protected:
    friend class SceneObject;
    friend class SceneSystem;

    Object() : _handleIndex(detail::g_handles.Allocate(this)) {
        _handleGeneration = detail::g_handles.Generation(_handleIndex);
    }

    // Makes every handle to this object read as none. Idempotent.
    void ReleaseHandle() {
        if (_handleReleased) return;
        _handleReleased = true;
        detail::g_handles.Release(_handleIndex);
    }

private:
    std::uint32_t _handleIndex;
    std::uint32_t _handleGeneration = 0;
    bool _handleReleased = false;
};

// A check, valid after `object` is gone, that tells whether it is still alive: for holders that keep
// objects they do not own and cannot hold a Ref (the container's scopes, engine/di).
inline auto AliveCheckOf(const Object& object) {
    return [index = object.HandleIndex(), generation = object.HandleGeneration()] {
        return detail::g_handles.IsAlive(index, generation);
    };
}

}  // namespace engine
