#include "game/UI/UiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Idle/RewardWindowHelper.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UiInstaller::InstallUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<RewardWindowHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void UiInstaller::RegisterUiTypes(FeatureTypes& types) {
    (void)types;
}

}  // namespace game
