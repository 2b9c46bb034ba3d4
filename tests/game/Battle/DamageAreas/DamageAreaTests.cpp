/*
 * Builds damage hubs with their areas, files enemies in a shared EnemiesContainer and runs frames
 * to check whom a hub hits, how hard and how often. A hub counts time each frame, and on a tick it
 * walks the unit lists it may hurt, asks its areas who is inside and reports hits through
 * OnDealDamage. The first tests ask areas directly; later ones cover plain hubs, hubs with
 * overridden values and weapon hubs with criticals and hit checks. Objects are configured and
 * injected while inactive, and switched on last.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/DamageAreas/DamageAreaHub.h"
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaHub.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaWithHitCheck.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;
using namespace units_test;

namespace {

// Passed to a component's Visit, which calls it with each field's name and a reference to the
// field. It writes the value on a matching name and records that in `found`, so a misspelt or
// renamed field does not go unnoticed.
template <class V>
struct FieldSetter {
    std::string_view name;
    V value;
    bool found = false;
    template <class F>
    void operator()(std::string_view field, F& target) {
        // Visit offers fields of all types, so the assignment must not even be compiled for a
        // field that cannot take a V. A match by name with an unsuitable type therefore also
        // leaves `found` false.
        if constexpr (std::is_assignable_v<F&, V>) {
            if (field == name) {
                target = value;
                found = true;
            }
        }
    }
};

// Sets one configured field by its serialised name, as a template would.
template <class C, class V>
void SetField(C& component, std::string_view name, V value) {
    FieldSetter<V> setter{name, value};
    component.Visit(setter);
    // ASSERT_TRUE returns from this helper alone; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(setter.found) << name;
}

struct DamageAreaTests : testing::Test {
    DamageAreaTests()
        : context([](engine::ContainerBuilder& builder) {
              // Both are singletons, so the container that Units() resolves and fills is the same
              // one that the hubs get when they are injected.
              builder.Register<EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
          }) {}

    // A hub of type H at the origin with one sphere area of `radius` (or a ring when `ring`).
    template <class H>
    H& MakeHub(float radius, bool ring = false, const std::function<void(H&)>& configure = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("Hub");
        // Inactive while it is put together, so the hub and its area start only once their fields
        // and injected parts are in place.
        object.SetActive(false);
        H& hub = object.AddComponent<H>();
        // Runs before the hub's own area exists and before injection, so it can set the fields
        // read at start-up and add further areas on child objects.
        if (configure) configure(hub);
        DamageArea& area = AddArea(object, radius, ring);
        (void)area;
        context.Root().Inject(hub);
        object.SetActive(true);
        return hub;
    }
    DamageArea& AddArea(engine::SceneObject& object, float radius, bool ring) {
        // A sphere area takes its shape from a collider on the same object, so the collider is
        // added first. A ring has no collider and is described by the area's own fields.
        if (!ring) object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        DamageArea& area = object.AddComponent<DamageArea>();
        if (ring) {
            SetField(area, "_isRingMode", true);
            SetField(area, "_radius", radius);
        }
        context.Root().Inject(area);
        return area;
    }
    // Places the enemy on the x axis and files it in the container. Filing is what lets a hub find
    // it, and the order of the calls sets the order of the list.
    Enemy& Spawn(const std::string& name, float x, int maxHealth = 100) {
        EnemyCharacteristics characteristics;
        characteristics.maxHealth = maxHealth;
        Enemy& enemy = context.SpawnEnemy(name, characteristics);
        enemy.GetTransform().SetPosition({x, 0, 0});
        Units().TryAddEnemy(enemy);
        return enemy;
    }

    EnemiesContainer& Units() { return context.Root().Resolve<EnemiesContainer>(); }
    UnitsTestContext context;
};

}  // namespace

TEST_F(DamageAreaTests, ARingHoldsBothItsEdgesAndScalesWithTheGivenSize) {
    auto& hub = MakeHub<DamageAreaHub>(1, true);
    DamageArea& ring = *hub.GetComponent<DamageArea>();
    EXPECT_EQ(ring.ThisMode(), DamageArea::Mode::SphereRing);
    // The band is 0.5 wide: an outer radius of 1 gives an inner one of 0.5. Setting the size to 3
    // below keeps that width and moves the inner edge to 2.5.
    EXPECT_EQ(ring.InnerRadius(), 0.5f);
    struct Case {
        float distance;
        float scale;
        bool inside;
    };
    // A scale multiplies both edges, unlike SetSize: at scale 2 the ring runs from 0.5 * 2 = 1 to
    // 1 * 2 = 2. Points just outside each edge fail, and points on an edge count as inside.
    for (const Case& c :
         {Case{0.49f, 1, false}, Case{0.5f, 1, true}, Case{1.0f, 1, true}, Case{1.01f, 1, false},
          Case{0.99f, 2, false}, Case{1.0f, 2, true}, Case{2.0f, 2, true}, Case{2.01f, 2, false}}) {
        EXPECT_EQ(ring.IsInArea({0, c.distance, 0}, c.scale), c.inside)
            << c.distance << " at scale " << c.scale;
    }
    ring.SetSize(3);
    EXPECT_EQ(ring.GetSize(), 3);
    EXPECT_EQ(ring.InnerRadius(), 2.5f);
}

TEST_F(DamageAreaTests, ASphereAreaCountsTheCornersOfItsBoxAndABoxHasNoSizeToSet) {
    auto& hub = MakeHub<DamageAreaHub>(1);
    DamageArea& sphere = *hub.GetComponent<DamageArea>();
    EXPECT_EQ(sphere.ThisMode(), DamageArea::Mode::Sphere);
    // This point is about 1.65 from the centre, well beyond the radius of 1, yet each coordinate
    // is below 1: the test is against the box around the sphere.
    EXPECT_TRUE(sphere.IsInArea({0.95f, 0.95f, 0.95f}, 1));
    // The scale has no effect on a sphere area: even at 5, a point at 1.05 stays outside. Only
    // SetSize widens it, as the next step shows.
    EXPECT_FALSE(sphere.IsInArea({1.05f, 0, 0}, 5));
    sphere.SetSize(2);
    EXPECT_TRUE(sphere.IsInArea({1.9f, 0, 0}, 1));

    engine::SceneObject& boxObject = engine::SceneObject::Create("Box");
    boxObject.SetActive(false);
    boxObject.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    DamageArea& box = boxObject.AddComponent<DamageArea>();
    context.Root().Inject(box);
    boxObject.SetActive(true);
    EXPECT_EQ(box.ThisMode(), DamageArea::Mode::Box);
    // Nothing here sets the layer, so the area itself moves its object to the DamageArea layer
    // when it is set up.
    EXPECT_EQ(boxObject.Layer(), context.World().Engine().Physics().Layers().Layer("DamageArea"));
    EXPECT_TRUE(box.IsInArea({1, 1, -1}, 1));
    // A box reports -1 for its size and throws when one is set, so code that resizes areas must
    // know their mode.
    EXPECT_EQ(box.GetSize(), -1);
    EXPECT_THROW(box.SetSize(1), engine::ArgumentOutOfRangeException);
}

TEST_F(DamageAreaTests, AHubTicksWhenItsTimerPassesThePeriodAndDropsTheSurplus) {
    auto& hub = MakeHub<DamageAreaHub>(1, false, [](DamageAreaHub& h) {
        SetField(h, "_attacksPerSecond", 4.0f);
        SetField(h, "_damage", 1);
        SetField(h, "_canDamageEnemy", true);
    });
    Spawn("Target", 0.5f);
    std::vector<int> tickFrames;
    int frame = 0;
    // The handler captures `frame` by reference and so records the frame in which each tick falls.
    hub.OnDealDamage.Add([&](Unit&, float) { tickFrames.push_back(frame); });
    for (frame = 1; frame <= 120; ++frame) context.World().Frames(1);
    ASSERT_GE(tickFrames.size(), 2u);
    // The surplus past each period is dropped, so every gap is the same and the rate falls below 4 a second.
    const int gap = tickFrames[1] - tickFrames[0];
    for (std::size_t i = 1; i < tickFrames.size(); ++i) EXPECT_EQ(tickFrames[i] - tickFrames[i - 1], gap);
    // A period of 1/4 s is 15 frames, and the timer must pass it. With a gap of 16, ticks fall on
    // frames 16, 32 and so on to 112: 7 in 120 frames, where an exact rate would give 8.
    EXPECT_GE(gap, 15);
    EXPECT_LT(tickFrames.size(), 8u);
}

TEST_F(DamageAreaTests, TheListIsWalkedLastToFirstEachAreaHitsAgainAndANegativeDamageHeals) {
    auto& hub = MakeHub<DamageAreaHub>(1, false, [this](DamageAreaHub& h) {
        // A period of 0.001 s is far shorter than a frame, so the hub ticks in every frame, and
        // only once, because the surplus is dropped. Other tests use the same rate to get one tick
        // per frame.
        SetField(h, "_attacksPerSecond", 1000.0f);
        SetField(h, "_damage", 10);
        SetField(h, "_canDamageEnemy", true);
        // A second zone on a child: a unit in both is hit twice a tick.
        AddArea(engine::SceneObject::Create("Zone2", &h.GetTransform()), 1, false);
    });
    Enemy& first = Spawn("First", 0.2f);
    Enemy& second = Spawn("Second", -0.2f);
    Enemy& outside = Spawn("Outside", 5);
    std::vector<std::string> dealt;
    hub.OnDealDamage.Add([&](Unit& unit, float damage) {
        dealt.push_back(unit.Name() + " " + std::to_string(static_cast<int>(damage)));
    });
    context.World().Frames(1);
    // Second was filed last and comes first. Both areas hit a unit before the walk moves on, so
    // First loses 2 * 10 and ends at 80.
    EXPECT_EQ(dealt, (std::vector<std::string>{"Second 10", "Second 10", "First 10", "First 10"}));
    EXPECT_EQ(first.Health()->Value(), 80);
    EXPECT_EQ(outside.Health()->Value(), 100);

    // The hub reads its damage anew at each tick, so the change works at once. Two hits of -5
    // raise the 80 to 90.
    SetField(hub, "_damage", -5);
    dealt.clear();
    context.World().Frames(1);
    EXPECT_EQ(dealt, (std::vector<std::string>{"Second -5", "Second -5", "First -5", "First -5"}));
    EXPECT_EQ(second.Health()->Value(), 90);
}

TEST_F(DamageAreaTests, AHubHurtsOnlyTheListsOfItsFactionsAndNothingWithoutUnitLists) {
    auto& hub = MakeHub<DamageAreaHub>(1, false, [](DamageAreaHub& h) {
        SetField(h, "_attacksPerSecond", 1000.0f);
        SetField(h, "_damage", 10);
        // The faction selects a whole unit list, not single units. Neutral2 opens the list that
        // holds the barrel, although the barrel itself is Neutral1, while the ordinary enemy sits
        // in another list and stays unhurt.
        SetField(h, "_canDamageFactions", std::vector<Faction>{Faction::Neutral2});
    });
    Enemy& enemy = Spawn("Enemy", 0);
    EnemyCharacteristics barrelConfig;
    Enemy& barrel = context.SpawnEnemy("Barrel", barrelConfig, Faction::Neutral1, EnemyTag::Barrel);
    Units().TryAddEnemy(barrel);
    context.World().Frames(1);
    EXPECT_EQ(enemy.Health()->Value(), 100);
    EXPECT_EQ(barrel.Health()->Value(), 90);

    // A hub without unit lists finds nobody to hit, but its frames must still run without failing.
    hub.Inject(nullptr, nullptr);
    context.World().Frames(1);
    EXPECT_EQ(barrel.Health()->Value(), 90);
}

TEST_F(DamageAreaTests, AnOverriddenHubScalesItsAreasAndLeavesWhenItsLifetimeEnds) {
    auto& hub = MakeHub<OverridableDamageAreaHub>(1, true, [](OverridableDamageAreaHub& h) {
        SetField(h, "_canDamageEnemy", true);
        // With pooling off the hub is destroyed when its lifetime ends, and that is what empties
        // the `kept` reference.
        SetField(h, "usePool", false);
    });
    // Damage 7.9, size 2 and a lifetime of 0.5 s. With one tick a second the hub is gone before
    // its first tick, so even the enemy within the ring keeps its 100. `hub` must not be used once
    // the frames have run.
    hub.OverrideValuesWithLifetime(7.9f, 2, 0.5f);
    const engine::Ref<OverridableDamageAreaHub> kept(&hub);
    Enemy& ringEdge = Spawn("RingEdge", 1.5f);
    Enemy& centre = Spawn("Centre", 0.2f);
    context.World().Seconds(1.2);
    // One tick a second of the truncated damage; the ring spans 1 to 2 at size 2.
    EXPECT_EQ(ringEdge.Health()->Value(), 100);
    EXPECT_EQ(centre.Health()->Value(), 100);
    EXPECT_FALSE(kept);

    auto& interval = MakeHub<OverridableDamageAreaHub>(
        1, true, [](OverridableDamageAreaHub& h) { SetField(h, "_canDamageEnemy", true); });
    interval.OverrideValuesWithAttackInterval(7.9f, 2, 0.1f);
    context.World().Seconds(0.55);
    // 0.55 s is 33 frames; a tick comes once the timer passes 0.1 s, every 7 frames.
    EXPECT_EQ(ringEdge.Health()->Value(), 100 - 7 * 4);
    EXPECT_EQ(centre.Health()->Value(), 100);
}

namespace {

struct WeaponHubTests : DamageAreaTests {
    WeaponHubTests() {
        weapon.damage = 10;
        weapon._critHitChance = 30;
        weapon._critHitMultiplyer = 2;
        // The owner is not filed: its own hubs never reach it.
        owner = &context.SpawnEnemy("Owner");
    }
    // Hubs are initialised with a pointer to this, so it must outlive them. Tests change it before
    // initialising the hub that is to use the new values.
    BaseWeaponCharacteristics weapon;
    Enemy* owner = nullptr;
};

}  // namespace

// Misses keep what they added, so a long run of misses ends in a sure critical.
TEST_F(WeaponHubTests, TheCriticalChanceAccumulatesOverMissesAndDropsByAHundredOnACritical) {
    auto& hub = MakeHub<WeaponDamageAreaHub>(1);
    hub.Initialize(&weapon, EquipType::MainWeapon, owner);
    int crits = 0;
    for (int hit = 1; hit <= 40; ++hit) {
        // The weapon's chance is added before the roll, so this is the value that the coming hit
        // is judged by.
        const float accumulated = hub.CriticalHitChance() + 30;
        bool crit = false;
        const float damage = hub.GetDamage(crit);
        crits += crit ? 1 : 0;
        EXPECT_EQ(damage, crit ? 20 : 10);
        // Each hit adds 30 and each critical takes 100, with no floor at zero. Three misses lead
        // to 90, so the fourth hit stands at 120, must be critical and leaves 20.
        EXPECT_FLOAT_EQ(hub.CriticalHitChance(), 30.0f * hit - 100.0f * crits);
        // The roll divided by 10 in whole numbers is at most 99: past that a critical is sure.
        if (accumulated > 99) {
            EXPECT_TRUE(crit) << "hit " << hit;
        }
        // A critical on the very first hit leaves 30 - 100 = -70. The next two hits then stand at
        // -40 and -10 and cannot be critical.
        if (accumulated <= 0) {
            EXPECT_FALSE(crit) << "hit " << hit;
        }
    }
    // 40 hits add 1200, and after any hit the remainder is at most 99, so at least 12 criticals
    // must have come; the bound of 10 holds whatever the rolls.
    EXPECT_GE(crits, 10);
    weapon._critHitChance = 0;
    auto& sure = MakeHub<WeaponDamageAreaHub>(1);
    sure.Initialize(&weapon, EquipType::SecondWeapon, owner);
    // Starts as true to prove that GetDamage writes the flag on an ordinary hit too and does not
    // leave the caller's value.
    bool crit = true;
    EXPECT_EQ(sure.GetDamage(crit), 10);
    EXPECT_FALSE(crit);
    EXPECT_EQ(sure.CriticalHitChance(), 0);
}

TEST_F(WeaponHubTests, AHitCheckHubHitsOncePerEntryOrOncePerDelay) {
    // No criticals, so each hit takes exactly 10 and the health tells how many there were.
    weapon._critHitChance = 0;
    auto& byArea = MakeHub<WeaponDamageAreaWithHitCheck>(1, false, [](WeaponDamageAreaWithHitCheck& h) {
        SetField(h, "_attacksPerSecond", 1000.0f);
        SetField(h, "_canDamageEnemy", true);
        SetField(h, "_checkType", WeaponDamageAreaWithHitCheck::CheckType::ByAreaCollision);
    });
    byArea.Initialize(&weapon, EquipType::MainWeapon, owner);
    Enemy& walker = Spawn("Walker", 0.5f, 1000);
    // The hub ticks in every frame of this second, but the walker never leaves, so it is hit once:
    // 1000 - 10 = 990.
    context.World().Seconds(1);
    EXPECT_EQ(walker.Health()->Value(), 990);
    walker.GetTransform().SetPosition({5, 0, 0});
    // The hub must see the walker outside for its earlier entry to be forgotten; moving it out and
    // back without a frame between would count as one stay.
    context.World().Frames(2);
    walker.GetTransform().SetPosition({0.5f, 0, 0});
    context.World().Frames(2);
    EXPECT_EQ(walker.Health()->Value(), 980);

    // Removed so that only the second hub can hurt the walker, which still stands inside.
    engine::Destroy(byArea.GetObject());
    // Leaves the check type at its default, which goes by time: a unit that stays inside is hit
    // again after 0.25 s.
    auto& byTime = MakeHub<WeaponDamageAreaWithHitCheck>(1, false, [](WeaponDamageAreaWithHitCheck& h) {
        SetField(h, "_attacksPerSecond", 1000.0f);
        SetField(h, "_canDamageEnemy", true);
    });
    byTime.Initialize(&weapon, EquipType::MainWeapon, owner);
    std::vector<double> hits;
    byTime.OnDealDamage.Add([&](Unit&, float) { hits.push_back(engine::Time::TimeSinceStart()); });
    context.World().Seconds(1.01);
    ASSERT_GE(hits.size(), 4u);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // The lower bound allows for rounding only. The upper one allows two frames, because a hit
        // can fall only on a frame and the delay may end between two.
        EXPECT_GE(hits[i] - hits[i - 1], 0.25 - 1e-6);
        EXPECT_LT(hits[i] - hits[i - 1], 0.25 + 2.0 / 60);
    }
    byTime.HardOverrideParameters(3, 2);
    // The walker was hit less than a delay ago and would still be spared. Forgetting the earlier
    // hits lets the next frame strike at once, with the overriding damage of 3 in place of the
    // weapon's 10.
    byTime.ForceClearDamagedUnits();
    const float before = walker.Health()->Value();
    context.World().Frames(1);
    EXPECT_EQ(walker.Health()->Value(), before - 3);
    EXPECT_EQ(byTime.GetComponent<DamageArea>()->GetSize(), 2);
}
