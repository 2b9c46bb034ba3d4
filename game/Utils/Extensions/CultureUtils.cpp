/*
 * Picks a culture that pays in the requested currency and formats the price with its number
 * format. The current culture is tried first, so the usual price never builds the map. The map is
 * shared by later calls until Init drops it, and access is not synchronized.
 */
#include "game/Utils/Extensions/CultureUtils.h"

#include "engine/core/Log.h"
#include "game/Utils/Formatting/Culture.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {

std::optional<std::vector<std::pair<const Culture*, std::string>>> CultureUtils::_cultureInfos;

void CultureUtils::Init() {
    _cultureInfos.reset();
}

std::string CultureUtils::FormatPrice(std::string_view isoCurrencySymbol, const Decimal& price) {
    const Culture* found = nullptr;
    const Culture& current = Culture::Current();
    if (!current.IsNeutral() && current.IsoCurrencySymbol() == isoCurrencySymbol) {
        found = &current;
    } else {
        if (!_cultureInfos) {
            _cultureInfos.emplace();
            for (const Culture* culture : Culture::AllSpecific()) {
                const std::string& iso = culture->IsoCurrencySymbol();
                // Cultures without a currency code are left out, so an empty code finds no match
                // in the map and ends in the error below.
                if (!iso.empty()) _cultureInfos->emplace_back(culture, iso);
            }
        }
        for (const auto& [culture, iso] : *_cultureInfos) {
            if (iso == isoCurrencySymbol) {
                found = culture;
                break;
            }
        }
    }
    if (found == nullptr) {
        engine::Log::Error("Could not define culture info (iso currency code " +
                           std::string(isoCurrencySymbol) + ")");
        return {};
    }
    return NumberFormatter::Format(price, "C2", found->NumberFormat());
}

}  // namespace game
