#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Utils/Decimal.h"

namespace game {

class Culture;

// Store prices in the format of a culture that pays in the price's currency.
class CultureUtils {
public:
    // Drops the culture-to-currency map; the next FormatPrice builds it again.
    static void Init();
    // The price with two decimals in the currency format ("C2") of a culture whose country pays in
    // `isoCurrencySymbol` (an ISO 4217 code, compared exactly): the current culture when it does,
    // else the first such culture of the culture database. An unknown code logs an error and
    // gives the empty text.
    static std::string FormatPrice(std::string_view isoCurrencySymbol, const Decimal& price);

private:
    // Culture to ISO currency code, in the culture database's order; built on the first price.
    static std::optional<std::vector<std::pair<const Culture*, std::string>>> _cultureInfos;
};

}  // namespace game
