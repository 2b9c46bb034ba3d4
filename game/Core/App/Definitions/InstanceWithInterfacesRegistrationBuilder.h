#pragma once

#include <functional>
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/TypeList.h"

namespace game {

// Registers one object under its type and every interface it declares (T::Interfaces), for data
// assets: the object is made on the first request, by the factory, and that same object answers every
// later request for any of those types, although the registration is transient. Nothing is made when
// the registration is built.
template <class T>
class InstanceWithInterfacesRegistrationBuilder {
public:
    // An object that exists already; the container does not own it.
    explicit InstanceWithInterfacesRegistrationBuilder(T& instance) : _state(std::make_shared<State>()) {
        _state->_instance = &instance;
    }
    // An object made by `factory` on the first request; a factory that gives null fails that request
    // and is called again on the next one.
    explicit InstanceWithInterfacesRegistrationBuilder(std::function<T*()> factory)
        : _state(std::make_shared<State>()) {
        _state->_factory = std::move(factory);
    }

    void Build(engine::ContainerBuilder& builder) const {
        auto registration =
            builder.RegisterFactory(engine::Lifespan::Transient,
                                    [state = _state](engine::Container&) -> T* { return Spawn(*state); });
        registration.AsSelf();
        AddInterfaces(registration, typename engine::detail::InterfacesOf<T>::Type{});
    }

    // The object, made on the first call.
    T* SpawnInstance(engine::Container&) const { return Spawn(*_state); }

private:
    struct State {
        T* _instance = nullptr;
        std::function<T*()> _factory;
    };

    static T* Spawn(State& state) {
        if (!state._instance && state._factory) state._instance = state._factory();
        return state._instance;
    }

    template <class... I>
    static void AddInterfaces(engine::RegistrationOf<T>& registration, engine::TypeList<I...>) {
        if constexpr (sizeof...(I) > 0) registration.template As<I...>();
    }

    std::shared_ptr<State> _state;
};

}  // namespace game
