#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/di/ResolutionException.h"
#include "engine/di/TypeId.h"
#include "engine/di/detail/Registration.h"

namespace engine {

class ContainerBuilder;
class ContainerScope;
class ContainerSystem;
class IDisposable;

// A built scope: resolves the registrations of its ContainerBuilder and of its parents, and owns what it
// makes. Made by ContainerBuilder::Build or CreateChild; the owner of the unique_ptr decides its life.
//
// Resolve picks the last registration of the type in the nearest scope that has one. Singletons live in
// the scope that registered them; scoped and transient registrations of a parent are made in (and owned
// by) the scope that resolves them. Disposing a scope cancels its token, disposes its child scopes, then
// disposes (engine::IDisposable) and destroys what it made, in reverse order of creation.
//
// Main thread only. Resolving is safe at any time between the build and the disposal, also from inside
// constructors, factories and entry points; afterwards it throws ObjectDisposedException.
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // Throws ResolutionException naming T (and the class that needs it) when T is not registered here or
    // in a parent, or naming the chain when the dependencies form a cycle.
    template <class T>
    T& Resolve();
    // Null when T is not registered; an error while making the object still propagates.
    template <class T>
    T* TryResolve();
    // Every registration of T: the root's first, then each scope down to this one, each in registration
    // order. Empty when there is none.
    template <class T>
    std::vector<T*> ResolveAll();
    // Calls `object.Inject(...)` with its parameters resolved (Injectable.h); for an engine::IInjectable
    // the most derived class's injection runs.
    template <class T>
    void Inject(T& object);

    // Scene objects are injected, and instantiated with injection, through engine/di_scene
    // (SceneInjection.h).

    // A child scope of this one, configured by `configure`.
    std::unique_ptr<Container> CreateChild(const std::function<void(ContainerBuilder&)>& configure);

    Container* Parent() const { return _parent; }
    // The scope component that built this container, or null (engine/di_scene/ContainerScope.h: ScopeOf).
    ContainerScope* Scope() const { return _scope; }
    // Cancelled when the scope is disposed; entry points receive it in StartAsync.
    CancellationToken Token() const { return _cancellation.Token(); }
    bool IsDisposed() const { return _state == State::Disposing || _state == State::Disposed; }
    // Idempotent. Exceptions of Dispose and destructors are logged; disposal goes on.
    void Dispose();
    // Throws ObjectDisposedException ("Cannot resolve <what>: the container has been disposed") once
    // disposal has begun.
    void ThrowIfDisposed(std::string_view what) const;

    // Type-erased forms of the templates above; the pointers are of the requested type.
    void* ResolveType(TypeId type, std::string_view typeName, bool required);
    std::vector<void*> ResolveAllOfType(TypeId type);

private:
    friend class ContainerBuilder;
    friend class ContainerSystem;

    enum class State { Building, Built, Disposing, Disposed };
    struct Record {
        void* object;
        IDisposable* disposable;
        void (*destroy)(void*);
        std::string_view typeName;
        // An object another owner may destroy first is released only while alive.
        detail::AliveCheck alive;
        void (*release)(void*);
    };
    explicit Container(Container* parent);
    void Adopt(std::vector<std::unique_ptr<detail::Registration>> registrations,
               std::vector<std::function<void(Container&)>> buildCallbacks);
    void RunBuild();
    detail::Registration* FindLast(TypeId type) const;
    void* Obtain(detail::Registration& registration);
    void* GetOrMake(detail::Registration& registration);
    void* Make(detail::Registration& registration);
    void Track(const detail::Registration& registration, void* object, void (*destroy)(void*));
    void DetachFromSystem();
    static void Release(Record& record);

    Container* _parent = nullptr;
    std::vector<Container*> _children;
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    std::unordered_map<TypeId, std::vector<detail::Registration*>> _byType;
    // Resolved singletons and scoped objects by requested type: the fast path of Resolve.
    std::unordered_map<TypeId, void*> _resolved;
    // Objects of singleton and scoped registrations made in this scope.
    std::unordered_map<const detail::Registration*, void*> _instances;
    std::vector<Record> _records;
    std::vector<std::function<void(Container&)>> _buildCallbacks;
    CancellationTokenSource _cancellation;
    State _state = State::Building;
    ContainerSystem* _system = nullptr;
    ContainerScope* _scope = nullptr;
};

}  // namespace engine

#include "engine/di/detail/Arguments.h"

namespace engine {

template <class T>
T& Container::Resolve() {
    return *static_cast<T*>(ResolveType(TypeIdOf<T>(), TypeNameOf<T>(), true));
}

template <class T>
T* Container::TryResolve() {
    return static_cast<T*>(ResolveType(TypeIdOf<T>(), TypeNameOf<T>(), false));
}

template <class T>
std::vector<T*> Container::ResolveAll() {
    std::vector<void*> all = ResolveAllOfType(TypeIdOf<T>());
    std::vector<T*> typed;
    typed.reserve(all.size());
    for (void* p : all) typed.push_back(static_cast<T*>(p));
    return typed;
}

}  // namespace engine
