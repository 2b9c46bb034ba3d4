/*
 * Pins the numeric values and text keys of the game's parameter, modifier, slot and weapon enums.
 * Inserting, removing or reordering a member shifts numbers that stored data relies on, and these
 * tests are where that shows up. The last test does the same for member names, since the
 * localization keys are built from them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorFormat.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Weapons/WeaponType.h"

using namespace game;

// The stored numbers of the vocabulary: configuration and saves hold them.
TEST(ParamVocabularyTests, ParameterTypesRunWithoutGapsAndKeepTheirNumbers) {
    // Sample points spread over the enum. A member inserted between two of them shifts the later
    // ones: one added after Armor (16) would move AoeDamage from 29 to 30.
    const std::vector<std::pair<ParamType, std::int32_t>> fixed = {
        {ParamType::MoveSpeed, 0},
        {ParamType::MaxHealth, 4},
        {ParamType::Damage, 6},
        {ParamType::HealthChangeCount, 15},
        {ParamType::Armor, 16},
        {ParamType::AoeDamage, 29},
        {ParamType::LevelScrollingSpeed, 36},
        {ParamType::ReceivedDamage, 44},
        {ParamType::CumulativeDamage, 47},
        {ParamType::ProjectileHitCountToActivate, 52}};
    for (const auto& [type, number] : fixed) EXPECT_EQ(static_cast<std::int32_t>(type), number);
    const auto values = engine::EnumValues<ParamType>();
    ASSERT_EQ(values.size(), static_cast<std::size_t>(ParamTypeCount));
    // With the size equal to ParamTypeCount and each value equal to its index, the members are
    // exactly 0 to ParamTypeCount - 1, with no gap or duplicate.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
    // The count is one past the last member, so it and -1 are the nearest numbers outside the
    // range on either side.
    EXPECT_FALSE(IsDefined(static_cast<ParamType>(ParamTypeCount)));
    EXPECT_FALSE(IsDefined(static_cast<ParamType>(-1)));
}

TEST(ParamVocabularyTests, ModifierKindsFormatsSlotsAndWeaponsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(ModificatorType::Abs), 0);
    EXPECT_EQ(static_cast<int>(ModificatorType::Pct), 1);
    EXPECT_EQ(static_cast<int>(ModificatorType::InversePlus), 2);
    EXPECT_EQ(static_cast<int>(ModificatorType::PctStack), 3);
    EXPECT_EQ(static_cast<int>(ParamModificatorFormat::ToThisItemIf_), 5);
    EXPECT_EQ(static_cast<int>(ParamModificatorFormat::NoValue_To_If_decrease), 17);
    // Slots are not a plain run from zero: None is negative and PetAD lies far above Gadget5, so a
    // slot number cannot serve directly as an array index.
    EXPECT_EQ(static_cast<int>(EquipType::None), -1);
    EXPECT_EQ(static_cast<int>(EquipType::Gadget5), 9);
    EXPECT_EQ(static_cast<int>(EquipType::PetAD), 101);
    EXPECT_EQ(static_cast<int>(WeaponType::Trimmer), 11);
}

// The key is the enum's type name, an underscore and the member name as spelled in code, including
// a trailing underscore. Renaming a member therefore changes the key its text is looked up by.
TEST(ParamVocabularyTests, DisplayNamesAreLookedUpByTypeAndMemberName) {
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKey(ParamType::MaxHealth), "ParamType_MaxHealth");
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKey(ParamModificatorFormat::NoValue_To_If_),
              "ParamModificatorFormat_NoValue_To_If_");
    EXPECT_EQ(LocalizationExtensions::GetLocalizationKey(WeaponType::Ball_Launcher),
              "WeaponType_Ball_Launcher");
}
