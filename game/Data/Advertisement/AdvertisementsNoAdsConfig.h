#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// How often the no-ads offer comes before a rewarded ad (a single data asset).
class AdvertisementsNoAdsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Advertisement.AdvertisementsNoAdsConfig";

    // Tracked attempts that bring the offer back the same day.
    std::int32_t AdsCount = 3;
    // How much one failed attempt counts.
    float FailedAdWatchStep = 0.5f;

    // Throws ArgumentException naming the record and the field for a negative field.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("AdsCount", AdsCount);
        v("FailedAdWatchStep", FailedAdWatchStep);
    }
};

}  // namespace game
