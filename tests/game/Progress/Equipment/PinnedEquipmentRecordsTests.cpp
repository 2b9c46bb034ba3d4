#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Directory.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleState.h"
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"
#include "game/Progress/Equipment/Parts/RarityCraftModule.h"
#include "game/Progress/Equipment/Parts/RarityCraftState.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/support/TempFolder.h"

// The records of the rarity roll and of the loot boxes as they are written, kept beside the save
// folders, and an older loot-box record read into the current form.
namespace game {

TEST(PinnedEquipmentRecordsTests, ThePityCountersByRarityName) {
    meta_test_support::MetaTestContext meta;
    RarityCraftState state;
    state.PityProgress[RarityType::Rare] = 2;
    state.PityProgress[RarityType::Epic] = 7;
    const std::string written = meta.Serializer().Serialize(state);
    EXPECT_EQ(written, meta_test_support::PinnedRecordText(RarityCraftState::TypeName));
    const auto read = meta.Serializer().Deserialize<RarityCraftState>(written);
    EXPECT_EQ(read.PityProgress, state.PityProgress);
}

// A record of the older form, whose levels and fixed pulls lived in maps of their own, reads into the
// states of the boxes (a box with a state keeps it) and is written in the current form.
TEST(PinnedEquipmentRecordsTests, AnOlderLootBoxRecordIsReadIntoTheCurrentForm) {
    meta_test_support::MetaTestContext meta;
    const auto read = meta.Serializer().Deserialize<LootBoxModuleState>(
        meta_test_support::PinnedRecordText("Meta.LootBox.LootBoxModuleState.older"));
    EXPECT_EQ(read.LootBoxesStates, (std::map<std::string, LootBoxState, std::less<>>{
                                        {"LootBox_Common", {0, 1, 0}}, {"LootBox_Gacha", {2, 3, 41}}}));
    EXPECT_EQ(meta.Serializer().Serialize(read),
              meta_test_support::PinnedRecordText(LootBoxModuleState::TypeName));
}

// A saved part under a type tag no record kind has fails the decoding of its own record only: that file
// is set aside and the equipment starts from the default set, while the other records of the save load.
TEST(PinnedEquipmentRecordsTests, AnUnknownTypeTagFailsItsOwnRecordOnly) {
    testing_support::TempFolder data;
    const std::string identifier = "0f8a2c4e-1b2d-4c3e-8f9a-0123456789ab";
    std::string equipment = meta_test_support::PinnedRecordText(EquipmentModuleState::TypeName);
    const std::string tag = "Data.Idle.Parts.PartInventoryData, Game";
    ASSERT_NE(equipment.find(tag), std::string::npos);
    equipment.replace(equipment.find(tag), tag.size(), "Data.Idle.Parts.RetiredPartData, Game");
    root_test_support::PlantSave(data.Path(), identifier, EquipmentModuleState::TypeName, equipment);
    root_test_support::PlantSave(data.Path(), identifier, RarityCraftState::TypeName,
                                 meta_test_support::PinnedRecordText(RarityCraftState::TypeName));

    root_test_support::MetaRootContext context({.dataFolder = data.Path()});
    EXPECT_EQ(context.Root().Resolve<RarityCraftModule>().State().PityProgress.at(RarityType::Epic), 7);
    const IPartInventoryData* chair = context.Root().Resolve<EquipmentModule>().PartIn(EquipType::PartBody);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->DefId(), "Chair_T1") << "the default set";
    const auto errors = context.ErrorLines();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find(std::string(EquipmentModuleState::TypeName)) != std::string::npos;
    }));
    int setAside = 0;
    for (const auto& file : engine::Directory::GetFiles(data.Path() / "SaveData")) {
        const std::string name = file.filename().string();
        if (name.starts_with(std::string(EquipmentModuleState::TypeName)) &&
            name.find(LocalSaveProvider::DamagedSuffix) != std::string::npos)
            ++setAside;
    }
    EXPECT_EQ(setAside, 1) << "the record is kept beside the save";
}

}  // namespace game
