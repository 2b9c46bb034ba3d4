/*
 * Builds the dependency container that economy tests run in. The saves, clock, analytics and
 * records held by the scope are registered first, then the message brokers, then the test's own
 * additions and finally the feature installers. The first successful Build settles everything:
 * later calls return the same container, so Extra has to be set before it.
 */
#include "tests/game/Meta/Support/EconomyScope.h"

#include "engine/messaging/MessagingRegistration.h"
#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Data/Poi/PoiShowModuleState.h"
#include "game/Meta/GameResources/Events/GameResourceEvents.h"
#include "game/Meta/GameResources/GameResourceRefundState.h"
#include "game/Meta/GameResources/GameResourcesState.h"
#include "game/Meta/GameResources/UnSeenGameResourcesState.h"
#include "game/Meta/LevelPassStatistic/LevelPassEvents.h"
#include "game/Meta/LevelPassStatistic/LevelPassStatisticState.h"
#include "game/Meta/PlayerInfo/PlayerInfoState.h"
#include "game/Meta/Shop/ShopModuleState.h"
#include "game/Meta/Statistic/StatisticState.h"
#include "game/Meta/Utils/ITimeProvider.h"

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
          // The names are joined in a lambda that is called at once, because _meta takes the full
          // list at construction. Repeats are not filtered out.
          std::vector<std::string> names = EconomyStateNames();
          names.insert(names.end(), extraStateNames.begin(), extraStateNames.end());
          return names;
      }()) {}

EconomyScope::~EconomyScope() {
    _logs.clear();
    // _root is null when Build never ran or failed; the logs are dropped first either way.
    if (_root) _root->Dispose();
}

engine::Container& EconomyScope::Build(std::vector<Install> installs) {
    // installs is ignored on a repeated call, even when it differs from the first list.
    if (_root) return *_root;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(_meta.Migrator());
    builder.RegisterInstance(_meta.Serializer()).As<game::StatesSerializer>();
    builder.RegisterInstance(_meta.Saves());
    builder.RegisterInstance(_clock).As<game::ITimeProvider>();
    builder.RegisterInstance(_meta.Analytics()).As<game::IAnalyticsProvider>();
    builder.RegisterInstance(_records.Provider()).As<game::IDefinitionsProvider>();
    const engine::MessageBrokerOptions options;
    engine::RegisterMessageBrokers<
        game::GameResourceCountChanged, game::UnStackableResourceCountChanged, game::UnSeenChangedEvent,
        game::UniqueItemReceivedEvent, game::RefundableGameResourceCountChanged,
        game::ShowGameResourceCountChanged, game::LevelPassedEvent, game::NewWaveReachedEvent>(builder,
                                                                                               options);
    // Extra may be left unset. It runs after the standard registrations and before the installers,
    // with the same builder.
    if (Extra) Extra(builder);
    const game::FeatureRows rows(game::FeatureRows::List::MetaModules, builder);
    // Installers run in the order given and add to the builder through rows. If one throws, _root
    // stays empty and the next Build starts again with a new builder.
    for (const Install& install : installs) install(rows);
    _root = builder.Build();
    return *_root;
}

}  // namespace economy_test
