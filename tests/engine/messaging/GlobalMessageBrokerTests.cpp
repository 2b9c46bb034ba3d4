#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/Exceptions.h"
#include "engine/messaging/GlobalMessageBroker.h"

using engine::GlobalMessageBroker;

namespace global_message_broker_tests {

struct Saved {
    int slot = 0;
};
struct Unregistered {};

// A provider over brokers owned by the test.
class MapProvider final : public engine::IMessageBrokerProvider {
public:
    engine::MessageBrokerBase* FindBroker(std::type_index type) override {
        auto found = brokers.find(type);
        return found == brokers.end() ? nullptr : found->second;
    }
    std::map<std::type_index, engine::MessageBrokerBase*> brokers;
};

}  // namespace global_message_broker_tests

using global_message_broker_tests::Saved;
using global_message_broker_tests::Unregistered;

class GlobalMessageBrokerTests : public ::testing::Test {
protected:
    void TearDown() override { GlobalMessageBroker::SetProvider(nullptr); }

    engine::MessageBroker<Saved> _saved;
    global_message_broker_tests::MapProvider _provider;
};

TEST_F(GlobalMessageBrokerTests, WithoutAProviderGettingABrokerThrows) {
    EXPECT_THROW(GlobalMessageBroker::GetPublisher<Saved>(), engine::InvalidOperationException);
}

TEST_F(GlobalMessageBrokerTests, PublisherAndSubscriberComeFromTheProvidersBroker) {
    _provider.brokers.emplace(typeid(Saved), &_saved);
    GlobalMessageBroker::SetProvider(&_provider);
    int slot = -1;
    auto subscription = _saved.Subscribe([&](const Saved& s) { slot = s.slot; });
    GlobalMessageBroker::GetPublisher<Saved>().Publish(Saved{3});
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(&GlobalMessageBroker::GetSubscriber<Saved>(), static_cast<engine::ISubscriber<Saved>*>(&_saved));
}

TEST_F(GlobalMessageBrokerTests, MissingBrokerIsAnErrorNamingTheMessageType) {
    GlobalMessageBroker::SetProvider(&_provider);
    try {
        (void)GlobalMessageBroker::GetSubscriber<Unregistered>();
        FAIL() << "expected an exception";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("global_message_broker_tests::Unregistered"), std::string::npos) << e.what();
    }
}

TEST_F(GlobalMessageBrokerTests, BrokerOfAnotherTypeUnderTheKeyIsRejected) {
    _provider.brokers.emplace(typeid(Unregistered), &_saved);
    GlobalMessageBroker::SetProvider(&_provider);
    EXPECT_THROW(GlobalMessageBroker::GetPublisher<Unregistered>(), engine::InvalidOperationException);
}
