/*
 * Holds one shared fallback candidate: random pet and skin, level 1, 120 seconds.
 */
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"

namespace game {

const AdvertisementPetData& AdvertisementPetData::Default() {
    static const AdvertisementPetData data{{}, {}, true, true, 1, 120};
    return data;
}

}  // namespace game
