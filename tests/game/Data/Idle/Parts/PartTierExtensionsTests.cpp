/*
 * Checks the localization key of each tier in the table and the refusal of a value that has no
 * key. The spelling "Leage" is part of the keys, and they are compared exactly.
 */
#include "game/Data/Idle/Parts/PartTierExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace game {

TEST(PartTierExtensionsTests, LeagueKeysOfEveryTier) {
    const std::vector<std::pair<PartTier, std::string_view>> table = {
        {PartTier::Tier1, "Leage_Rusty"},           {PartTier::Tier2, "Leage_Metal"},
        {PartTier::Tier3, "Leage_Military"},        {PartTier::Tier4, "Leage_Space"},
        {PartTier::Tier5, "Leage_Cyber"},           {PartTier::Tier6, "Leage_DarkWeb"},
        {PartTier::Tier7, "Leage_DeepWeb"},         {PartTier::HardTier1, "HardMode_League_1"},
        {PartTier::HardTier2, "HardMode_League_2"}, {PartTier::HardTier3, "HardMode_League_3"},
        {PartTier::HardTier4, "HardMode_League_4"}, {PartTier::HardTier5, "HardMode_League_5"},
    };
    for (const auto& [tier, key] : table) EXPECT_EQ(PartTierExtensions::GetLeagueLocalizationKey(tier), key);
    try {
        // The cast makes a value that gets no key. The error must carry the number, so that a bad
        // value in the data can be traced. FAIL leaves the test at once if nothing is thrown.
        PartTierExtensions::GetLeagueLocalizationKey(static_cast<PartTier>(7));
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
    }
}

}  // namespace game
