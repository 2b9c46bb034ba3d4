/*
 * Checks that one function can register a feature's component, record and message types with
 * different receivers. The base FeatureTypes puts components and records into registries of the
 * process, while the derived Brokers counts those and registers message brokers in a container
 * builder. The second test goes on to build that container and sends a message from its publisher
 * to its subscriber.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Component.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace feature_types_tests {

class Beacon final : public engine::Component {
public:
    // The component registry finds the type by this text, so the lookup in the test has to use
    // exactly the same name.
    static constexpr std::string_view TypeName = "Tests.Installation.Beacon";
};

struct BeaconConfig final : game::IDefinitionSingle {
    static constexpr std::string_view TypeName = "Tests.Installation.BeaconConfig";
    int Range = 0;
    // Hands over the field by reference along with its name, so a visitor can either read or
    // change it.
    template <class V>
    void Visit(V& v) {
        v("Range", Range);
    }
};

struct BeaconLit {
    int range = 0;
};

// Works on the base class alone; the receiver decides through its overridden Add methods what
// happens to each type.
void RegisterBeaconTypes(game::FeatureTypes& types) {
    types.Component<Beacon>();
    types.Record<BeaconConfig>();
    types.Message<BeaconLit>();
}

// Registers brokers as the root's installer does, with default options.
class Brokers final : public game::FeatureTypes {
public:
    explicit Brokers(engine::ContainerBuilder& builder) : _builder(builder) {}
    std::vector<std::string_view> names;
    int components = 0;
    int records = 0;

protected:
    // The function passed in is not called, so components are counted here without being
    // registered anywhere. Records are treated the same way.
    void AddComponent(RegisterType) override { ++components; }
    void AddRecord(RegisterType) override { ++records; }
    void AddMessage(std::string_view name, RegisterBrokerIn registerBroker) override {
        names.push_back(name);
        // This function knows the message type, which the override itself does not. It adds to the
        // builder, so it must run before Build is called.
        registerBroker(_builder, _options);
    }

private:
    // Held by reference, so the builder has to outlive this object.
    engine::ContainerBuilder& _builder;
    engine::MessageBrokerOptions _options;
};

}  // namespace feature_types_tests

using namespace feature_types_tests;

TEST(FeatureTypesTests, ByDefaultComponentAndRecordTypesGoIntoTheProcessRegistries) {
    game::FeatureTypes types;
    RegisterBeaconTypes(types);
    // The registries belong to the whole process, so registering the same types a second time has
    // to be accepted.
    RegisterBeaconTypes(types);
    const engine::ComponentType* component = engine::ComponentRegistry::Find("Tests.Installation.Beacon");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(*component->type, typeid(Beacon));
    const game::TypeDescriptor* record =
        game::TypeRegistry::Find(std::string_view("Tests.Installation.BeaconConfig"));
    ASSERT_NE(record, nullptr);
    // Finding the record by name and by type must lead to the same descriptor object, not just to
    // an equal one.
    EXPECT_EQ(record, game::TypeRegistry::Find<BeaconConfig>());
}

TEST(FeatureTypesTests, AMessageTypeGetsItsBrokerFromTheRegistrarOfAScope) {
    engine::ContainerBuilder builder;
    Brokers brokers(builder);
    RegisterBeaconTypes(brokers);
    // BeaconLit declares no TypeName, so its name here is the C++ type name with its namespace.
    EXPECT_EQ(brokers.names, (std::vector<std::string_view>{"feature_types_tests::BeaconLit"}));
    EXPECT_EQ(brokers.components, 1);
    EXPECT_EQ(brokers.records, 1);
    auto container = builder.Build();
    int lit = 0;
    // The result is kept in a variable so that the subscription is still held when the message is
    // published.
    auto subscription = container->Resolve<engine::ISubscriber<BeaconLit>>().Subscribe(
        [&](const BeaconLit& message) { lit += message.range; });
    // The sum is checked right after this call, so the handler must have run by the time Publish
    // returns.
    container->Resolve<engine::IPublisher<BeaconLit>>().Publish(BeaconLit{3});
    EXPECT_EQ(lit, 3);
}
