/*
 * Checks that main quest progress saved under a former name and in an older layout still loads,
 * and that the root container registers what this needs. The fixture tests write raw save text,
 * then build a provider over the migrator, the serializer and the saves, and read its state. The
 * text has to be in the saves before that state is read. The last test works without the fixture
 * and asks a full meta root for its registered names and migrations.
 */
#include "game/Meta/MainQuest/MainQuestStateMigration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/App/Meta/Migrations/IMigration.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Meta/MainQuest/MainQuestState.h"
#include "game/Meta/MainQuest/MainQuestStateProvider.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"

namespace {

using game::MainQuestState;
using game::MainQuestStateProvider;

std::vector<std::string> MainQuestMigrationNames() {
    return {std::string(MainQuestState::TypeName), std::string(MainQuestStateProvider::FormerNames[0])};
}

// The members depend on their order: the migration takes the serializer from meta, and the
// migrator is given a pointer to the migration, so each must be declared after what it uses.
class MainQuestStateMigrationTests : public ::testing::Test {
protected:
    meta_test_support::MetaTestContext meta{MainQuestMigrationNames()};
    game::MainQuestStateMigration migration{meta.Serializer()};
    game::StatesMigrator migrator{{&migration}, meta.Serializer()};
};

TEST_F(MainQuestStateMigrationTests, AFirstLayoutUnderTheAchievementsNameKeepsItsProgressAndClaims) {
    meta.WriteSaveText(MainQuestStateProvider::FormerNames[0],
                       R"({"$type":"Meta.Achievements.AchievementsState","progress":{)"
                       R"("MainQuest_1":{"totalProgress":7,"lastRewardGetsStep":1},)"
                       R"("MainQuest_2":{"totalProgress":3,"lastRewardGetsStep":0}}})");
    MainQuestStateProvider provider(migrator, meta.Serializer(), meta.Saves());
    const MainQuestState& state = provider.State();
    ASSERT_EQ(state.Progress.size(), 2u);
    struct Case {
        const char* id;
        std::int64_t progress;
        bool claimed;
    };
    // A lastRewardGetsStep of 1 reads as claimed and 0 as unclaimed, while totalProgress carries
    // over unchanged as 7 and 3.
    for (const Case& c : {Case{"MainQuest_1", 7, true}, Case{"MainQuest_2", 3, false}}) {
        ASSERT_TRUE(state.Progress.contains(c.id)) << c.id;
        EXPECT_EQ(state.Progress.at(c.id).Progress, c.progress) << c.id;
        EXPECT_EQ(state.Progress.at(c.id).IsClaimed, c.claimed) << c.id;
    }
    // Written under the current name, in the current layout.
    ASSERT_TRUE(meta.Saves().Save({&provider}, 1).GetResult());
    // Read back as raw text, because a round trip through the provider would not show the record's
    // name, version or field names.
    const std::string saved = meta.ReadSaveText(MainQuestState::TypeName);
    EXPECT_NE(saved.find(R"("Version":1)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("MainQuest_1":{"Progress":7,"IsClaimed":true})"), std::string::npos) << saved;
}

TEST_F(MainQuestStateMigrationTests, TheRecordUnderItsOwnNameWinsAndIsNotMigratedAgain) {
    meta.WriteSaveText(MainQuestStateProvider::FormerNames[0],
                       R"({"progress":{"MainQuest_1":{"totalProgress":9,"lastRewardGetsStep":2}}})");
    // Both fields differ from the former record, so loading the wrong one would show 9 and a
    // claimed quest instead of 2 and an unclaimed one.
    meta.WriteSaveText(MainQuestState::TypeName,
                       R"({"Version":1,"Progress":{"MainQuest_1":{"Progress":2,"IsClaimed":false}}})");
    MainQuestStateProvider provider(migrator, meta.Serializer(), meta.Saves());
    ASSERT_TRUE(provider.State().Progress.contains("MainQuest_1"));
    EXPECT_EQ(provider.State().Progress.at("MainQuest_1").Progress, 2);
    EXPECT_FALSE(provider.State().Progress.at("MainQuest_1").IsClaimed);
}

TEST(MainQuestStateMigrationRootTests, TheRootMigratesTheMainQuestRecordAndAcceptsItsFormerName) {
    root_test_support::MetaRootContext context;
    auto& saves = context.Root().Resolve<game::LocalSaveProvider>();
    EXPECT_TRUE(saves.IsRegisteredName(MainQuestStateProvider::FormerNames[0]));
    // Counting the matches instead of stopping at the first also catches a migration registered
    // twice.
    int found = 0;
    for (game::IMigration* migration : context.Root().ResolveAll<game::IMigration>()) {
        if (migration->StateType() == MainQuestState::TypeName && migration->FromVersion() == 0) ++found;
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
