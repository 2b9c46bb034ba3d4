#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/GlobalMessageBroker.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Contexts/Installers/EventsInstaller.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/UI/Framework/Idle/Meta/IForceOpenTab.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game::test {

// The message types of every feature as the root's brokers get them: in the order they are registered.
class RecordedMessageTypes final : public FeatureTypes {
public:
    std::vector<std::string_view> names;

protected:
    void AddComponent(RegisterType) override {}
    void AddRecord(RegisterType) override {}
    void AddMessage(std::string_view name, RegisterBrokerIn) override { names.push_back(name); }
};

struct ForceOpenTestTab final : IForceOpenTab {
    MetaScreenTabType TabType() const override { return MetaScreenTabType::Shop; }
    int tab = 0;
};

// FNV-1a over the names, one per line: a change of the order changes it.
std::uint64_t Fingerprint(const std::vector<std::string_view>& names) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view name : names) {
        for (char c : std::string(name) + "\n") {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

std::string Lines(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::string_view name : names) text.append(name).append("\n");
    return text;
}

// The order is written once, in GameTypes and each feature's registration function. What is pinned here
// is the order as the root's brokers observe it: the game's 104 message types, each once, in an order
// that changes only on purpose (then the new fingerprint goes here).
TEST(EventsInstallerTests, TheBrokersAreRegisteredOnceEachInTheirFixedOrder) {
    RecordedMessageTypes recorded;
    GameTypes::RegisterFeatures(recorded);
    EXPECT_EQ(recorded.names.size(), 104u);
    std::set<std::string_view> distinct(recorded.names.begin(), recorded.names.end());
    EXPECT_EQ(distinct.size(), recorded.names.size());
    EXPECT_EQ(Fingerprint(recorded.names), 1268603359901017029u)
        << "The brokers are registered in this order:\n"
        << Lines(recorded.names);
}

TEST(EventsInstallerTests, ServicesPublishAndSubscribeByType) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    auto child = root->CreateChild([](engine::ContainerBuilder&) {});

    int days = 0;
    int resources = 0;
    auto daySubscription =
        child->Resolve<engine::ISubscriber<DayResetEvent>>().Subscribe([&](const DayResetEvent&) { ++days; });
    auto resourceSubscription = root->Resolve<engine::ISubscriber<GameResourceCountChanged>>().Subscribe(
        [&](const GameResourceCountChanged&) { ++resources; });
    root->Resolve<engine::IPublisher<DayResetEvent>>().Publish(DayResetEvent{});
    EXPECT_EQ(days, 1);
    EXPECT_EQ(resources, 0);

    // One broker per type for the whole app: the child's publisher is the root's.
    EXPECT_EQ(&root->Resolve<engine::IPublisher<DayResetEvent>>(),
              &child->Resolve<engine::IPublisher<DayResetEvent>>());
}

TEST(EventsInstallerTests, RecordsOfTheirOwnTypesTravelUnderTheNavigationInterface) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    int seenTab = -1;
    auto subscription =
        root->Resolve<engine::ISubscriber<IForceOpenTab>>().Subscribe([&](const IForceOpenTab& message) {
            if (auto* tab = dynamic_cast<const ForceOpenTestTab*>(&message)) seenTab = tab->tab;
        });
    ForceOpenTestTab message;
    message.tab = 3;
    root->Resolve<engine::IPublisher<IForceOpenTab>>().Publish(message);
    EXPECT_EQ(seenTab, 3);
}

TEST(EventsInstallerTests, SubscribingOnADisposedBrokerIsIgnored) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    auto& broker = root->Resolve<engine::MessageBroker<WeekResetEvent>>();
    broker.Dispose();
    engine::Subscription subscription;
    EXPECT_NO_THROW(subscription = broker.Subscribe([](const WeekResetEvent&) {}));
    EXPECT_TRUE(subscription.IsEmpty());
}

TEST(EventsInstallerTests, TheBuiltContainerBacksTheGlobalAccessPoint) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    int weeks = 0;
    auto subscription = root->Resolve<engine::ISubscriber<WeekResetEvent>>().Subscribe(
        [&](const WeekResetEvent&) { ++weeks; });
    engine::GlobalMessageBroker::GetPublisher<WeekResetEvent>().Publish(WeekResetEvent{});
    EXPECT_EQ(weeks, 1);
    root->Dispose();
    EXPECT_EQ(engine::GlobalMessageBroker::Provider(), nullptr);
}

}  // namespace game::test
