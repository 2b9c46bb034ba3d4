/*
 * Adds two configuration record types, one for the bundles and one for scenes per tier, to the
 * type list it is handed.
 */
#include "game/Core/ResourceSystem/Bundles/BundlesInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "game/Core/ResourceSystem/Bundles/ScenesPerTierConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BundlesInstaller::RegisterBundlesTypes(FeatureTypes& types) {
    types.Record<BundlesConfig>();
    types.Record<ScenesPerTierConfig>();
}

}  // namespace game
