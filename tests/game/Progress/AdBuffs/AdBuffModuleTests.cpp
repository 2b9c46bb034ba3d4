/*
 * Runs the ad buff module on the game's real root and shipped data, to show where the feature's
 * lock applies and where it does not. The lock holds back offers and the badge, while a pump made
 * directly on a buff's service still reaches the player as an effect. It ends by validating the
 * shipped configs.
 */
#include "game/Progress/AdBuffs/AdBuffModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

// The game's root with the shipped ad buffs (damage and experience), for a new player: the feature's
// lock (a completed wave) is still closed.
TEST(AdBuffModuleTests, TheLockGatesTheOffersButNotTheBoostersAPumpGives) {
    root_test_support::MetaRootContext context;
    auto& module = context.Root().Resolve<AdBuffModule>();
    module.Start();
    // Starts at a value the lock cannot mean, so the 100 below must have been written by
    // IsUnlocked.
    std::int32_t wave = -1;
    EXPECT_FALSE(module.IsUnlocked(wave));
    EXPECT_EQ(wave, 100);
    EXPECT_FALSE(module.AnyBuffNotPumped()) << "nothing is offered while locked";
    EXPECT_FALSE(module.IsPoiActive());
    EXPECT_EQ(module.GetBuffMaxDuration(), engine::TimeSpan::FromHours(2));
    // An unknown name throws; no service is made for it.
    EXPECT_THROW(module.GetBuffService("AdBuff_None"), engine::KeyNotFoundException);

    AdBuffService& damage = module.GetBuffService("AdBuff_Damage");
    // Called on the service itself, so the module's lock is not asked.
    damage.AddBuff();
    std::vector<BoosterEffectInfo> effects;
    // Goes through the interface, the way a collector of player effects sees the module.
    static_cast<IPlayerEffectsProvider&>(module).AddEffectsForPlayer(effects);
    ASSERT_EQ(effects.size(), 1u) << "the running buff reaches the player, locked or not";
    EXPECT_EQ(effects.front().StackCount, 2.0f) << "10 % at 5 % a stack";
    EXPECT_TRUE(module.IsParamTypeBuffed(ParamType::Damage));
    EXPECT_FALSE(module.IsParamTypeBuffed(ParamType::ExperienceModifier));
    EXPECT_EQ(module.GetTotalLevelsSum(), 2);
    EXPECT_EQ(module.State().Buffs.at("AdBuff_Damage").UsageCount, 1);
    for (const AdBuffConfig* config :
         context.Root().Resolve<IDefinitionsProvider>().GetAllOf<AdBuffConfig>()) {
        EXPECT_NO_THROW(config->Validate()) << config->Id();
        EXPECT_GE(config->Levels.size(), 5u) << config->Id();
    }
    // The front() is evaluated only if the check fails, and then the list has a line to show.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

}  // namespace
}  // namespace game
