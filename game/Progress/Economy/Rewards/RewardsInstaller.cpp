/*
 * Puts RewardsRandom and RewardsApplier into the meta modules' container as singletons under their
 * own types, so that the applier's RewardsRandom& dependency resolves to the one shared generator,
 * and declares RewardsClaimedEvent, which ShopModule publishes, as a message type.
 */
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RewardsInstaller::InstallRewards(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<RewardsRandom>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<RewardsApplier>(engine::Lifespan::Singleton).AsSelf();
    });
}

void RewardsInstaller::RegisterRewardsTypes(FeatureTypes& types) {
    types.Message<RewardsClaimedEvent>();
}

}  // namespace game
