/*
 * Checks that a multiple pull carries its count in its item name and charges its own price, where
 * a price of 0 means free and does not fall back to the single price.
 */
#include <gtest/gtest.h>

#include "game/Data/LootBox/FixedLootBoxConfig.h"

namespace game {

TEST(LootBoxConfigBaseTests, TheMultiplePullNamesItsBoxCountAndTakesItsOwnPriceEvenWhenFree) {
    FixedLootBoxConfig box;
    box.SetAssetName("Gacha");
    box._pullCost = 30;
    box._costForMultiple = {0, 10};
    EXPECT_EQ(box.GetItemName(false), "Gacha");
    EXPECT_EQ(box.GetItemName(true), "Gacha_x10");
    EXPECT_EQ(box.GetPullCost(false), 30);
    EXPECT_EQ(box.GetPullCost(true), 0);
}

}  // namespace game
