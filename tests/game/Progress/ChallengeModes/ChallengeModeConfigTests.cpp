/*
 * Checks how the challenge records are turned into a map keyed by mode, and which errors stop
 * that. Each test fills a fresh set of definitions with records that are valid on their own, then
 * builds the map directly or through a helper that turns the exception into text. The failure
 * tests spoil one thing and look for the record's id and the cause in that text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/ChallengeModes/ChallengeModeConfig.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;

// A record of `mode` that passes every check: a ticket, limits of 3 and 2.
ChallengeModeConfig& Config(units_test::TestDefinitions& definitions, const std::string& id, LevelMode mode) {
    RegisterDefinitionType<TicketResource>();
    RegisterDefinitionType<ChallengeModeConfig>();
    TicketResource* ticket = nullptr;
    // Records in the same definitions share one ticket, since a second call finds the one added by
    // the first.
    if (!definitions.TryGet("Ticket_Res", ticket)) ticket = &definitions.Add<TicketResource>("Ticket_Res");
    ChallengeModeConfig& config = definitions.Add<ChallengeModeConfig>(id);
    config._levelMode = mode;
    config._ticket = ticket;
    config._ticketLimit = 3;
    config._adLimit = 2;
    return config;
}

// The error of building the map of the records, or empty.
std::string Failure(units_test::TestDefinitions& definitions) {
    // Just InvalidOperationException becomes text; another kind of exception escapes and fails the
    // test.
    try {
        ChallengeModesModule::BuildConfigMap(definitions);
    } catch (const engine::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(ChallengeModeConfigTests, TheRecordsAreKeyedByMode) {
    units_test::TestDefinitions definitions;
    Config(definitions, "BossRushConfig", LevelMode::BossRush);
    Config(definitions, "GoldRushConfig", LevelMode::GoldRush);
    const auto map = ChallengeModesModule::BuildConfigMap(definitions);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(LevelMode::GoldRush)->TicketLimit(), 3);
    EXPECT_TRUE(Failure(definitions).empty());
}

TEST(ChallengeModeConfigTests, ABadRecordFailsNamingItAndItsField) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer. It changes one field
        // of a valid record, so the expected message can come from that field alone.
        void (*spoil)(ChallengeModeConfig&);
        const char* field;
    };
    const Case cases[] = {
        {"no ticket", [](ChallengeModeConfig& c) { c._ticket = DefinitionRef<GameResourceBase>(); },
         "Ticket is empty"},
        {"negative ticket limit", [](ChallengeModeConfig& c) { c._ticketLimit = -1; },
         "TicketLimit is negative"},
        {"negative ad limit", [](ChallengeModeConfig& c) { c._adLimit = -2; }, "AdLimit is negative"},
        {"a campaign mode", [](ChallengeModeConfig& c) { c._levelMode = LevelMode::Main; },
         "LevelMode is Main"},
    };
    for (const Case& c : cases) {
        // Fresh definitions for each case keep the broken record of one case out of the next.
        units_test::TestDefinitions definitions;
        c.spoil(Config(definitions, "BrokenConfig", LevelMode::BossRush));
        const std::string failure = Failure(definitions);
        // The quotes are part of the search, so the id has to appear quoted. If nothing was thrown
        // the text is empty and both searches fail.
        EXPECT_NE(failure.find("\"BrokenConfig\""), std::string::npos) << c.what << ": " << failure;
        EXPECT_NE(failure.find(c.field), std::string::npos) << c.what << ": " << failure;
    }
}

TEST(ChallengeModeConfigTests, TwoRecordsOfOneModeFailNamingBoth) {
    units_test::TestDefinitions definitions;
    Config(definitions, "BossRushConfig", LevelMode::BossRush);
    // The ids differ and both records pass the field checks, so the shared mode is the sole cause
    // of the error.
    Config(definitions, "BossRushCopy", LevelMode::BossRush);
    const std::string failure = Failure(definitions);
    EXPECT_NE(failure.find("BossRushConfig"), std::string::npos) << failure;
    EXPECT_NE(failure.find("BossRushCopy"), std::string::npos) << failure;
    EXPECT_NE(failure.find("LevelMode BossRush"), std::string::npos) << failure;
}

}  // namespace
