/*
 * Trims the product id in place by narrowing a half-open range from both ends; blanks inside the
 * id stay.
 */
#include "game/Data/Shop/ByRealShopData.h"

#include <cctype>

namespace game {

void ByRealShopData::Validate() {
    // std::isspace is undefined for negative char values, hence the unsigned char.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t first = 0;
    while (first < inAppId.size() && isBlank(static_cast<unsigned char>(inAppId[first]))) ++first;
    if (first == inAppId.size()) return;
    std::size_t last = inAppId.size();
    while (last > first && isBlank(static_cast<unsigned char>(inAppId[last - 1]))) --last;
    inAppId = inAppId.substr(first, last - first);
}

}  // namespace game
