/*
 * Checks how messaging is wired into the dependency container. Registration puts the options, an
 * event factory and one broker per message type into a root. Services name publishers and
 * subscribers as constructor dependencies, and child scopes resolve the same broker objects as the
 * root, so a message crosses scopes. Disposing the root ends the subscriptions and the brokers.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/MessagingRegistration.h"

namespace messaging_registration_tests {

using engine::Container;
using engine::ContainerBuilder;
using engine::IPublisher;
using engine::ISubscriber;
using engine::Lifespan;

struct Hit {
    int damage = 0;
};
struct Wave {
    int number = 0;
};

// Dependencies lists the constructor's parameter types, in the same order, for the container to
// resolve. The two have to be changed together.
class Attacker {
public:
    using Dependencies = engine::TypeList<IPublisher<Hit>&>;
    explicit Attacker(IPublisher<Hit>& hits) : _hits(hits) {}
    void Strike(int damage) { _hits.Publish(Hit{damage}); }

private:
    IPublisher<Hit>& _hits;
};

class Scoreboard {
public:
    using Dependencies = engine::TypeList<ISubscriber<Hit>&, ISubscriber<Wave>&>;
    Scoreboard(ISubscriber<Hit>& hits, ISubscriber<Wave>& waves) {
        // The handlers capture `this`, so the object has to stay at one address for as long as its
        // subscriptions live.
        hits.Subscribe([this](const Hit& hit) { total += hit.damage; }).AddTo(_subscriptions);
        waves.Subscribe([this](const Wave& wave) { lastWave = wave.number; }).AddTo(_subscriptions);
    }
    int total = 0;
    int lastWave = 0;

private:
    // Declared last and therefore destroyed first: the handlers are unsubscribed before the totals
    // they write to go away.
    engine::DisposableBag _subscriptions;
};

class MessagingRegistrationTests : public ::testing::Test {
protected:
    // A root with the brokers of Hit and Wave, whose disposed brokers ignore late subscriptions.
    static std::unique_ptr<Container> BuildRoot(const std::function<void(ContainerBuilder&)>& more = {}) {
        ContainerBuilder builder;
        // The returned options are passed on to the broker registration, which is how brokers and
        // event factory come to share one policy.
        auto options = engine::RegisterMessaging(builder, [](engine::MessageBrokerOptions& o) {
            o.subscribeOnDisposed = engine::DisposedSubscribePolicy::Ignore;
        });
        engine::RegisterMessageBrokers<Hit, Wave>(builder, options);
        // The default argument makes an empty std::function, and calling that would throw, hence
        // the test.
        if (more) more(builder);
        return builder.Build();
    }
};

TEST_F(MessagingRegistrationTests, ServicesReceivePublishersAndSubscribersThroughTheirConstructors) {
    auto root = BuildRoot([](ContainerBuilder& b) {
        b.Register<Attacker>(Lifespan::Singleton);
        b.Register<Scoreboard>(Lifespan::Singleton);
    });
    // Resolved before the first strike because Scoreboard subscribes in its constructor and would
    // miss anything published earlier.
    auto& scoreboard = root->Resolve<Scoreboard>();
    root->Resolve<Attacker>().Strike(4);
    root->Resolve<Attacker>().Strike(5);
    root->Resolve<IPublisher<Wave>>().Publish(Wave{2});
    // 4 + 5 = 9. The wave number is not added in, as it travels through a broker of its own.
    EXPECT_EQ(scoreboard.total, 9);
    EXPECT_EQ(scoreboard.lastWave, 2);
}

TEST_F(MessagingRegistrationTests, ScopesBelowTheRegisteringOneShareItsBrokers) {
    auto root = BuildRoot();
    auto scene = root->CreateChild([](ContainerBuilder& b) { b.Register<Attacker>(Lifespan::Scoped); });
    // Publisher and listener sit in different scopes, neither of them the root, so they can meet
    // only through a broker inherited from above.
    auto battle = scene->CreateChild([](ContainerBuilder& b) { b.Register<Scoreboard>(Lifespan::Scoped); });
    EXPECT_EQ(&battle->Resolve<ISubscriber<Hit>>(), &root->Resolve<ISubscriber<Hit>>());
    // The cast is needed because a base subobject may have another address than the whole broker.
    // Both sides are compared as the same interface type.
    EXPECT_EQ(&scene->Resolve<IPublisher<Hit>>(),
              static_cast<IPublisher<Hit>*>(&root->Resolve<engine::MessageBroker<Hit>>()));

    // A message published in one scope reaches a subscriber of another.
    auto& scoreboard = battle->Resolve<Scoreboard>();
    scene->Resolve<Attacker>().Strike(7);
    EXPECT_EQ(scoreboard.total, 7);
}

TEST_F(MessagingRegistrationTests, BrokersTakeTheRegisteredOptionsAndEndWithTheirScope) {
    auto root = BuildRoot([](ContainerBuilder& b) { b.Register<Scoreboard>(Lifespan::Singleton); });
    auto& broker = root->Resolve<engine::MessageBroker<Hit>>();
    EXPECT_EQ(broker.Options().subscribeOnDisposed, engine::DisposedSubscribePolicy::Ignore);
    // Makes sure that a scoreboard with live subscriptions exists when the root is disposed.
    root->Resolve<Scoreboard>();
    // This handle belongs to the test and not to the container, so it is still there after the
    // brokers have ended.
    engine::Subscription outliving = broker.Subscribe([](const Hit&) {});
    root->Dispose();  // disposes the scoreboard's subscriptions, then the brokers
    EXPECT_NO_THROW(outliving.Dispose());
}

TEST_F(MessagingRegistrationTests, RegisteredEventFactoryMakesChannelsWithTheOptions) {
    auto root = BuildRoot();
    auto channel = root->Resolve<engine::EventFactory>().CreateEvent<Hit>();
    channel.Dispose();
    // An empty handle instead of an exception proves that the Ignore policy reached the channel by
    // way of the factory.
    EXPECT_TRUE(channel.Subscriber().Subscribe([](const Hit&) {}).IsEmpty());
    EXPECT_EQ(root->Resolve<engine::MessageBrokerOptions>().subscribeOnDisposed,
              engine::DisposedSubscribePolicy::Ignore);
}

TEST_F(MessagingRegistrationTests, BrokersAreListedInRegistrationOrderWithTheirMessageTypes) {
    auto root = BuildRoot();
    const std::vector<engine::MessageBrokerBase*> brokers = root->ResolveAll<engine::MessageBrokerBase>();
    std::vector<std::string_view> names;
    for (const engine::MessageBrokerBase* broker : brokers) names.push_back(broker->MessageTypeName());
    // The names carry their namespace, which tells this Hit from a type of the same name
    // elsewhere. The order follows RegisterMessageBrokers<Hit, Wave>.
    EXPECT_EQ(names, (std::vector<std::string_view>{"messaging_registration_tests::Hit",
                                                    "messaging_registration_tests::Wave"}));
    // The listed broker is the one behind the typed faces.
    EXPECT_EQ(brokers[1],
              static_cast<engine::MessageBrokerBase*>(&root->Resolve<engine::MessageBroker<Wave>>()));
    EXPECT_EQ(static_cast<ISubscriber<Wave>*>(&root->Resolve<engine::MessageBroker<Wave>>()),
              &root->Resolve<ISubscriber<Wave>>());
}

}  // namespace messaging_registration_tests
