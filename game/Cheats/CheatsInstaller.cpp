#include "game/Cheats/CheatsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Cheats/CheatServiceMock.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void CheatsInstaller::InstallCheats(const FeatureRows& rows) {
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        builder.Register<CheatServiceMock>(engine::Lifespan::Scoped).AsInterfaces();
    });
}

}  // namespace game
