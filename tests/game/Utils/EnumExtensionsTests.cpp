/*
 * Checks that an enum's values and names are built once and then served from a cache. Addresses
 * are compared as well as contents, since the getters return references and a rebuilt list or text
 * could sit elsewhere. Further enums are spot-checked by their first or last value and their size.
 */
#include "game/Utils/EnumExtensions.h"

#include <gtest/gtest.h>

#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/Artifacts/Data/ArtifactType.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeType.h"

namespace game {

TEST(EnumExtensionsTests, ValuesAreSortedAsUnsignedAndCached) {
    const auto& modes = EnumExtensions::GetEnumValues<LevelMode>();
    // None comes last because the order is by unsigned value, in which a negative number ranks
    // above the positive ones.
    const std::vector<LevelMode> expected = {
        LevelMode::Main,       LevelMode::BossRush, LevelMode::GoldRush,
        LevelMode::CollabMode, LevelMode::LabMode,  LevelMode::PetShowcase,
        LevelMode::WorldBoss,  LevelMode::Hard,     LevelMode::None};
    EXPECT_EQ(modes, expected);
    EXPECT_EQ(&modes, &EnumExtensions::GetEnumValues<LevelMode>());
    EXPECT_EQ(EnumExtensions::GetEnumValues<RarityType>().front(), RarityType::Common);
    EXPECT_EQ(EnumExtensions::GetEnumValues<RarityType>().size(), 6u);
    EXPECT_EQ(EnumExtensions::GetEnumValues<PartTier>().back(), PartTier::HardTier5);
    EXPECT_EQ(EnumExtensions::GetEnumValues<PartType>().size(), 4u);
    EXPECT_EQ(EnumExtensions::GetEnumValues<ArtifactType>().front(), ArtifactType::None);
    EXPECT_EQ(EnumExtensions::GetEnumValues<GoldenUpgradeType>().back(), GoldenUpgradeType::TotalLevel);
}

TEST(EnumExtensionsTests, NamesAreCachedTexts) {
    const std::string& first = EnumExtensions::ToStringCached(RarityType::Epic);
    EXPECT_EQ(first, "Epic");
    EXPECT_EQ(&first, &EnumExtensions::ToStringCached(RarityType::Epic));
    // A value without a name turns into its number instead of failing.
    EXPECT_EQ(EnumExtensions::ToStringCached(static_cast<RarityType>(42)), "42");
    EXPECT_EQ(EnumExtensions::ToStringCached(LevelMode::None), "None");
}

}  // namespace game
