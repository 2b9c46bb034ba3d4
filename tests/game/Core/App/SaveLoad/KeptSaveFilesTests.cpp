#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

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
        EXPECT_EQ(read, expected);
        // Nothing was found damaged and set aside.
        for (const auto& file : engine::Directory::GetFiles(data.Path() / "SaveData")) {
            EXPECT_EQ(file.filename().string().find(".damaged"), std::string::npos) << file;
        }
    }
    EXPECT_GE(folders, 1);
}
