/*
 * Hands out pointers into the price vector, which stay usable only while that vector is neither
 * resized nor destroyed.
 */
#include "game/Data/Prices/PriceData.h"

namespace game {

std::vector<const IPriceElement*> PriceData::Price() const {
    std::vector<const IPriceElement*> elements;
    elements.reserve(price.size());
    for (const PriceElement& element : price) elements.push_back(&element);
    return elements;
}

}  // namespace game
