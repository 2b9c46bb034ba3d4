#pragma once

#include <string_view>

#include "engine/di/TypeId.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

// How record types register: RecordTypeRegistration<T>::Register() is defined beside the templates
// that read records (game/Core/App/Definitions/DefinitionTypeOf.h), which a registration of records includes.
template <class T>
struct RecordTypeRegistration;

// How a feature folder names its types to the game: through one function of its own,
//
//     void ShopInstaller::RegisterShopTypes(FeatureTypes& types) {
//         types.Component<ShopCell>();
//         types.Message<ItemPurchasedEvent>();
//         types.Record<ShopConfig>();
//     }
//
// called from the one list in game/Contexts (GameTypes), in the order of the brokers. The list runs
// more than once, each time for some kinds: at start for the component and record types, which go into
// the process-wide registries that documents and tables are read against (the default here), and while
// the root scope is built for the message types, which get a broker each there (EventsInstaller).
// Registering a type again does nothing.
class FeatureTypes {
public:
    virtual ~FeatureTypes() = default;

    // A scene component that documents name by its type name.
    template <class T>
    void Component() {
        AddComponent(&RegisterComponentType<T>);
    }
    // A message type with a broker of its own for the whole game.
    template <class T>
    void Message() {
        AddMessage(engine::TypeNameOf<T>(), &RegisterBroker<T>);
    }
    // A configuration record type (a table's rows or a data asset) that content names by its TypeName.
    template <class T>
    void Record() {
        AddRecord(&RecordTypeRegistration<T>::Register);
    }

protected:
    using RegisterType = void (*)();
    using RegisterBrokerIn = void (*)(engine::ContainerBuilder& builder,
                                      const engine::MessageBrokerOptions& options);

    virtual void AddComponent(RegisterType registerType) { registerType(); }
    virtual void AddRecord(RegisterType registerType) { registerType(); }
    // `name` is the type's qualified C++ name.
    virtual void AddMessage(std::string_view name, RegisterBrokerIn registerBroker) {
        (void)name;
        (void)registerBroker;
    }

private:
    template <class T>
    static void RegisterComponentType() {
        engine::RegisterComponent<T>();
    }
    template <class T>
    static void RegisterBroker(engine::ContainerBuilder& builder,
                               const engine::MessageBrokerOptions& options) {
        engine::RegisterMessageBroker<T>(builder, options);
    }
};

}  // namespace game
