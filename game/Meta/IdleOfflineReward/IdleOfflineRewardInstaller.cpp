/*
 * Adds the offline reward module and its saved state to the meta modules, and registers the
 * message that a claim publishes. The config is checked in a build callback, because it can be
 * resolved only from the finished container, not from the builder.
 */
#include "game/Meta/IdleOfflineReward/IdleOfflineRewardInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardEvents.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleOfflineRewardInstaller::InstallIdleOfflineReward(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<OfflineRewardModuleState,
                                                                 OfflineRewardModule>(builder);
        // A broken radar table fails the start, named, rather than the first claim.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // TryResolve makes the config optional here: a container without one skips the check
            // instead of failing.
            if (const auto* config = c.TryResolve<OfflineRewardConfig>()) config->Validate();
        });
    });
}

void IdleOfflineRewardInstaller::RegisterIdleOfflineRewardTypes(FeatureTypes& types) {
    types.Message<OfflineRewardReceived>();
}

}  // namespace game
