#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after a new player's first headless start and again after a development battle on the
// same installation (tests/CMakeLists.txt, GAME_EQUIPMENT_DATA and GAME_EQUIPMENT_STAGE): the first start
// saved the default chair, main weapon and gamepad, each with its drawn preset and an entry id for each of
// the five rarity steps, and the battle kept the very same items. Skipped in a plain run.
TEST(HeadlessEquipmentTests, TheDefaultSetOfTheFirstStartIsSavedWithItsDrawsAndKeptByABattle) {
    const char* folder = std::getenv("GAME_EQUIPMENT_DATA");
    const char* stage = std::getenv("GAME_EQUIPMENT_STAGE");
    if (!folder || !stage) GTEST_SKIP() << "needs the data folder of the headless starts";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& equipment = context.Root().Resolve<game::EquipmentModule>();
    std::string kept;
    for (const auto& [slot, defId] : {std::pair{game::EquipType::PartBody, "Chair_T1"},
                                      std::pair{game::EquipType::MainWeapon, "Part_Laser_T1"},
                                      std::pair{game::EquipType::PartGamepad, "Gamepad_Heal"}}) {
        SCOPED_TRACE(defId);
        const game::IPartInventoryData* part = equipment.PartIn(slot);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->DefId(), defId);
        EXPECT_EQ(part->Tier(), game::PartTier::Tier1);
        EXPECT_EQ(part->Stars(), 1);
        EXPECT_EQ(part->RarityGrade(), game::RarityType::Common);
        EXPECT_FALSE(part->Preset().empty());
        EXPECT_EQ(part->RarityIds().size(), 5u);
        EXPECT_FALSE(part->Stats().empty()) << "restored from the configuration";
        kept += equipment.At(slot)->Guid.ToString() + " " + part->Preset();
        for (const auto& [rarity, id] : part->RarityIds()) kept += " " + id;
        kept += "\n";
    }
    const std::filesystem::path firstStart = data / "first-start-equipment.txt";
    if (std::string(stage) == "first") {
        engine::File::WriteAllText(firstStart, kept);
    } else {
        EXPECT_EQ(kept, engine::File::ReadAllText(firstStart));
    }
}
