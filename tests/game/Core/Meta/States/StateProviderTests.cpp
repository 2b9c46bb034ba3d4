/*
 * Checks where a state provider gets its record from: the save under the current name, then one
 * under a former name, or else a fresh default. Tests write save files through MetaTestContext,
 * build a provider with Make() and call State(), which loads on first use and then keeps the
 * record in memory. Building another provider over the same context acts like a restart, because
 * the saves stay while the loaded record does not. The changed flag is checked along the way.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Core/Meta/States/DefaultStateProvider.h"
#include "game/Core/Meta/States/RenamedStateProvider.h"
#include "tests/game/Core/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/Meta/Support/TestProviders.h"
#include "tests/game/Core/Meta/Support/TestRecords.h"

using namespace meta_test_support;

class StateProviderTests : public ::testing::Test {
protected:
    template <class P>
    std::unique_ptr<P> Make() {
        // Providers made in one test share the context's migrator, serializer and saves, so one
        // can read what another has saved. They are locals of the test and go before the context
        // does.
        return std::make_unique<P>(meta.Migrator(), meta.Serializer(), meta.Saves());
    }

    MetaTestContext meta;
};

TEST_F(StateProviderTests, WithoutASaveTheDefaultIsMadeAndATrackedOneIsMarkedChanged) {
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    EXPECT_EQ(wallet->TypeName(), "Tests.Meta.WalletState");
    EXPECT_EQ(wallet->State().Coins, 0);
    // No file holds the default yet, so it has to count as changed.
    EXPECT_TRUE(wallet->State().IsChanged());
    // Compares addresses: access through the IStateWrapper base must reach the same object, not a
    // copy.
    EXPECT_EQ(&wallet->State(), &static_cast<game::IStateWrapper&>(*wallet).State());
    // Creating the default writes nothing; a file appears only after a save.
    EXPECT_TRUE(engine::Directory::GetFiles(meta.SaveDir()).empty());
}

TEST_F(StateProviderTests, ASavedRecordIsReadOnceAndStartsUnchanged) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":12,"Owner":"Ann"})");
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    WalletState& state = wallet->State();
    EXPECT_EQ(state.Coins, 12);
    EXPECT_EQ(state.Owner, "Ann");
    EXPECT_FALSE(state.IsChanged());
    // Kept in memory: a later change of the file is not seen.
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":99})");
    // The same address shows that the record was not loaded again into a new object.
    EXPECT_EQ(&wallet->State(), &state);
    EXPECT_EQ(wallet->State().Coins, 12);
}

TEST_F(StateProviderTests, EveryProviderCountsItselfWhenBuilt) {
    // The counter is static and shared by the whole process, so earlier tests would otherwise add
    // to it.
    game::IStateWrapper::CreatedWrappers = 0;
    auto first = Make<game::DefaultStateProvider<WalletState>>();
    auto second = Make<game::DefaultStateProvider<VisitsState>>();
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 2);
}

TEST_F(StateProviderTests, TheTextOfANeverReadRecordLoadsItFirst) {
    meta.WriteSaveText(VisitsState::TypeName, R"({"Visits":4})");
    auto visits = Make<game::DefaultStateProvider<VisitsState>>();
    // Asked before any State() call. Without loading first, the text would hold the default record
    // and not the 4 from the file.
    EXPECT_EQ(visits->SerializedState(), R"({"Visits":4})");
    EXPECT_EQ(visits->State().Visits, 4);
}

TEST_F(StateProviderTests, TheCurrentNameWinsOverAFormerOne) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":1})");
    meta.WriteSaveText("Tests.Meta.OldWalletState", R"({"Coins":2})");
    EXPECT_EQ(Make<RenamedWalletProvider>()->State().Coins, 1);
}

TEST_F(StateProviderTests, ARecordUnderItsFormerNameIsReadAndSavedUnderTheCurrentName) {
    meta.WriteSaveText("Tests.Meta.OldWalletState", R"({"Coins":2})");
    auto wallet = Make<RenamedWalletProvider>();
    EXPECT_EQ(wallet->State().Coins, 2);
    // Being found under a former name does not by itself mark the record as changed.
    EXPECT_FALSE(wallet->State().IsChanged());

    wallet->State().Coins = 3;
    // The flag is set explicitly after the field is assigned, so that the save below has a changed
    // record to write.
    wallet->State().SetChanged();
    ASSERT_TRUE(meta.Saves().Save({wallet.get()}, 1).GetResult());
    // The old text had no Owner, so the field is saved with its empty default.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":3,"Owner":""})");
    // The old file is left as it was; from now on the current name is found first.
    EXPECT_EQ(meta.ReadSaveText("Tests.Meta.OldWalletState"), R"({"Coins":2})");
    EXPECT_EQ(Make<RenamedWalletProvider>()->State().Coins, 3);
}

TEST_F(StateProviderTests, AFileThatCannotBeDecodedIsSetAsideAndTheRecordStartsAnew) {
    // Written on another device: its key differs, so the text decodes to noise.
    const std::string original = R"({"Coins":500,"Owner":"Bob"})";
    std::vector<std::uint8_t> foreign(original.begin(), original.end());
    // The key has 12 characters and repeats, so bytes 0 and 12 are both combined with 'o'. The
    // opening brace, 0x7B, becomes 0x7B ^ 0x6F = 0x14.
    for (std::size_t i = 0; i < foreign.size(); ++i)
        foreign[i] ^= static_cast<std::uint8_t>("other-device"[i % 12]);
    // Written as raw bytes and not through WriteSaveText, but at the record's own path, so the
    // provider finds it as its save.
    engine::File::WriteAllBytes(meta.Saves().SavePathFromTypeName(WalletState::TypeName), foreign);

    std::vector<std::string> warnings;
    // Subscribed before State() is called, because the load and its warning happen there and not
    // when the provider is built.
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.emplace_back(message);
    });
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    WalletState& state = wallet->State();
    // Done before the assertions: a failed ASSERT leaves the test at once, and the callback would
    // then keep a reference to the destroyed `warnings`.
    engine::Log::Unsubscribe(id);

    EXPECT_EQ(state.Coins, 0);
    EXPECT_TRUE(state.IsChanged());
    ASSERT_EQ(meta.Analytics().Events.size(), 1u);
    EXPECT_EQ(meta.Analytics().Events[0].name, "StateLoadError");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Tests.Meta.WalletState"), std::string::npos);

    // The file is kept, byte for byte, beside the saves; the record's own file is free for its new state.
    std::vector<std::filesystem::path> files = engine::Directory::GetFiles(meta.SaveDir());
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. Whatever
    // follows "damaged-" is left open.
    EXPECT_EQ(files[0].filename().string().rfind("Tests.Meta.WalletState.binx.damaged-", 0), 0u) << files[0];
    EXPECT_EQ(engine::File::ReadAllBytes(files[0]), foreign);
    EXPECT_FALSE(meta.Saves().SaveExist(WalletState::TypeName));
    // The file set aside must not count as a save in the check without a name either.
    EXPECT_FALSE(meta.Saves().SaveExist());

    // The path is free again, so the fresh record can be saved under its normal name.
    ASSERT_TRUE(meta.Saves().Save({wallet.get()}, 1).GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(Make<game::DefaultStateProvider<WalletState>>()->State().Coins, 0);
}
