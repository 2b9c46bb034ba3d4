/*
 * Tests how ParamAvailabilityResolver decides which parameter upgrades matter to the player, which
 * are allowed in the current mode and which are locked. Each test changes equipment, held effects,
 * level mode, configured upgrades or closed locks, then asks the same resolver again. The resolver
 * is made once with the fixture, so these tests also rest on it reading the current state at each
 * call. GetParameters brings the rules together: it lists the configured upgrades that are
 * available and not locked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// The resolver is the last member because its initializer uses the ones above it. Tests change
// levelData and config after it has been built and expect the next answer to reflect that.
struct ParamAvailabilityResolverTests : testing::Test {
    // Making a lock does not close it: in these tests a lock counts as closed only while its
    // address is in context.Locks().closed.
    std::shared_ptr<ByCompletedWavesLock> WaveLock(int wave) {
        auto lock = std::make_shared<ByCompletedWavesLock>();
        lock->Wave = wave;
        return lock;
    }

    UnitsTestContext context;
    IdleLevelDataHolder levelData;
    WaveLocksHUDConfig config;
    ParamAvailabilityResolver resolver{context.Equipment(), levelData, config, context.Locks(),
                                       context.PlayerHolder()};
};

}  // namespace

// Each parameter's equipment condition; without it, an effect of the player's that modifies it.
TEST_F(ParamAvailabilityResolverTests, AParameterMattersByItsEquipmentOrByAHeldEffect) {
    const std::vector<ParamType> probed = {ParamType::MaxHealth,    ParamType::AttackSpeed,
                                           ParamType::CoinModifier, ParamType::Damage,
                                           ParamType::Armor,        ParamType::LevelScrollingSpeed};
    // Keeps the order of the probed list, so an expected result must name its parameters in that
    // order.
    auto available = [&] {
        std::vector<ParamType> result;
        for (ParamType type : probed) {
            if (resolver.IsParamAvailableForUpgrade(type)) result.push_back(type);
        }
        return result;
    };
    // With nothing equipped and no effect held, none of the probed parameters matters.
    EXPECT_TRUE(available().empty());
    context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}});
    context.Equip(EquipType::SecondWeapon3, PartType::Weapon, {{ParamType::Damage, 5}});
    // A gadget's stat list decides for the other parameters; a stat of the body does not count.
    context.Equip(EquipType::Gadget4, PartType::Gadget, {{ParamType::Armor, 2}});
    EXPECT_EQ(available(),
              (std::vector<ParamType>{ParamType::MaxHealth, ParamType::Damage, ParamType::Armor}));
    context.Equip(EquipType::PartGamepad, PartType::Gamepad, {});
    levelData.Mode = LevelMode::LabMode;
    // The gamepad and the lab mode together bring in the remaining three: attack speed, the coin
    // modifier and the scrolling speed.
    EXPECT_EQ(available(), probed);
}

TEST_F(ParamAvailabilityResolverTests, AHeldEffectOnTheParameterMakesItMatterWithoutEquipment) {
    auto& regeneration =
        ParamDefinition(context, "Regen", ParamType::HealthChangeCount, ModificatorType::Abs, 1);
    // Asked before this test spawns a player, so the resolver has to answer false here with no
    // held effect to look at.
    EXPECT_FALSE(resolver.IsParamAvailableForUpgrade(ParamType::HealthChangeCount));
    // The effect is added with EquipType::None and nothing is equipped, so the effect alone has to
    // turn the answer around.
    context.SpawnPlayer().AddEffect(&regeneration, 1, EquipType::None);
    EXPECT_TRUE(resolver.IsParamAvailableForUpgrade(ParamType::HealthChangeCount));
}

TEST_F(ParamAvailabilityResolverTests, TheScrollingSpeedIsAllowedOnlyInTheLab) {
    // Damage is allowed although no weapon is equipped: AllowParam does not look at equipment,
    // unlike IsParamAvailableForUpgrade.
    EXPECT_TRUE(resolver.AllowParam(ParamType::Damage));
    EXPECT_FALSE(resolver.AllowParam(ParamType::LevelScrollingSpeed));
    levelData.Mode = LevelMode::LabMode;
    EXPECT_TRUE(resolver.AllowParam(ParamType::LevelScrollingSpeed));
}

// Only the first pair of an upgrade counts; its wave lock reports the last wave to pass.
TEST_F(ParamAvailabilityResolverTests, TheFirstPairsLocksDecideAndAWaveLockReportsTheWaveBeforeIt) {
    auto& health = ParamDefinition(context, "Health", ParamType::MaxHealth, ModificatorType::Pct, 0.1f);
    auto& damage = ParamDefinition(context, "Damage", ParamType::Damage, ModificatorType::Pct, 0.1f);
    auto& speed = ParamDefinition(context, "Speed", ParamType::AttackSpeed, ModificatorType::Pct, 0.1f);
    auto first = WaveLock(4);
    auto extra = WaveLock(9);
    // Each entry holds an upgrade, its lock and its extra lock. Damage stands twice, first with
    // both locks and then with none, to show that the open second entry does not unlock it.
    config.LocksAndBoostersData = {{&health, nullptr, nullptr},
                                   {&damage, first, extra},
                                   {&damage, nullptr, nullptr},
                                   {&speed, WaveLock(1), nullptr}};
    // The three items make health, damage and attack speed available, so from here on only the
    // locks decide what is listed.
    context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}});
    context.Equip(EquipType::MainWeapon, PartType::Weapon, {{ParamType::Damage, 5}});
    context.Equip(EquipType::PartGamepad, PartType::Gamepad, {});
    context.Locks().closed = {first.get(), extra.get()};

    const Lock* lock = nullptr;
    // The flag selects which lock is asked: false gives the ordinary one, true the extra one. The
    // closed lock comes back through the last argument.
    EXPECT_TRUE(resolver.IsLocked(&damage, false, lock));
    EXPECT_EQ(lock, first.get());
    EXPECT_TRUE(resolver.IsLocked(&damage, true, lock));
    EXPECT_EQ(lock, extra.get());
    EXPECT_FALSE(resolver.IsLocked(&health, false, lock));
    // The pointer still held the extra lock from the call before, so an open upgrade has to reset
    // it to null.
    EXPECT_EQ(lock, nullptr);
    int wave = -1;
    EXPECT_TRUE(resolver.IsLockedByWave(&damage, wave));
    // The lock is for wave 4, so the wave reported is 4 - 1 = 3.
    EXPECT_EQ(wave, 3);
    EXPECT_FALSE(resolver.IsLockedByWave(&speed, wave));
    // The output is written even when the answer is false: the 3 from the call before gives way to
    // 0.
    EXPECT_EQ(wave, 0);
    // Both damage entries are gone, the one without locks too, because the first entry's locks
    // speak for the upgrade.
    EXPECT_EQ(resolver.GetParameters(), (std::vector<const ParamModificatorBoosterData*>{&health, &speed}));

    // Now only the extra lock is closed, and that alone still keeps damage off the list.
    context.Locks().closed = {extra.get()};
    EXPECT_EQ(resolver.GetParameters(), (std::vector<const ParamModificatorBoosterData*>{&health, &speed}));
    context.Locks().closed.clear();
    // With every lock open both damage entries appear: the list follows the configuration's order
    // and does not remove duplicates.
    EXPECT_EQ(resolver.GetParameters(),
              (std::vector<const ParamModificatorBoosterData*>{&health, &damage, &damage, &speed}));
}
