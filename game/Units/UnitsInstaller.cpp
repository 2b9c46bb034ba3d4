#include "game/Units/UnitsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Units/HapticWrapper.h"
#include "game/Units/UnitEvents.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UnitsInstaller::InstallUnits(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<HapticWrapper>(engine::Lifespan::Singleton).AsSelf();
    });
}

void UnitsInstaller::RegisterUnitsTypes(FeatureTypes& types) {
    types.Message<DamageReceiveEvent>();
}

}  // namespace game
