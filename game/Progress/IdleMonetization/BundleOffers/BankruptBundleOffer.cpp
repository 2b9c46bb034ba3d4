/*
 * Finds a link's figures by scanning its list in order, and throws rather than falling back to
 * another tier, since wrong figures would change the offer's lifetime and reward unnoticed.
 */
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

const BankruptBundleOfferSettingsPerTier& BankruptBundleOffer::GetSetting(PartTier tier) const {
    for (const BankruptBundleOfferSettingsPerTier& setting : _settings)
        if (setting.Tier == tier) return setting;
    throw engine::InvalidOperationException("No settings for tier '" + std::string(engine::EnumName(tier)) +
                                            "'");
}

}  // namespace game
