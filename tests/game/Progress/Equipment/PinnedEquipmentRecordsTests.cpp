#include <gtest/gtest.h>

#include <string>

#include "engine/platform/File.h"
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"
#include "game/Progress/Equipment/Parts/RarityCraftState.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/support/TempFolder.h"

// The records of the rarity roll and of the loot boxes as they are written, kept beside the save
// folders, and an older loot-box record read into the current form.
namespace game {
namespace {

std::string Kept(const std::string& file) {
    std::string text =
        engine::File::ReadAllText(testing_support::SourceRoot() / "tests" / "data" / "saves" / file);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

TEST(PinnedEquipmentRecordsTests, ThePityCountersByRarityName) {
    meta_test_support::MetaTestContext meta;
    RarityCraftState state;
    state.PityProgress[RarityType::Rare] = 2;
    state.PityProgress[RarityType::Epic] = 7;
    const std::string written = meta.Serializer().Serialize(state);
    EXPECT_EQ(written, Kept(std::string(RarityCraftState::TypeName) + ".json"));
    const auto read = meta.Serializer().Deserialize<RarityCraftState>(written);
    EXPECT_EQ(read.PityProgress, state.PityProgress);
}

// A record of the older form, whose levels and fixed pulls lived in maps of their own, reads into the
// states of the boxes (a box with a state keeps it) and is written in the current form.
TEST(PinnedEquipmentRecordsTests, AnOlderLootBoxRecordIsReadIntoTheCurrentForm) {
    meta_test_support::MetaTestContext meta;
    const auto read =
        meta.Serializer().Deserialize<LootBoxModuleState>(Kept("Meta.LootBox.LootBoxModuleState.older.json"));
    EXPECT_EQ(read.LootBoxesStates, (std::map<std::string, LootBoxState, std::less<>>{
                                        {"LootBox_Common", {0, 1, 0}}, {"LootBox_Gacha", {2, 3, 41}}}));
    EXPECT_EQ(meta.Serializer().Serialize(read), Kept(std::string(LootBoxModuleState::TypeName) + ".json"));
}

}  // namespace game
