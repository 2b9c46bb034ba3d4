#include "game/Progress/ChallengeModes/ChallengeModesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Progress/ChallengeModes/ChallengeModeEvents.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ChallengeModesInstaller::InstallChallengeModes(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<ChallengeModesModule>(engine::Lifespan::Singleton).AsSelf();
    });
}

void ChallengeModesInstaller::RegisterChallengeModesTypes(FeatureTypes& types) {
    types.Message<ChallengeLevelCompleted>();
}

}  // namespace game
