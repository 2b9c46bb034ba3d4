/*
 * Checks the registry that files spawned units as enemies, allies, chests or bosses and lists the
 * targets of a faction. Units come from the test context and enter the registry through
 * TryAddEnemy; from then on their own OnSpawn and OnDead events move them in and out, and the
 * tests invoke these by hand. The fixture's handlers record what the registry announces. Several
 * tests remove units during a walk, since the walk reads live lists from the back.
 */
#include "game/Battle/Units/EnemiesContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using game::EnemyTag;
using game::Faction;

struct RegistryFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    std::unique_ptr<engine::Container> playerScope;
    std::unique_ptr<game::LazyPlayer> player;
    levels_test::RecordingPublisher<game::BossSpawnedEvent> bosses;
    std::unique_ptr<game::EnemiesContainer> registry;
    int added = 0;
    std::vector<int> counts;
    std::vector<int> removedStrength;
    game::Unit* playerUnit = nullptr;

    RegistryFixture() {
        game::PlayerCore& core = context.SpawnPlayer();
        playerUnit = &core;
        engine::ContainerBuilder builder;
        // The registry takes its player through LazyPlayer, which is given this container, so the
        // spawned core is registered under the interface.
        builder.RegisterInstance(static_cast<game::IPlayer&>(core)).As<game::IPlayer>();
        playerScope = builder.Build();
        player = std::make_unique<game::LazyPlayer>(*playerScope);
        Fresh();
    }
    // Members are destroyed in reverse order, so the counts and strengths declared after the
    // registry would go before it. Resetting it here ends it while everything its handlers write
    // to still exists.
    ~RegistryFixture() override { registry.reset(); }

    // Starts over with an empty registry. The events belong to the registry object, so the
    // handlers are added again each time and the records cleared with them.
    void Fresh() {
        registry = std::make_unique<game::EnemiesContainer>(*player, bosses);
        added = 0;
        counts.clear();
        removedStrength.clear();
        registry->OnEnemyAdded.Add([this] { ++added; });
        registry->OnEnemyCountChanged.Add([this](int n) { counts.push_back(n); });
        registry->OnEnemyRemoved.Add([this](int s) { removedStrength.push_back(s); });
    }

    // The unit is only spawned here; it is not filed until a test passes it to TryAddEnemy.
    game::Enemy& Spawn(std::string name, EnemyTag tag, Faction faction = Faction::Enemy, int strength = 1) {
        game::EnemyCharacteristics c;
        c.strength = strength;
        return context.SpawnEnemy(std::move(name), c, faction, tag);
    }
    // Runs the walk to its end and keeps the names in the order they were yielded.
    std::vector<std::string> Targets(Faction faction) {
        std::vector<std::string> names;
        for (game::Unit* unit : registry->EnumerateTargetsByOwnerFaction(faction))
            names.push_back(unit->GetObject().Name());
        return names;
    }
};

TEST_F(RegistryFixture, UnitsAreFiledByTagClassAndFaction) {
    struct Case {
        EnemyTag tag;
        Faction faction;
        int enemies, allies, chests, addedEvents;
    };
    // The tag is looked at before the faction for chests: a Chest2 of the allies is still filed as
    // a chest. A Neutral1 unit counts as an enemy. Elite and WorldBoss are filed as enemies too,
    // but raise no added event.
    const std::vector<Case> cases = {
        {EnemyTag::Regular, Faction::Enemy, 1, 0, 0, 1},
        {EnemyTag::Pet, Faction::Enemy, 1, 0, 0, 1},
        {EnemyTag::Elite, Faction::Enemy, 1, 0, 0, 0},
        {EnemyTag::WorldBoss, Faction::Enemy, 1, 0, 0, 0},
        {EnemyTag::Chest, Faction::Enemy, 0, 0, 1, 0},
        {EnemyTag::Barrel, Faction::Enemy, 0, 0, 1, 0},
        {EnemyTag::Untargetable, Faction::Enemy, 0, 0, 1, 0},
        {EnemyTag::Chest2, Faction::Allies, 0, 0, 1, 0},
        {EnemyTag::Regular, Faction::Allies, 0, 1, 0, 0},
        {EnemyTag::Regular, Faction::Neutral1, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // A new registry for each row keeps units of earlier rows out of the counts.
        Fresh();
        RegistryFixture& fresh = *this;
        fresh.registry->TryAddEnemy(fresh.Spawn("unit", c.tag, c.faction));
        SCOPED_TRACE(std::string(engine::EnumName(c.tag)) + "/" + std::string(engine::EnumName(c.faction)));
        EXPECT_EQ(fresh.registry->GetAvailableEnemies().size(), static_cast<std::size_t>(c.enemies));
        EXPECT_EQ(fresh.registry->GetAvailableAllies().size(), static_cast<std::size_t>(c.allies));
        EXPECT_EQ(fresh.registry->GetAvailableChests().size(), static_cast<std::size_t>(c.chests));
        EXPECT_EQ(fresh.added, c.addedEvents);
        // The count event comes once for a hostile unit and not at all for allies or chests.
        EXPECT_EQ(fresh.counts.size(), static_cast<std::size_t>(c.enemies));
    }
}

TEST_F(RegistryFixture, ADisabledUnitIsNotFiledButADisabledBossIsStillHookedToItsSpawn) {
    game::Enemy& regular = Spawn("regular", EnemyTag::Regular);
    game::Enemy& boss = Spawn("boss", EnemyTag::Boss);
    // Both are disabled before they are added, because the state at the time of the call is what
    // matters here.
    regular.SetEnabled(false);
    boss.SetEnabled(false);
    registry->TryAddEnemy(regular);
    registry->TryAddEnemy(boss);
    EXPECT_EQ(registry->EnemiesCount(), 0);
    EXPECT_FALSE(registry->IsAnyBossesAlive());

    // The spawn event alone files the boss and publishes the message, even though the unit was
    // never enabled again.
    boss.OnSpawn.Invoke(boss);
    EXPECT_TRUE(registry->IsAnyBossesAlive());
    ASSERT_EQ(bosses.messages.size(), 1u);
    EXPECT_EQ(bosses.messages[0].Boss, &boss);
}

TEST_F(RegistryFixture, ABossIsABossFromItsSpawnUntilItsDeathAndAddingItTwiceHooksTheSpawnOnce) {
    game::Enemy& boss = Spawn("boss", EnemyTag::Boss, Faction::Enemy, 7);
    registry->TryAddEnemy(boss);
    registry->TryAddEnemy(boss);
    EXPECT_FALSE(registry->IsAnyBossesAlive());
    boss.OnSpawn.Invoke(boss);
    EXPECT_EQ(registry->GetAvailableBosses().size(), 1u);
    // The strength is 7 and not 14, so the second add did not count the boss twice.
    EXPECT_EQ(registry->CurrentEnemiesStrength(), 7);

    boss.OnDead.Invoke(boss);
    EXPECT_FALSE(registry->IsAnyBossesAlive());
    EXPECT_EQ(registry->EnemiesCount(), 0);
    // The second add hooked the death twice: both run, the second on a unit no longer filed.
    EXPECT_EQ(removedStrength, (std::vector<int>{7, 7}));
}

TEST_F(RegistryFixture, TargetsAreWalkedFromTheLastFiledToTheFirst) {
    registry->TryAddEnemy(Spawn("e1", EnemyTag::Regular));
    registry->TryAddEnemy(Spawn("c1", EnemyTag::Chest));
    registry->TryAddEnemy(Spawn("e2", EnemyTag::Tank));
    registry->TryAddEnemy(Spawn("c2", EnemyTag::Barrel));
    registry->TryAddEnemy(Spawn("a1", EnemyTag::Regular, Faction::Allies));
    registry->TryAddEnemy(Spawn("a2", EnemyTag::Regular, Faction::Allies));

    // Enemies come before chests, and each group runs from newest to oldest. For a hostile owner
    // the player comes first, then the allies in the same backward order.
    EXPECT_EQ(Targets(Faction::Player), (std::vector<std::string>{"e2", "e1", "c2", "c1"}));
    EXPECT_EQ(Targets(Faction::Enemy), (std::vector<std::string>{"Player", "a2", "a1"}));
    // An allied owner has 2 enemies and 2 chests as targets, 4 in all; a neutral one has the
    // player and 2 allies, 3 in all.
    EXPECT_EQ(registry->GetTargetsCountByOwnerFaction(Faction::Allies), 4);
    EXPECT_EQ(registry->GetTargetsCountByOwnerFaction(Faction::Neutral2), 3);
}

TEST_F(RegistryFixture, UnitsDyingDuringTheWalkEndItOnceItsIndexLeavesTheList) {
    game::Enemy& e1 = Spawn("e1", EnemyTag::Regular);
    game::Enemy& e2 = Spawn("e2", EnemyTag::Regular);
    game::Enemy& e3 = Spawn("e3", EnemyTag::Regular);
    for (game::Enemy* e : {&e1, &e2, &e3}) registry->TryAddEnemy(*e);
    std::vector<std::string> seen;
    for (game::Unit* unit : registry->EnumerateTargetsByOwnerFaction(Faction::Player)) {
        seen.push_back(unit->GetObject().Name());
        // The walk stands at index 2 when e3 and e2 go. Only e1 is left, at index 0, and it is not
        // visited although it is alive.
        if (unit == &e3) {
            e3.OnDead.Invoke(e3);
            e2.OnDead.Invoke(e2);
        }
    }
    // The next index (1) is no longer below the count (1): the walk ends rather than read past the list.
    EXPECT_EQ(seen, (std::vector<std::string>{"e3"}));
}

// The walk with a test of place: the test sees every filed unit in walk order, dead ones included, and
// only the units it accepts have their life read; the player of the other factions needs only to be
// accepted.
TEST_F(RegistryFixture, AnAcceptingWalkAsksEachUnitInWalkOrderAndYieldsTheAcceptedLivingOnes) {
    game::Enemy& e1 = Spawn("e1", EnemyTag::Regular);
    game::Enemy& e2 = Spawn("e2", EnemyTag::Regular);
    game::Enemy& e3 = Spawn("e3", EnemyTag::Regular);
    game::Enemy& c1 = Spawn("c1", EnemyTag::Chest);
    game::Enemy& a1 = Spawn("a1", EnemyTag::Regular, Faction::Allies);
    game::Enemy& a2 = Spawn("a2", EnemyTag::Regular, Faction::Allies);
    for (game::Enemy* e : {&e1, &e2, &e3, &c1, &a1, &a2}) registry->TryAddEnemy(*e);
    e2.Health()->SetValue(0);  // dead, still filed
    a2.Health()->SetValue(0);
    struct Case {
        Faction owner;
        std::vector<std::string> refused;
        bool playerDead;
        std::vector<std::string> asked, yielded;
    };
    // In the rows for the player's side e2 is asked about but not yielded, as it is dead; a2 is
    // treated the same way for hostile owners. The fourth row shows the exception: the player is
    // yielded with a health of 0.
    const std::vector<Case> cases = {
        {Faction::Player, {}, false, {"e3", "e2", "e1", "c1"}, {"e3", "e1", "c1"}},
        {Faction::Player, {"e3", "c1"}, false, {"e3", "e2", "e1", "c1"}, {"e1"}},
        {Faction::Enemy, {}, false, {"Player", "a2", "a1"}, {"Player", "a1"}},
        {Faction::Enemy, {}, true, {"Player", "a2", "a1"}, {"Player", "a1"}},
        {Faction::Enemy, {"Player"}, false, {"Player", "a2", "a1"}, {"a1"}},
    };
    ASSERT_NE(playerUnit->Health(), nullptr);
    for (const Case& c : cases) {
        // Health is set anew for each row, so a row with a dead player does not affect the next.
        playerUnit->Health()->SetValue(c.playerDead ? 0.0f : 100.0f);
        std::vector<std::string> asked, yielded;
        auto accepts = [&](game::Unit& unit) {
            asked.push_back(unit.GetObject().Name());
            // A unit is accepted unless its name is among the refused; the name is recorded first,
            // so refused units show up in asked as well.
            return std::find(c.refused.begin(), c.refused.end(), unit.GetObject().Name()) == c.refused.end();
        };
        for (game::Unit* unit : registry->EnumerateTargetsByOwnerFaction(c.owner, accepts))
            yielded.push_back(unit->GetObject().Name());
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(yielded, c.yielded);
    }
}

TEST_F(RegistryFixture, UnitsDyingAsTheyAreYieldedLeaveTheRestOfAnAcceptingWalkWhole) {
    game::Enemy& e1 = Spawn("e1", EnemyTag::Regular);
    game::Enemy& e2 = Spawn("e2", EnemyTag::Regular);
    game::Enemy& e3 = Spawn("e3", EnemyTag::Regular);
    game::Enemy& e4 = Spawn("e4", EnemyTag::Regular);
    for (game::Enemy* e : {&e1, &e2, &e3, &e4}) registry->TryAddEnemy(*e);
    std::vector<std::string> asked, yielded;
    auto accepts = [&](game::Unit& unit) {
        asked.push_back(unit.GetObject().Name());
        return true;
    };
    // Each dying unit is the last in the list when it goes: e4 at index 3, then e3 at index 2. The
    // ones still to come, e2 and e1, keep indexes 1 and 0, so none is skipped or seen twice.
    for (game::Unit* unit : registry->EnumerateTargetsByOwnerFaction(Faction::Player, accepts)) {
        yielded.push_back(unit->GetObject().Name());
        // The hit kills it: it leaves the registry in the middle of the walk.
        if (unit == &e4 || unit == &e3)
            static_cast<game::Enemy*>(unit)->OnDead.Invoke(*static_cast<game::Enemy*>(unit));
    }
    const std::vector<std::string> all = {"e4", "e3", "e2", "e1"};
    EXPECT_EQ(asked, all);
    EXPECT_EQ(yielded, all);
    // Four were filed and two died.
    EXPECT_EQ(registry->EnemiesCount(), 2);
}

TEST_F(RegistryFixture, NeutralOwnersWithoutAlliesTargetOnlyThePlayer) {
    // With nothing filed the count is still 1, because the player is counted apart from the lists.
    EXPECT_EQ(registry->GetTargetsCountByOwnerFaction(Faction::Neutral1), 1);
}

TEST_F(RegistryFixture, AnUndeclaredFactionIsRefusedByCountAtOnceAndByTheWalkWhenFirstAdvanced) {
    const auto bad = static_cast<Faction>(9);
    EXPECT_THROW(registry->GetTargetsCountByOwnerFaction(bad), engine::ArgumentOutOfRangeException);
    // Building the range does not check the faction; the error appears when begin takes the first
    // step, so a caller must expect it from the loop, not from the call.
    auto range = registry->EnumerateTargetsByOwnerFaction(bad);
    EXPECT_THROW((void)range.begin(), engine::ArgumentOutOfRangeException);
}

TEST_F(RegistryFixture, ExistFindsAFiledChestOrHostileUnitByName) {
    registry->TryAddEnemy(Spawn("Chest_A", EnemyTag::Chest));
    registry->TryAddEnemy(Spawn("Orc", EnemyTag::Regular));
    registry->TryAddEnemy(Spawn("Friend", EnemyTag::Regular, Faction::Allies));
    EXPECT_TRUE(registry->Exist("Chest_A"));
    EXPECT_TRUE(registry->Exist("Orc"));
    // Allies are not searched: the unit is filed, yet its name is not found.
    EXPECT_FALSE(registry->Exist("Friend"));
}

}  // namespace
