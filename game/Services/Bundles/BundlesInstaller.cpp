/*
 * Hands the two record types of the content bundles to the caller's type collection; it keeps no
 * state and reads no records.
 */
#include "game/Services/Bundles/BundlesInstaller.h"

#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Services/Bundles/Configuration/BundlesConfig.h"
#include "game/Services/Bundles/ScenesPerTierConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BundlesInstaller::RegisterBundlesTypes(FeatureTypes& types) {
    types.Record<BundlesConfig>();
    types.Record<ScenesPerTierConfig>();
}

}  // namespace game
