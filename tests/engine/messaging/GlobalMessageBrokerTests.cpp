/*
 * Checks the static access point that hands out publishers and subscribers from whichever
 * container is the current provider. Building a container with the provider registration installs
 * it, and disposing that container withdraws it again. The provider is shared by the whole
 * process, so the tests depend on it being reset between them.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ResolutionException.h"
#include "engine/messaging/GlobalMessageBroker.h"
#include "engine/messaging/MessagingRegistration.h"

namespace global_message_broker_tests {

using engine::ContainerBuilder;
using engine::GlobalMessageBroker;

struct Saved {
    int slot = 0;
};
struct Unregistered {};

class GlobalMessageBrokerTests : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a provider left by one test cannot satisfy the next,
    // which may expect none.
    void TearDown() override { GlobalMessageBroker::SetProvider(nullptr); }

    static std::unique_ptr<engine::Container> BuildRoot() {
        ContainerBuilder builder;
        auto options = engine::RegisterMessaging(builder);
        engine::RegisterGlobalMessageBrokerProvider(builder);
        engine::RegisterMessageBroker<Saved>(builder, options);
        return builder.Build();
    }
};

TEST_F(GlobalMessageBrokerTests, WithoutAProviderGettingABrokerThrows) {
    EXPECT_THROW(GlobalMessageBroker::GetPublisher<Saved>(), engine::InvalidOperationException);
}

TEST_F(GlobalMessageBrokerTests, BuiltContainerProvidesItsBrokersUntilItIsDisposed) {
    auto root = BuildRoot();
    EXPECT_EQ(GlobalMessageBroker::Provider(), root.get());
    // Starts at -1 because 0 is the default slot of Saved and would not show whether a message
    // arrived.
    int slot = -1;
    auto subscription =
        root->Resolve<engine::ISubscriber<Saved>>().Subscribe([&](const Saved& s) { slot = s.slot; });
    GlobalMessageBroker::GetPublisher<Saved>().Publish(Saved{3});
    EXPECT_EQ(slot, 3);
    // Comparing addresses shows that static access returns the container's own subscriber, not a
    // second broker of the same type.
    EXPECT_EQ(&GlobalMessageBroker::GetSubscriber<Saved>(), &root->Resolve<engine::ISubscriber<Saved>>());

    root->Dispose();
    EXPECT_EQ(GlobalMessageBroker::Provider(), nullptr);
    EXPECT_THROW(GlobalMessageBroker::GetPublisher<Saved>(), engine::InvalidOperationException);
}

TEST_F(GlobalMessageBrokerTests, MissingBrokerIsAResolutionErrorNamingTheMessageType) {
    auto root = BuildRoot();
    try {
        (void)GlobalMessageBroker::GetSubscriber<Unregistered>();
        // Reached only if nothing was thrown. Another exception type is not caught here and fails
        // the test as well.
        FAIL() << "expected an exception";
    } catch (const engine::ResolutionException& e) {
        EXPECT_NE(std::string(e.what()).find("Unregistered"), std::string::npos) << e.what();
    }
}

TEST_F(GlobalMessageBrokerTests, DisposingAnOlderContainerLeavesTheNewerProviderInPlace) {
    auto first = BuildRoot();
    auto second = BuildRoot();
    EXPECT_EQ(GlobalMessageBroker::Provider(), second.get());
    // A container may clear the provider only while it is still the provider itself. Clearing it
    // unconditionally would cut off `second`, which is still alive.
    first->Dispose();
    EXPECT_EQ(GlobalMessageBroker::Provider(), second.get());
}

}  // namespace global_message_broker_tests
