#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/States/DefaultStateProvider.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Core/App/Meta/States/StateTypeName.h"

namespace game {

// The registrations of a meta module with its state record, for the features' rows in the meta list
// (FeatureRows::MetaModules). Every registration is a singleton of the root, made on first request:
// building the scope makes no provider and reads no record.
class MetaModuleRegistration {
public:
    // A record with the standard provider (DefaultStateProvider<TState>), and no module.
    template <class TState>
    static void RegisterDefaultStateProvider(engine::ContainerBuilder& builder) {
        RegisterStateProvider<TState, DefaultStateProvider<TState>>(builder);
    }

    // A record with a provider of its own (derived from StateProvider<TState>), and no module: the
    // provider answers for its class, for StateProvider<TState> and for IStateWrapper; the record is the
    // provider's State; LazyState<TState> reaches it lazily. The record's stored names (its TypeName and
    // the provider's FormerNames) become names the save store accepts.
    template <class TState, class TStateProvider>
    static void RegisterStateProvider(engine::ContainerBuilder& builder) {
        static_assert(std::is_base_of_v<StateProvider<TState>, TStateProvider>,
                      "the provider of TState derives from StateProvider<TState>");
        builder.Register<TStateProvider>(engine::Lifespan::Singleton)
            .template As<StateProvider<TState>>()
            .AsSelfAndInterfaces();
        builder.RegisterFactory(engine::Lifespan::Singleton, [](engine::Container& container) -> TState& {
            return container.Resolve<StateProvider<TState>>().State();
        });
        builder.Register<LazyState<TState>>(engine::Lifespan::Singleton).AsSelf();
        RegisterStoredName(builder, TState::TypeName);
        if constexpr (requires { TStateProvider::FormerNames; }) {
            for (std::string_view name : TStateProvider::FormerNames) RegisterStoredName(builder, name);
        }
    }

    // The module TModule (as itself and its interfaces) with its record and the standard provider.
    template <class TState, class TModule>
    static void RegisterWithDefaultStateProvider(engine::ContainerBuilder& builder) {
        builder.Register<TModule>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        RegisterDefaultStateProvider<TState>(builder);
    }

    // The module TModule (as itself and its interfaces) with its record and the record's own provider.
    template <class TState, class TModule, class TStateProvider>
    static void RegisterWithStateProvider(engine::ContainerBuilder& builder) {
        builder.Register<TModule>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        RegisterStateProvider<TState, TStateProvider>(builder);
    }

private:
    static void RegisterStoredName(engine::ContainerBuilder& builder, std::string_view name) {
        builder.RegisterInstance(std::make_unique<StateTypeName>(StateTypeName{std::string(name)}));
    }
};

}  // namespace game
