#include "game/Units/Drop/DropInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Drop/DropData.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void DropInstaller::InstallDrop(const FeatureRows& rows) {
    (void)rows;
}

void DropInstaller::RegisterDropTypes(FeatureTypes& types) {
    types.Record<DropData>();
    types.Record<DropSet>();
    types.Record<DropSpawnSettings>();
}

}  // namespace game
