/*
 * Stores a price as a list of resource and count pairs and exposes it through the IPriceData
 * interface. Visit passes the list to a visitor, and Price() gives the same elements as interface
 * pointers, which the inherited IsValid() reads.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Prices/IPriceData.h"
#include "game/Data/Prices/IPriceElement.h"

namespace game {

// The price record every price in the game is built from.
class PriceData : public IPriceData {
public:
    class PriceElement : public IPriceElement {
    public:
        DefinitionRef<GameResourceBase> res;
        std::uint32_t count = 0;

        PriceElement() = default;
        // Takes the address of the resource, so the resource has to outlive the element.
        PriceElement(const GameResourceBase& resource, std::uint32_t amount)
            : res(&resource), count(amount) {}

        const GameResourceBase* Res() const override { return res.Get(); }
        std::uint32_t Count() const override { return count; }

        template <class V>
        void Visit(V& v) {
            v("res", res);
            v("count", count);
        }
    };

    std::vector<PriceElement> price;

    PriceData() = default;
    explicit PriceData(std::vector<PriceElement> elements) : price(std::move(elements)) {}

    // The pointers belong to this object: a copy of the price has elements of its own.
    std::vector<const IPriceElement*> Price() const override;

    template <class V>
    void Visit(V& v) {
        v("price", price);
    }
};

using PriceElement = PriceData::PriceElement;

}  // namespace game
