#include "game/Utils/EnumExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace game {

TEST(EnumExtensionsTests, ValuesAreSortedAsUnsignedAndCached) {
    const auto& modes = EnumExtensions::GetLevelModeEnumValues();
    const std::vector<LevelMode> expected = {
        LevelMode::Main,       LevelMode::BossRush, LevelMode::GoldRush,
        LevelMode::CollabMode, LevelMode::LabMode,  LevelMode::PetShowcase,
        LevelMode::WorldBoss,  LevelMode::Hard,     LevelMode::None};
    EXPECT_EQ(modes, expected);
    EXPECT_EQ(&modes, &EnumExtensions::GetLevelModeEnumValues());
    EXPECT_EQ(EnumExtensions::GetRarityEnumValues().front(), RarityType::Common);
    EXPECT_EQ(EnumExtensions::GetRarityEnumValues().size(), 6u);
    EXPECT_EQ(EnumExtensions::GetPartTierEnumValues().back(), PartTier::HardTier5);
    EXPECT_EQ(EnumExtensions::GetPartTypeEnumValues().size(), 4u);
    EXPECT_EQ(EnumExtensions::GetArtifactTypeEnumValues().front(), ArtifactType::None);
    EXPECT_EQ(EnumExtensions::GetGoldenUpgradeTypeEnumValues().back(), GoldenUpgradeType::TotalLevel);
}

TEST(EnumExtensionsTests, NamesAreCachedTexts) {
    const std::string& first = EnumExtensions::ToStringCached(RarityType::Epic);
    EXPECT_EQ(first, "Epic");
    EXPECT_EQ(&first, &EnumExtensions::ToStringCached(RarityType::Epic));
    EXPECT_EQ(EnumExtensions::ToStringCached(static_cast<RarityType>(42)), "42");
    EXPECT_EQ(EnumExtensions::ToStringCached(LevelMode::None), "None");
}

TEST(EnumExtensionsTests, LeagueKeysOfEveryTier) {
    const std::vector<std::pair<PartTier, std::string_view>> table = {
        {PartTier::Tier1, "Leage_Rusty"},           {PartTier::Tier2, "Leage_Metal"},
        {PartTier::Tier3, "Leage_Military"},        {PartTier::Tier4, "Leage_Space"},
        {PartTier::Tier5, "Leage_Cyber"},           {PartTier::Tier6, "Leage_DarkWeb"},
        {PartTier::Tier7, "Leage_DeepWeb"},         {PartTier::HardTier1, "HardMode_League_1"},
        {PartTier::HardTier2, "HardMode_League_2"}, {PartTier::HardTier3, "HardMode_League_3"},
        {PartTier::HardTier4, "HardMode_League_4"}, {PartTier::HardTier5, "HardMode_League_5"},
    };
    for (const auto& [tier, key] : table) EXPECT_EQ(EnumExtensions::GetLeagueLocalizationKey(tier), key);
    try {
        EnumExtensions::GetLeagueLocalizationKey(static_cast<PartTier>(7));
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
    }
}

}  // namespace game
