/*
 * Sets up one dependency container for a test: the save states by name, the fakes and records
 * behind the service interfaces, the message brokers, then what the test adds. The constructor
 * settles the list of state names, so a module whose state is not among the economy's has to be
 * named through the second constructor. Build() then makes the container once, and the destructor
 * takes it down.
 */
#include "tests/game/Progress/Support/EconomyScope.h"

#include "engine/messaging/MessagingRegistration.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Poi/PoiShowModuleState.h"
#include "game/Progress/Economy/Shop/ShopModuleState.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourceRefundState.h"
#include "game/Progress/GameResources/GameResourcesState.h"
#include "game/Progress/GameResources/UnSeenGameResourcesState.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticState.h"
#include "game/Progress/PlayerInfo/PlayerInfoState.h"
#include "game/Progress/Statistic/StatisticState.h"

namespace economy_test {

namespace {
std::vector<std::string> EconomyStateNames() {
    return {std::string(game::LevelPassStatisticState::TypeName),
            std::string(game::GameResourcesState::TypeName),
            std::string(game::UnSeenGameResourcesState::TypeName),
            std::string(game::GameResourceRefundState::TypeName),
            std::string(game::PlayerInfoState::TypeName),
            std::string(game::PoiShowModuleState::TypeName),
            std::string(game::StatisticState::TypeName),
            std::string(game::ShopModuleState::TypeName)};
}
}  // namespace

EconomyScope::EconomyScope() : _meta(EconomyStateNames()) {}

EconomyScope::EconomyScope(const std::vector<std::string>& extraStateNames)
    : _meta([&] {
          std::vector<std::string> names = EconomyStateNames();
          names.insert(names.end(), extraStateNames.begin(), extraStateNames.end());
          return names;
      }()) {}

// The logs hold subscriptions made through the container, so they are let go before it is
// disposed. Build() may not have been called, hence the check.
EconomyScope::~EconomyScope() {
    _logs.clear();
    if (_root) _root->Dispose();
}

engine::Container& EconomyScope::Build(std::vector<Install> installs) {
    // A second call ignores its installs, since the container is already made.
    if (_root) return *_root;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(_meta.Migrator());
    builder.RegisterInstance(_meta.Serializer()).As<game::StatesSerializer>();
    builder.RegisterInstance(_meta.Saves());
    builder.RegisterInstance(_clock).As<game::ITimeProvider>();
    builder.RegisterInstance(_meta.Analytics()).As<game::IAnalyticsProvider>();
    builder.RegisterInstance(_records.Provider()).As<game::IDefinitionsProvider>();
    const engine::MessageBrokerOptions options;
    // Published<T>() resolves a subscriber for its type, so a type needs a broker from here, from
    // Extra or from an install.
    engine::RegisterMessageBrokers<
        game::GameResourceCountChanged, game::UnStackableResourceCountChanged, game::UnSeenChangedEvent,
        game::UniqueItemReceivedEvent, game::RefundableGameResourceCountChanged,
        game::ShowGameResourceCountChanged, game::LevelPassedEvent, game::NewWaveReachedEvent>(builder,
                                                                                               options);
    // Runs before the installers, so a test's fakes are registered ahead of the features' rows; it
    // must be set before Build().
    if (Extra) Extra(builder);
    const game::FeatureRows rows(game::FeatureRows::List::MetaModules, builder);
    for (const Install& install : installs) install(rows);
    _root = builder.Build();
    return *_root;
}

}  // namespace economy_test
