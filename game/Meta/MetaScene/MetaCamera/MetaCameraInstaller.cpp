#include "game/Meta/MetaScene/MetaCamera/MetaCameraInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void MetaCameraInstaller::InstallMetaCamera(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        builder.Register<MetaCameraController>(engine::Lifespan::Scoped).AsSelf();
    });
}

}  // namespace game
