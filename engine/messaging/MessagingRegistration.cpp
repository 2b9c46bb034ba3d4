#include "engine/messaging/MessagingRegistration.h"

#include "engine/messaging/GlobalMessageBroker.h"

namespace engine {

namespace {

// Installs its scope as the global provider while it lives; made by the build callback, so the scope
// disposes it (and clears the provider) with everything else it made.
class GlobalBrokerProviderLink final : public IDisposable {
public:
    using Dependencies = TypeList<Container&>;

    explicit GlobalBrokerProviderLink(Container& container) : _container(&container) {
        GlobalMessageBroker::SetProvider(_container);
    }
    ~GlobalBrokerProviderLink() override { Dispose(); }

    void Dispose() override {
        // A later container may have taken over; leave it in place.
        if (GlobalMessageBroker::Provider() == _container) GlobalMessageBroker::SetProvider(nullptr);
    }

private:
    Container* _container;
};

}  // namespace

MessageBrokerOptions RegisterMessaging(ContainerBuilder& builder,
                                       const std::function<void(MessageBrokerOptions&)>& configure) {
    MessageBrokerOptions options;
    if (configure) configure(options);
    builder.RegisterInstance(std::make_unique<MessageBrokerOptions>(options));
    builder.RegisterInstance(std::make_unique<EventFactory>(options));
    return options;
}

void RegisterGlobalMessageBrokerProvider(ContainerBuilder& builder) {
    builder.Register<GlobalBrokerProviderLink>(Lifespan::Singleton);
    builder.RegisterBuildCallback(
        [](Container& container) { container.Resolve<GlobalBrokerProviderLink>(); });
}

}  // namespace engine
