/*
 * Fills a container builder with the messaging options, an EventFactory, type-erased broker
 * singletons and the link that installs a container as the global provider. RegisterMessaging
 * returns the settled options so that the caller can hand the same values to the broker
 * registrations. Brokers travel as a void* made from a MessageBrokerBase*, and the casters and the
 * deleter rely on exactly that pointer type.
 */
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

namespace detail {

namespace {

// Casts in two steps, since a void* carries no type and the IDisposable part may lie at another
// address.
void* BrokerBaseToDisposable(void* base) {
    return static_cast<IDisposable*>(static_cast<MessageBrokerBase*>(base));
}

void* BrokerBaseToItself(void* base) {
    return base;
}

void DeleteBroker(void* base) {
    delete static_cast<MessageBrokerBase*>(base);
}

}  // namespace

void RegisterBroker(ContainerBuilder& builder, const MessageBrokerOptions& options,
                    const BrokerTypeInfo& type) {
    auto r = std::make_unique<Registration>();
    r->type = type.broker;
    r->typeName = type.brokerName;
    r->lifespan = Lifespan::Singleton;
    // Captures the options and the create function by value, because the maker may run after both
    // reference parameters are gone.
    r->make = [options, create = type.create](Container&) -> Made {
        return {static_cast<void*>(create(options).release()), &DeleteBroker};
    };
    r->entries[static_cast<std::size_t>(EntryKind::Dispose)] = &BrokerBaseToDisposable;
    r->selfCast = type.toBroker;
    r->Expose(type.broker, type.toBroker);
    r->Expose(type.publisher, type.toPublisher);
    r->Expose(type.subscriber, type.toSubscriber);
    r->Expose(TypeIdOf<MessageBrokerBase>(), &BrokerBaseToItself);
    builder.RegisterErased(std::move(r));
}

}  // namespace detail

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
    // The resolved link is not used further: it is resolved for its constructor, which sets the
    // provider.
    builder.RegisterBuildCallback(
        [](Container& container) { container.Resolve<GlobalBrokerProviderLink>(); });
}

}  // namespace engine
