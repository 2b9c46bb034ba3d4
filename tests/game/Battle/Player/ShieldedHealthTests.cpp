/*
 * Tests ShieldedHealth directly, without dealing damage through the player: what a hit costs the
 * shield and which heals give points back. The fixture builds the player and the passive skill
 * first and hands both to the health object.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Player/ShieldedHealth.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

class ShieldedHealthTests : public ::testing::Test {
protected:
    units_test::UnitsTestContext context;
    // Members are initialised in declaration order, and each one here uses those above it, so they
    // cannot be reordered.
    game::PlayerCore& player = context.SpawnPlayer(100);
    game::ShieldedHealthPassiveSkillData data;
    game::ShieldedHealthPassiveSkill skill{data, 3, game::PartTier::Tier1, nullptr, game::EquipType::Gadget1};
    game::ShieldedHealth health{
        player, 3, nullptr, nullptr, nullptr, context.Subscriber<game::EffectAddedEvent>(), skill};
};

TEST_F(ShieldedHealthTests, EveryFiniteHitOfAtLeastOneCostsExactlyOnePoint) {
    struct Case {
        float damage;
        float cost;
    };
    // Infinite and NaN damage costs nothing, while 250 costs the same single point as 1.
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Case c :
         {Case{0, 0}, Case{0.99f, 0}, Case{1, 1}, Case{1.9f, 1}, Case{250, 1}, Case{-3, 0}, Case{infinity, 0},
          Case{-infinity, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(health.ReduceDamage(c.damage), c.cost) << "damage " << c.damage;
    }
}

TEST_F(ShieldedHealthTests, OnlyAForcedHealRestoresShieldPoints) {
    // One point leaves room for a heal, so the unchanged value after the unforced call means a
    // refusal and not a full shield.
    health.SetValue(1);
    health.SetHeal(1, false);
    EXPECT_FLOAT_EQ(health.Value(), 1);
    health.SetHeal(1, true);
    EXPECT_FLOAT_EQ(health.Value(), 2);
}

}  // namespace
