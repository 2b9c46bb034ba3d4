/*
 * Pins how the mock behaves when it is used through the cheat interface: states read off, the
 * language reads English, the two switches and disposal succeed, and the listed commands throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Cheats/CheatServiceMock.h"

namespace game::test {
namespace {

TEST(CheatServiceMockTests, CommandsFailExceptTheTwoSwitchesAndEveryStateReadsOff) {
    CheatServiceMock mock;
    ICheatService& cheats = mock;
    EXPECT_FALSE(cheats.IsImmortal());
    EXPECT_FALSE(cheats.MaxDamageEnabled());
    EXPECT_FALSE(cheats.InfinityRerollEnabled());
    EXPECT_FALSE(mock.IsAutoQuestEnabled());
    EXPECT_EQ(cheats.Language(), LanguageType::en);
    EXPECT_NO_THROW(cheats.GraphyEnabled(true));
    EXPECT_NO_THROW(cheats.SuppressPopups(true));
    EXPECT_NO_THROW(cheats.Dispose());
    // The calls are wrapped so that they run inside EXPECT_THROW below. Made directly, the first
    // one would throw out of the test body and the rest would go unchecked.
    const std::vector<std::function<void()>> failing{
        [&] { cheats.AddExp(100); },
        [&] { cheats.AddResource(CheatRes::Coins, 100); },
        [&] { cheats.AddPart("Bat_Group", PartTier::Tier1, 1, RarityType::Common, 1); },
        [&] { cheats.OpenMediationDebugger(); },
        [&] { cheats.AddPetSkin("BearMikeSkin_Circus", 1); },
        [&] { mock.AddPetSkin("BearMikeSkin_Circus"); },
        [&] { cheats.ChangeLanguage(LanguageType::de); },
        [&] { cheats.SpeedUpOrSlowDownGame(2); },
    };
    for (const auto& command : failing) EXPECT_THROW(command(), engine::NotImplementedException);
}

}  // namespace
}  // namespace game::test
