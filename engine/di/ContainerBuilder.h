#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/Container.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/Lifespan.h"
#include "engine/di/TypeList.h"
#include "engine/di/detail/Registration.h"

namespace engine {

// The handle of one registration, for choosing what it answers for. Without a call it answers for its
// own type. Calls combine: `.AsSelf().AsInterfaces()` answers for both.
template <class T>
class RegistrationOf {
public:
    explicit RegistrationOf(detail::Registration& registration) : _r(&registration) {}

    RegistrationOf& AsSelf() {
        _r->Expose(TypeIdOf<T>(), &detail::Cast<T, T>);
        return *this;
    }
    // T's declared Interfaces; also makes the registration an entry point (EntryPoints.h).
    RegistrationOf& AsInterfaces() {
        AddInterfaces(typename detail::InterfacesOf<T>::Type{});
        _r->exposureChosen = true;
        _r->entryPoint = true;
        return *this;
    }
    RegistrationOf& AsSelfAndInterfaces() { return AsSelf().AsInterfaces(); }
    // Exactly these types (bases of T, or T itself), besides any other exposure chosen.
    template <class... Types>
    RegistrationOf& As() {
        AddInterfaces(TypeList<Types...>{});
        _r->exposureChosen = true;
        return *this;
    }

private:
    template <class... I>
    void AddInterfaces(TypeList<I...>) {
        static_assert((std::is_base_of_v<I, T> && ...), "A registration answers only for T and its bases");
        (_r->Expose(TypeIdOf<I>(), &detail::Cast<T, I>), ...);
    }

    detail::Registration* _r;
};

// Collects the registrations of one scope, then builds it. One line per registration:
//
//   builder.Register<Ticker>(Lifespan::Singleton).AsSelfAndInterfaces();
//   builder.Register<PreferencesProvider>(Lifespan::Singleton).As<IPreferencesProvider>();
//   builder.RegisterInstance(tutorData);
//   builder.RegisterFactory(Lifespan::Singleton, [](Container& c) -> GameResourcesState& { ... });
//   builder.RegisterEntryPoint<LoadSavedSceneStarter>();
//   builder.RegisterBuildCallback([](Container& c) { ... });
//
// Scene components register through engine/di_scene (ComponentRegistration.h).
class ContainerBuilder {
public:
    // A builder of a root scope, or of a child of `parent`.
    explicit ContainerBuilder(Container* parent = nullptr) : _parent(parent) {}
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;
    ~ContainerBuilder();

    // T made by its constructor from its declared Dependencies (TypeList.h).
    template <class T>
    RegistrationOf<T> Register(Lifespan lifespan) {
        static_assert(!std::is_abstract_v<T>,
                      "Register a concrete class; expose it through As<I>() or AsInterfaces()");
        static_assert(!detail::HasAliveCheck<T>,
                      "Components live on scene objects: use engine::RegisterComponentInHierarchy or "
                      "engine::RegisterComponentOnNewObject (engine/di_scene/ComponentRegistration.h)");
        detail::Registration& r = Add<T>(lifespan);
        r.make = [](Container& c) -> detail::Made {
            return {detail::Construct<T>(c).release(), &detail::Delete<T>};
        };
        return RegistrationOf<T>(r);
    }

    // A singleton of this scope exposed through its interfaces: made at build, called at its entry points.
    template <class T>
    RegistrationOf<T> RegisterEntryPoint(Lifespan lifespan = Lifespan::Singleton) {
        RegistrationOf<T> registration = Register<T>(lifespan);
        registration.AsInterfaces();
        return registration;
    }

    // An existing object, not owned: the scope never destroys it (it disposes it only when the
    // registration is exposed through interfaces and the object is an engine::IDisposable).
    template <class T>
    RegistrationOf<T> RegisterInstance(T& instance) {
        detail::Registration& r = Add<T>(Lifespan::Singleton);
        r.instance = {static_cast<void*>(std::addressof(instance)), nullptr};
        return RegistrationOf<T>(r);
    }
    // An object the scope takes over: disposed and destroyed with it.
    template <class T>
    RegistrationOf<T> RegisterInstance(std::unique_ptr<T> instance) {
        if (!instance) throw ArgumentNullException("RegisterInstance was given no object");
        detail::Registration& r = Add<T>(Lifespan::Singleton);
        r.instance = {static_cast<void*>(instance.release()), &detail::Delete<T>};
        return RegistrationOf<T>(r);
    }

    // `factory(Container&)` makes the object: a std::unique_ptr<T> is owned by the resolving scope (the
    // registering one for a singleton); a T& or T* is not (a null T* is an error). The registered type is
    // the one returned.
    template <class F>
    auto RegisterFactory(Lifespan lifespan, F factory) {
        using Result = std::invoke_result_t<F&, Container&>;
        using T = typename FactoryResult<Result>::Type;
        detail::Registration& r = Add<T>(lifespan);
        r.make = [factory = std::move(factory)](Container& c) mutable -> detail::Made {
            return FactoryResult<Result>::ToMade(factory(c));
        };
        return RegistrationOf<T>(r);
    }

    // A registration described at run time, for helpers that register many types of one shape without
    // a template instantiation per type (one message broker per message type). It must have its type,
    // name, lifespan and `make`; it answers for its exposures (its own type when it has none) and is
    // disposed through its Dispose entry when the scope owns what `make` returns.
    void RegisterErased(std::unique_ptr<detail::Registration> registration);

    // Runs `callback` once the scope is built: after the Initialize and PostInitialize entry points,
    // before Start and StartAsync; callbacks run in registration order.
    void RegisterBuildCallback(std::function<void(Container&)> callback);

    // The record of a new registration of T, with T's entry points and alive check filled in, for
    // registration helpers built on the container (engine/di_scene): they say how it is made.
    template <class T>
    detail::Registration& AddRegistration(Lifespan lifespan) {
        return Add<T>(lifespan);
    }

    Container* Parent() const { return _parent; }

    // Builds the scope and runs its entry points. An exception of a constructor, Initialize, Start or a
    // build callback propagates, after what was made so far has been disposed. A builder builds once.
    std::unique_ptr<Container> Build();

private:
    template <class R>
    struct FactoryResult {
        static_assert(detail::kAlwaysFalse<R>, "A factory returns std::unique_ptr<T>, T& or T*");
    };
    template <class T>
    struct FactoryResult<std::unique_ptr<T>> {
        using Type = T;
        static detail::Made ToMade(std::unique_ptr<T> p) {
            if (!p)
                throw ResolutionException(std::string("The factory of ") + std::string(TypeNameOf<T>()) +
                                          " returned no object");
            return {static_cast<void*>(p.release()), &detail::Delete<T>};
        }
    };
    template <class T>
    struct FactoryResult<T&> {
        using Type = T;
        static detail::Made ToMade(T& r) { return {static_cast<void*>(std::addressof(r)), nullptr}; }
    };
    template <class T>
    struct FactoryResult<T*> {
        using Type = T;
        static detail::Made ToMade(T* p) {
            if (!p)
                throw ResolutionException(std::string("The factory of ") + std::string(TypeNameOf<T>()) +
                                          " returned no object");
            return {static_cast<void*>(p), nullptr};
        }
    };

    template <class T>
    detail::Registration& Add(Lifespan lifespan) {
        static_assert(std::is_class_v<T>, "Only classes are registered");
        auto r = std::make_unique<detail::Registration>();
        r->type = TypeIdOf<T>();
        r->typeName = TypeNameOf<T>();
        r->lifespan = lifespan;
        SetEntry<T, IInitializeEntry>(*r, detail::EntryKind::Initialize);
        SetEntry<T, IPostInitializeEntry>(*r, detail::EntryKind::PostInitialize);
        SetEntry<T, IStartEntry>(*r, detail::EntryKind::Start);
        SetEntry<T, IAsyncStartEntry>(*r, detail::EntryKind::AsyncStart);
        SetEntry<T, ITickEntry>(*r, detail::EntryKind::Tick);
        SetEntry<T, ILateTickEntry>(*r, detail::EntryKind::LateTick);
        SetEntry<T, IFixedTickEntry>(*r, detail::EntryKind::FixedTick);
        SetEntry<T, IDisposable>(*r, detail::EntryKind::Dispose);
        r->selfCast = &detail::Cast<T, T>;
        if constexpr (detail::HasAliveCheck<T>) {
            r->aliveCheck = [](void* p) -> detail::AliveCheck {
                return AliveCheckOf(*static_cast<const T*>(p));
            };
        }
        _registrations.push_back(std::move(r));
        return *_registrations.back();
    }

    template <class T, class E>
    static void SetEntry(detail::Registration& r, detail::EntryKind kind) {
        if constexpr (std::is_base_of_v<E, T>)
            r.entries[static_cast<std::size_t>(kind)] = &detail::Cast<T, E>;
    }

    friend class ContainerScope;

    Container* _parent;
    ContainerScope* _scope = nullptr;
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    std::vector<std::function<void(Container&)>> _buildCallbacks;
    bool _built = false;
};

}  // namespace engine
