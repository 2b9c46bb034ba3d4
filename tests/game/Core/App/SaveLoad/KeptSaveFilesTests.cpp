#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* KeptWalletStateName = "Meta.GameResources.GameResourcesState";

// The wallet's text without the items a start adds that the kept text lacks, which must all be the
// free level-0 main copies of pets that had none; their number goes to `added`.
std::string WithoutNewFreePetCopies(const std::string& read, const std::string& kept, int& added) {
    nlohmann::json wallet = nlohmann::json::parse(read);
    std::set<std::string> keptGuids;
    for (const auto& item :
         nlohmann::json::parse(kept).value("UnStackableResourcesData", nlohmann::json::array()))
        keptGuids.insert(item.at("Guid").get<std::string>());
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : wallet.value("UnStackableResourcesData", nlohmann::json::array())) {
        if (keptGuids.count(item.at("Guid").get<std::string>())) {
            items.push_back(item);
            continue;
        }
        const nlohmann::json& data = item.at("ItemData");
        EXPECT_EQ(data.at("$type"), "Data.Idle.Pets.PetInventoryData, Game") << item.dump();
        EXPECT_EQ(data.at("Lvl"), 0) << item.dump();
        EXPECT_EQ(data.at("UsedAsResourceToUpgrade"), false) << item.dump();
        ++added;
    }
    wallet["UnStackableResourcesData"] = items;
    return wallet.dump();
}

}  // namespace

// Save folders written by builds of this game, each with the device identifier that keys it and the
// text every record must have once this build has read it ("expected.json"): every build must go on
// reading them.
TEST(KeptSaveFilesTests, EveryKeptSaveFolderIsReadWhole) {
    const std::filesystem::path kept = testing_support::SourceRoot() / "tests" / "data" / "saves";
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kept)) {
        if (!entry.is_directory()) continue;
        ++folders;
        SCOPED_TRACE(entry.path().filename().string());
        const auto expected = engine::FromJson<std::map<std::string, std::string>>(
            engine::File::ReadAllText(entry.path() / "expected.json"));
        testing_support::TempFolder data;
        std::filesystem::copy(entry.path() / "DeviceId", data.Path() / "DeviceId");
        std::filesystem::copy(entry.path() / "SaveData", data.Path() / "SaveData",
                              std::filesystem::copy_options::recursive);

        root_test_support::MetaRootContext context({.dataFolder = data.Path()});
        std::map<std::string, std::string> read;
        for (game::IStateWrapper* state : context.Root().Resolve<game::MetaCore>().States()) {
            if (expected.count(state->TypeName())) read[state->TypeName()] = state->SerializedState();
        }
        // Pets without any copy get their free one at every start, so a kept save may gain them.
        if (read.count(KeptWalletStateName) && expected.count(KeptWalletStateName)) {
            int added = 0;
            read[KeptWalletStateName] =
                WithoutNewFreePetCopies(read[KeptWalletStateName], expected.at(KeptWalletStateName), added);
            auto keptWallet = nlohmann::json::parse(expected.at(KeptWalletStateName));
            std::map<std::string, std::string> expectedHere = expected;
            expectedHere[KeptWalletStateName] = keptWallet.dump();
            EXPECT_EQ(read, expectedHere);
        } else {
            EXPECT_EQ(read, expected);
        }
        // Nothing was found damaged and set aside.
        for (const auto& file : engine::Directory::GetFiles(data.Path() / "SaveData")) {
            EXPECT_EQ(file.filename().string().find(".damaged"), std::string::npos) << file;
        }
    }
    EXPECT_GE(folders, 1);
}
