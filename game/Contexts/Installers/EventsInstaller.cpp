/*
 * Sets up messaging in the root by walking the shared feature list with a collector that reacts to
 * message types alone. The options must be produced first, because each broker is registered with
 * them.
 */
#include "game/Contexts/Installers/EventsInstaller.h"

#include <string_view>

#include "engine/messaging/MessagingRegistration.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {
namespace {

// The features' message types, each with a broker in the root; their other types are the start's.
class BrokeredTypes final : public FeatureTypes {
public:
    BrokeredTypes(engine::ContainerBuilder& builder, const engine::MessageBrokerOptions& options)
        : _builder(builder), _options(options) {}

protected:
    // Left empty on purpose: GameTypes::Register walks the same list for components and records.
    void AddComponent(RegisterType) override {}
    void AddRecord(RegisterType) override {}
    // The name is not needed; the callback already knows its message type.
    void AddMessage(std::string_view, RegisterBrokerIn registerBroker) override {
        registerBroker(_builder, _options);
    }

private:
    engine::ContainerBuilder& _builder;
    // Refers to the caller's local options, so a collector must not outlive InstallEvents.
    const engine::MessageBrokerOptions& _options;
};

}  // namespace

void EventsInstaller::InstallEvents(engine::ContainerBuilder& containerBuilder) {
    const engine::MessageBrokerOptions options =
        engine::RegisterMessaging(containerBuilder, [](engine::MessageBrokerOptions& o) {
            o.subscribeOnDisposed = engine::DisposedSubscribePolicy::Ignore;
        });
    engine::RegisterGlobalMessageBrokerProvider(containerBuilder);
    BrokeredTypes brokers(containerBuilder, options);
    GameTypes::RegisterFeatures(brokers);
}

}  // namespace game
