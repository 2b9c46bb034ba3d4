/*
 * Checks the configured numbers and throws at the first one refused, so AdsCount is reported
 * before FailedAdWatchStep.
 */
#include "game/Data/Advertisement/AdvertisementsNoAdsConfig.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void AdvertisementsNoAdsConfig::Validate() const {
    const auto refuse = [](std::string_view field) {
        throw engine::ArgumentException(std::string(TypeName) + "." + std::string(field) +
                                        " must not be negative");
    };
    if (AdsCount < 0) refuse("AdsCount");
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(FailedAdWatchStep >= 0)) refuse("FailedAdWatchStep");
}

}  // namespace game
