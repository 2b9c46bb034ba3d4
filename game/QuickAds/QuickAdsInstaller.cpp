/*
 * Declares the messages of the in-battle ad offers to the type registry; they carry no fields, so
 * each is a bare signal.
 */
#include "game/QuickAds/QuickAdsInstaller.h"

#include "game/QuickAds/QuickAdEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void QuickAdsInstaller::RegisterQuickAdsTypes(FeatureTypes& types) {
    types.Message<ShowQuickAdEvent>();
    types.Message<QuickAdClaimedEvent>();
    types.Message<QuickAdModalOpenedEvent>();
    types.Message<QuickAdModalClosedEvent>();
    types.Message<RequestSpawnTemporaryPetEvent>();
}

}  // namespace game
