/*
 * Checks which prices count as valid: some element must have a positive count, and no element may
 * be a unique item such as a chest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Prices/PriceData.h"

namespace game {

TEST(PriceDataTests, APriceIsValidWithACountAndNoUniqueItem) {
    CoinsResource coins;
    CrystalsResource crystals;
    ChestResourceData chest;
    struct Case {
        std::string name;
        std::vector<PriceElement> elements;
        bool valid;
    };
    // A zero beside a positive count is tolerated, but a unique item spoils the whole price even
    // beside a valid currency. The two rules are therefore tried both alone and together.
    const std::vector<Case> cases = {
        {"no elements", {}, false},
        {"one element of count 0", {PriceElement(coins, 0)}, false},
        {"one element with a count", {PriceElement(coins, 10)}, true},
        {"a count beside a zero", {PriceElement(coins, 0), PriceElement(crystals, 5)}, true},
        {"a unique item with a count", {PriceElement(chest, 1)}, false},
        {"a unique item beside a currency", {PriceElement(coins, 10), PriceElement(chest, 1)}, false},
    };
    for (const Case& entry : cases) EXPECT_EQ(PriceData(entry.elements).IsValid(), entry.valid) << entry.name;
}

}  // namespace game
