#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/di/Lifespan.h"
#include "engine/di/TypeId.h"

namespace engine {
class Container;
}  // namespace engine

namespace engine::detail {

// Converts a pointer to a registration's implementation type into a pointer to one of its exposed
// types (the adjustment differs per base under multiple inheritance).
using Caster = void* (*)(void*);

template <class From, class To>
void* Cast(void* p) {
    return static_cast<void*>(static_cast<To*>(static_cast<From*>(p)));
}

struct Exposure {
    TypeId type;
    Caster cast;
};

enum class EntryKind : std::uint8_t {
    Initialize,
    PostInitialize,
    Start,
    AsyncStart,
    Tick,
    LateTick,
    FixedTick,
    Dispose,
    Count
};
constexpr std::size_t kEntryKinds = static_cast<std::size_t>(EntryKind::Count);

// An object made by a registration; `destroy` is set when the scope owns it.
struct Made {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
};

template <class T>
void Delete(void* p) {
    delete static_cast<T*>(p);
}

// Whether an object the scope holds but another owner may destroy first (a scene component) is still
// alive. Empty for the objects whose life the scope decides: always alive while it lives.
using AliveCheck = std::function<bool()>;

// An object type whose life another owner decides says so with a function `AliveCheckOf(const T&)`,
// found by argument-dependent lookup, that returns an AliveCheck staying valid after the object is
// gone (engine/scene/Object.h gives one to every scene object and component). The container never
// makes such objects, and skips them once they are gone instead of calling or releasing them.
template <class T>
concept HasAliveCheck = requires(const T& object) {
    { AliveCheckOf(object) } -> std::convertible_to<AliveCheck>;
};

// One registration of a scope, type-erased. Built by ContainerBuilder, immutable once the scope is built.
struct Registration {
    TypeId type = nullptr;
    std::string_view typeName;
    Lifespan lifespan = Lifespan::Singleton;
    // Makes the object for the resolving scope; empty for instance registrations.
    std::function<Made(Container&)> make;
    // The object of an instance registration (owned when `destroy` is set).
    Made instance;
    std::vector<Exposure> exposures;
    bool exposureChosen = false;
    // Exposed through its interfaces: made at build and called at each entry it implements.
    bool entryPoint = false;
    // Casts to each entry-point interface the implementation type derives from, else null.
    std::array<Caster, kEntryKinds> entries{};
    // The exposure of a registration that chose none: its own type.
    Caster selfCast = nullptr;
    // Runs after the object is made (component registrations inject it); may be empty.
    std::function<void(void* object, Container&)> afterMake;
    // For an object another owner may destroy first: its AliveCheck, made from the object as the
    // registration made it. Null for objects the scope alone ends.
    AliveCheck (*aliveCheck)(void* object) = nullptr;
    // Ends an object the scope made but does not delete (a component the scope added to a new scene
    // object: the object is destroyed), after its Dispose. Null: nothing beyond `destroy`.
    void (*release)(void* object) = nullptr;
    // Made when the scope is built, before its entry points (components found in the hierarchy).
    bool eager = false;
    Container* owner = nullptr;

    void Expose(TypeId exposed, Caster cast) {
        exposureChosen = true;
        for (const Exposure& e : exposures) {
            if (e.type == exposed) return;
        }
        exposures.push_back({exposed, cast});
    }
    Caster CastFor(TypeId exposed) const {
        for (const Exposure& e : exposures) {
            if (e.type == exposed) return e.cast;
        }
        return nullptr;
    }
    Caster Entry(EntryKind kind) const { return entries[static_cast<std::size_t>(kind)]; }
};

}  // namespace engine::detail
