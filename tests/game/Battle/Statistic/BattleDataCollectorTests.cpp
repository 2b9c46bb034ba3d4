/*
 * Drives a BattleDataCollector by publishing battle events through message brokers, then checks
 * the damage tables and totals in BattleRunData, the recorded analytics events and the stored pass
 * statistics. One fixture builds the collector over a spawned player with equipped parts; a second
 * rig builds it over upgradable stats, so that the levels sent with a wave can be checked. Both
 * share the same set of brokers, recording analytics and level data holder. Results are read
 * straight after publishing, with no frame run in between, so the tests rely on handlers running
 * inside Publish.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Enemies/AI/Pets/SummonedAllyEvents.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Session/PauseScreenEvents.h"
#include "game/Battle/Statistic/BattleDataCollector.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/Units/SkillEvents.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/LevelSpace/Support/StatProgressionRig.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

using namespace game;

namespace {

// What a collector listens to and reports to.
struct CollectorEvents {
    // Tests change its Mode after the collector is built, and the collector is expected to follow
    // the mode current when an event arrives.
    IdleLevelDataHolder holder;
    levels_test::RecordingAnalytics analytics;
    // This broker and the two ad brokers are handed to BattleRunData; the ones below them go to
    // the collector itself.
    engine::MessageBroker<EnemyKilledEvent> killed;
    engine::MessageBroker<AdWatchEvent> adWatch;
    engine::MessageBroker<AdFailEvent> adFail;
    engine::MessageBroker<DamageReceiveEvent> damage;
    engine::MessageBroker<EffectAddedEvent> effects;
    engine::MessageBroker<PlayerStartDeathEvent> death;
    engine::MessageBroker<SkillUsedEvent> skills;
    engine::MessageBroker<NewWaveEvent> waves;
    engine::MessageBroker<GiveUpEvent> giveUp;
    engine::MessageBroker<PlayerSummonDamageDealtEvent> summons;
    engine::MessageBroker<TemporaryPetDamageDealtEvent> pets;
};

// The brokers come in as a base class, so they are constructed before the run data and collector
// built on them and destroyed after both.
struct BattleDataCollectorTests : testing::Test, CollectorEvents {
    BattleDataCollectorTests() {
        // The constructor body runs after the member initialisers below, so units and player
        // already exist here. The parts are equipped before the collector is created, because its
        // constructor may already list damaging items.
        units.Equip(EquipType::MainWeapon, PartType::Weapon, {}, "Gun");
        units.Equip(EquipType::Gadget1, PartType::Gadget, {}, "Gadget");
        // The child scope adds the spawned player as IPlayer, which the root does not get from
        // this fixture, and LazyPlayer is resolved from that same scope.
        scope = units.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance<IPlayer>(player);
            builder.Register<LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
        });
        lazy = &scope->Resolve<LazyPlayer>();
        stats = std::make_unique<IdleStatUtil>(*scope, config, localization, *lazy);
        run = std::make_unique<BattleRunData>(killed, adWatch, adFail, units.Definitions(),
                                              units.World().Loop());
        // An earlier chapter of the run already dealt damage with the weapon.
        run->DamageDealtByEquippedItem.emplace_back(EquipType::MainWeapon, 5.0f);
        // Built last, since it takes the run, stats and player made above. The run already holds
        // the 5 points by then, so the tests also show that construction neither clears nor
        // duplicates that entry.
        collector = std::make_unique<BattleDataCollector>(analytics, *run, damage, effects, death, skills,
                                                          waves, giveUp, summons, pets, *lazy, *stats, config,
                                                          Passes(), holder, units.Equipment());
    }
    LevelPassStatisticModule& Passes() { return units.Root().Resolve<LevelPassStatisticModule>(); }
    // Reduces each recorded event to its name and its SkillUses value. A value of -1 means the
    // parameter was absent, which keeps that apart from a reported 0.
    std::vector<std::pair<std::string, std::int32_t>> Reports() const {
        std::vector<std::pair<std::string, std::int32_t>> reports;
        for (const auto& sent : analytics.events) {
            std::int32_t uses = -1;
            for (const auto& [key, value] : sent.parameters) {
                if (key == "SkillUses") uses = std::get<std::int32_t>(value);
            }
            // A non-fatal check is needed here: the ASSERT forms return without a value and do not
            // compile in a function that returns one.
            EXPECT_EQ(sent.networks, AnalyticsNetworkType::Tenjin);
            reports.emplace_back(sent.name, uses);
        }
        return reports;
    }

    // Declared ahead of the other members because player is initialised from it, and destroyed
    // after them for the same reason. The callback registers the pass statistics services that
    // Passes() resolves from the root.
    units_test::UnitsTestContext units{[](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_unique<LevelPassStatisticState>());
        builder.Register<LazyState<LevelPassStatisticState>>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<LevelPassStatisticModule>(engine::Lifespan::Singleton).AsSelf();
    }};
    PlayerCore& player = units.SpawnPlayer();
    std::unique_ptr<engine::Container> scope;
    // Not owned: it points at the instance held by scope, so it must not be used once scope is
    // gone.
    LazyPlayer* lazy = nullptr;
    IdleParamsConfig config;
    test::FakeLocalizationManager localization{{}};
    std::unique_ptr<IdleStatUtil> stats;
    std::unique_ptr<BattleRunData> run;
    std::unique_ptr<BattleDataCollector> collector;
};

// A collector over upgradable stats: damage, regeneration and health, and a second damage entry
// with the health booster, which the first damage entry shadows.
struct StatWaveRig : levels_test_support::StatProgressionRig {
    // The base has filled its stats by now, so this entry lands behind the real damage entry.
    // Members are initialised before this body runs, so the collector is constructed first and the
    // entry is in place before a test publishes its first wave.
    StatWaveRig() {
        StatParamConfig shadowed;
        shadowed.Type = ParamType::Damage;
        shadowed.PlayerBooster = &hp;
        stats.Stats.push_back(shadowed);
    }
    engine::MessageBroker<NewWaveReachedEvent> waveReached;
    engine::MessageBroker<LevelPassedEvent> passed;
    LazyState<LevelPassStatisticState> passState{*scope};
    LevelPassStatisticModule passes{passState, waveReached, passed};
    // A member here instead of a base, so it has to stay above run and collector, which take its
    // brokers by name.
    CollectorEvents events;
    BattleRunData run{events.killed, events.adWatch, events.adFail, context.Definitions(),
                      context.World().Loop()};
    BattleDataCollector collector{events.analytics,
                                  run,
                                  events.damage,
                                  events.effects,
                                  events.death,
                                  events.skills,
                                  events.waves,
                                  events.giveUp,
                                  events.summons,
                                  events.pets,
                                  *lazy,
                                  *util,
                                  stats,
                                  passes,
                                  events.holder,
                                  context.Equipment()};
};

}  // namespace

// The weapon goes from 5 to 12, which shows that UnclampedDamage (7) is added and not DamageValue
// (3), which would give 8. The second weapon has no entry at first and gets one with its first
// hit.
TEST_F(BattleDataCollectorTests, EveryDamagingItemIsListedAndOnlyThePlayersHitsCount) {
    // The weapon keeps its earlier damage; the gadget has no damaging skill and is not listed.
    EXPECT_EQ(run->DamageDealtByEquippedItem,
              (std::vector<std::pair<EquipType, float>>{{EquipType::MainWeapon, 5}}));
    Enemy& enemy = units.SpawnEnemy("Walker");
    DamageReceiveEvent hit;
    hit.Owner = &enemy;
    hit.DamageSource = &player;
    hit.DamageValue = 3;
    hit.UnclampedDamage = 7;
    hit.CausedByType = EquipType::MainWeapon;
    damage.Publish(hit);
    hit.CausedByType = EquipType::SecondWeapon;
    damage.Publish(hit);
    // An enemy's hit on the player and a hit without an attacker add nothing.
    DamageReceiveEvent taken = hit;
    // The copy keeps the SecondWeapon slot and the 7 points, so wrongly counting either of these
    // hits would raise that entry to 14 or more.
    taken.Owner = &player;
    taken.DamageSource = &enemy;
    damage.Publish(taken);
    taken.DamageSource = nullptr;
    damage.Publish(taken);
    EXPECT_EQ(run->DamageDealtByEquippedItem,
              (std::vector<std::pair<EquipType, float>>{{EquipType::MainWeapon, 12},
                                                        {EquipType::SecondWeapon, 7}}));
}

// The weapon's summon adds 4 to the earlier 5, while the gadget gains an entry although it was not
// listed at the start. The capybara's 6 and 2 merge into one row of 8, rows keep the order of
// first damage, and the 100 without display data is dropped.
TEST_F(BattleDataCollectorTests, SummonsCountForTheirSlotAndTemporaryPetsForTheirDisplayData) {
    summons.Publish(PlayerSummonDamageDealtEvent{EquipType::MainWeapon, 4});
    summons.Publish(PlayerSummonDamageDealtEvent{EquipType::Gadget1, 2.5f});
    EXPECT_EQ(run->DamageDealtByEquippedItem, (std::vector<std::pair<EquipType, float>>{
                                                  {EquipType::MainWeapon, 9}, {EquipType::Gadget1, 2.5f}}));
    const PetUIData capybara{"Capybara", 3, 10, "Icon_Capybara"};
    const PetUIData monkey{"Monkey", 1, 10, "Icon_Monkey"};
    pets.Publish(TemporaryPetDamageDealtEvent{&capybara, 6});
    pets.Publish(TemporaryPetDamageDealtEvent{&monkey, 1});
    pets.Publish(TemporaryPetDamageDealtEvent{&capybara, 2});
    pets.Publish(TemporaryPetDamageDealtEvent{nullptr, 100});
    EXPECT_EQ(run->DamageDealtByTemporaryPet,
              (std::vector<std::pair<PetUIData, float>>{{capybara, 8}, {monkey, 1}}));
}

// A wave event reports the uses since the previous one and starts the count again, giving 2, then
// 3, then 1 at the player's death. The per-slot total is not reset: 2 + 3 + 1 = 6.
TEST_F(BattleDataCollectorTests, SkillUsesAreReportedPerWaveAndCountedPerSlot) {
    skills.Publish(SkillUsedEvent{});
    skills.Publish(SkillUsedEvent{});
    waves.Publish(NewWaveEvent{1, true});
    for (int i = 0; i < 3; ++i) skills.Publish(SkillUsedEvent{});
    waves.Publish(NewWaveEvent{2, false});
    skills.Publish(SkillUsedEvent{});
    death.Publish(PlayerStartDeathEvent{});
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, std::int32_t>>{
                             {"WaveStarted", 2}, {"WaveStarted", 3}, {"LevelFailed", 1}}));
    // Reporting the failed level leaves the counter as it was, unlike a new wave.
    EXPECT_EQ(collector->Counter("SkillUses"), 1);
    // Default events share one slot, hence a single entry. The size is asserted first so that
    // reading element 0 cannot run past the end.
    ASSERT_EQ(run->SkillUsageCumulative.size(), 1u);
    EXPECT_EQ(run->SkillUsageCumulative[0].second, 6);
}

TEST_F(BattleDataCollectorTests, GivingUpReportsExitLevelAndStoresTheModesMainResource) {
    holder.Mode = LevelMode::WorldBoss;
    const auto& crystals =
        units.Definitions().Add<CrystalsResource>(std::string(CrystalsResource::CrystalsResourceName));
    run->BattleResourceData.CollectedResources.emplace_back(&crystals, 42.0f);
    giveUp.Publish(GiveUpEvent{});
    // The 0 shows that SkillUses is sent even when no skill was used; a missing parameter would
    // read -1.
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, std::int32_t>>{{"ExitLevel", 0}}));
    // What the run record gives for the mode is stored (its rule keeps a count for the None mode only).
    EXPECT_EQ(Passes().GetResourceCollectedInLevelMode(LevelMode::WorldBoss),
              run->GetModeMainResourceCount(LevelMode::WorldBoss));
}

// The run's total is what the tables gained (the player's hits, summons, temporary pets); a world-boss
// battle leaves it to its scenario's score.
TEST_F(BattleDataCollectorTests, TheRunsDamageDealtIsTheSumOfWhatTheTablesGainedOutsideWorldBossBattles) {
    struct Case {
        LevelMode mode;
        float total;
    };
    // In Main the total is 7 + 4 + 6 = 17, without the 100 of the pet that has no display data.
    // The same events in WorldBoss leave it at 0.
    for (const Case& c : std::vector<Case>{{LevelMode::Main, 7 + 4 + 6}, {LevelMode::WorldBoss, 0}}) {
        holder.Mode = c.mode;
        // Both cases share one run, so without this reset the 17 from Main would still be there in
        // the WorldBoss case. The tables are not cleared and keep growing.
        run->SetDealtDamage(0);
        DamageReceiveEvent hit;
        hit.DamageSource = &player;
        hit.DamageValue = 3;
        hit.UnclampedDamage = 7;
        hit.CausedByType = EquipType::MainWeapon;
        damage.Publish(hit);
        summons.Publish(PlayerSummonDamageDealtEvent{EquipType::Gadget1, 4});
        const PetUIData capybara{"Capybara", 3, 10, "Icon_Capybara"};
        pets.Publish(TemporaryPetDamageDealtEvent{&capybara, 6});
        pets.Publish(TemporaryPetDamageDealtEvent{nullptr, 100});
        EXPECT_FLOAT_EQ(run->DamageDealt.Value(), c.total) << engine::EnumName(c.mode);
    }
}

// Each wave's event carries the stats' levels as they are when the wave starts, one entry per stat
// parameter in the config's order and the skill uses last.
TEST(BattleDataCollectorStatTests, EachWaveReportsTheStatLevelsOfItsOwnStart) {
    using Values = std::vector<std::pair<std::string, std::int32_t>>;
    // raised is a key into the boosters map below, and levels is what the second wave must report.
    struct Case {
        const char* raised;
        int times;
        std::vector<std::int32_t> levels;  // damage, regeneration, health
    };
    const std::vector<Case> cases = {
        {"damage", 2, {2, 0, 0}},
        {"regen", 1, {0, 1, 0}},
        // The health booster is also the shadowed damage entry's: only the health entry moves.
        {"hp", 1, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        // A fresh rig per case keeps upgrades from carrying over. The map beneath it holds
        // addresses inside this rig, so it has to be rebuilt with it.
        StatWaveRig rig;
        const std::map<std::string, const ParamModificatorBoosterData*> boosters = {
            {"damage", &rig.damage}, {"regen", &rig.regen}, {"hp", &rig.hp}};
        // Published before any upgrade, so the first event must show zeros even though levels rise
        // afterwards.
        rig.events.waves.Publish(NewWaveEvent{1, true});
        for (int i = 0; i < c.times; ++i)
            ASSERT_TRUE(rig.progression->TryUpgrade(rig.player, boosters.at(c.raised))) << c.raised;
        rig.events.skills.Publish(SkillUsedEvent{});
        rig.events.waves.Publish(NewWaveEvent{2, false});
        ASSERT_EQ(rig.events.analytics.events.size(), 2u) << c.raised;
        const std::vector<Values> expected = {
            {{"stat_Damage", 0}, {"stat_HealthChangeCount", 0}, {"stat_MaxHealth", 0}, {"SkillUses", 0}},
            {{"stat_Damage", c.levels[0]},
             {"stat_HealthChangeCount", c.levels[1]},
             {"stat_MaxHealth", c.levels[2]},
             {"SkillUses", 1}}};
        for (std::size_t wave = 0; wave < 2; ++wave) {
            const auto& sent = rig.events.analytics.events[wave];
            EXPECT_EQ(sent.name, "WaveStarted");
            Values values;
            // Collected in sending order and compared as a whole list, so a swapped, missing or
            // extra parameter fails, including a second stat_Damage from the shadowed entry.
            for (const auto& [key, value] : sent.parameters)
                values.emplace_back(key, std::get<std::int32_t>(value));
            EXPECT_EQ(values, expected[wave]) << c.raised << " wave " << wave + 1;
        }
    }
}
