/*
 * Checks the boosters that add something to a weapon's hit: volleys of projectiles, rings of
 * grenades, rolled effects, explosions, damaging areas and piercing. A sandbox supplies the
 * shooter, targets, projectile pool and scene, and the tests either call a booster directly or let
 * a hit on a unit set it off. Results are read back from the active objects in the scene, the
 * effects a target holds or the health it lost. Pooled objects carry over from one step to the
 * next, so tests that spawn repeatedly return their projectiles before counting again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/BallisticProjectileWithChanceBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ExplosionOnHitBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponMarkerBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/WeaponProjectileBoosters.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/ExplosionOnHitBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponMarkerBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"
#include "game/Utils/DestroyAfterScript.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using namespace units_test;

namespace {

// A bullet of a chosen generation.
struct FakeBullet final : IWeaponBullet {
    explicit FakeBullet(std::uint32_t value) : generation(value) {}
    std::uint32_t Generation() const override { return generation; }
    std::uint32_t generation;
};

struct ProjectileBoosterTests : testing::Test {
    // Runs after the sandbox member is built. The fixed seed makes the global random draws the
    // same in each run, which matters for chance rolls and random start directions.
    ProjectileBoosterTests() {
        RegisterFakeTypes();
        engine::Random::InitState(7);
    }

    // Also registers the "Bullet" template, so a test has to call this before it asks the pool for
    // a "Bullet". The returned reference is to the stored definition, and tests edit it freely
    // afterwards.
    RangeWeaponCharacteristic& Gun(int damage = 10) {
        auto& gun = field.Context().Definitions().Add<RangeWeaponCharacteristic>("Gun");
        gun._weaponType = WeaponType::NailGun;
        gun.damage = damage;
        gun.attackSpeed = 0;
        gun._attackDistance = 12;
        gun._damageDistance = -1;
        gun._projectileCount = 1;
        gun._projectileSpeed = 2;
        gun._projectileTemplate = "Bullet";
        field.ProjectileTemplate("Bullet");
        return gun;
    }
    // The active projectiles named `name` at the top of the scene, in scene order.
    std::vector<Projectile*> Flying(const std::string& name) {
        // Looks at root objects alone and skips inactive ones, so a projectile returned to the
        // pool drops out of the result.
        std::vector<Projectile*> found;
        for (engine::SceneObject* object :
             field.Context().World().Engine().Scenes().ActiveScene().GetRootObjects()) {
            if (object->Name() != name || !object->ActiveSelf()) continue;
            if (auto* projectile = object->GetComponent<Projectile>()) found.push_back(projectile);
        }
        return found;
    }
    // Degrees about up from world forward, in [0, 360).
    static float Heading(const engine::Vector3& v) {
        // With x as the first argument, +z reads 0 and +x reads 90. The range of atan2 is -180 to
        // 180, so -x comes out as -90 and is shifted to 270.
        float angle = std::atan2(v.x, v.z) * engine::kRadToDeg;
        if (angle < 0) angle += 360;
        return angle;
    }
    static std::vector<float> SortedHeadings(const std::vector<Projectile*>& shots) {
        // Sorting discards the scene order: the tests check which directions are covered, not
        // which projectile took which.
        std::vector<float> headings;
        for (Projectile* p : shots) headings.push_back(Heading(p->GetTransform().Forward()));
        std::sort(headings.begin(), headings.end());
        return headings;
    }

    // The context is a reference into the sandbox, so the sandbox has to be declared first.
    // Derived fixtures rely on both when they initialise their own members.
    WeaponsSandbox field;
    UnitsTestContext& context = field.Context();
};

}  // namespace

TEST_F(ProjectileBoosterTests, ABulletTriggersOnlyWithinTheGenerationLimitAndTheEquipmentFilter) {
    auto& data = context.Definitions().Add<WeaponProjectileOnHitBoosterData>("Volley");
    RangeWeaponCharacteristic& gun = Gun();
    WeaponProjectileOnHitBooster booster(data, context.Locks(), &context.Root(), EquipType::MainWeapon);
    const FakeBullet own(0);
    const FakeBullet spawned(1);
    // Under the default limit a bullet of generation 0 triggers the booster and one of generation
    // 1 does not, which keeps a volley from setting off further volleys.
    EXPECT_TRUE(booster.CanBeTriggered(&gun, EquipType::MainWeapon, own));
    EXPECT_FALSE(booster.CanBeTriggered(&gun, EquipType::MainWeapon, spawned));
    // The limit stays off from here on, so that the equipment filter alone decides the remaining
    // cases.
    data._maxBulletGeneration.enabled = false;
    EXPECT_TRUE(booster.CanBeTriggered(&gun, EquipType::MainWeapon, FakeBullet(9)));
    // The booster sits in the main weapon slot. With this flag the same gun is refused when it
    // fires from the second slot.
    data._equipmentBoosterEffect.OnlyApplyToSource = true;
    EXPECT_FALSE(booster.CanBeTriggered(&gun, EquipType::SecondWeapon, own));
    data._equipmentBoosterEffect.OnlyApplyToSource = false;
    // Now the weapon's type decides instead of its slot: the nail gun is refused while the list
    // names Minigun and accepted once it names NailGun, both times from the second slot.
    data._equipmentBoosterEffect.ApplyToWeapons = WeaponSelectionType::Some;
    data._equipmentBoosterEffect.WeaponTypes = {WeaponType::Minigun};
    EXPECT_FALSE(booster.CanBeTriggered(&gun, EquipType::SecondWeapon, own));
    data._equipmentBoosterEffect.WeaponTypes = {WeaponType::NailGun};
    EXPECT_TRUE(booster.CanBeTriggered(&gun, EquipType::SecondWeapon, own));
}

TEST_F(ProjectileBoosterTests, EveryNthHitActivatesAndAProjectileIsLimitedOnlyAfterItsFirstActivation) {
    auto& data = context.Definitions().Add<WeaponProjectileOnHitBoosterData>("Volley");
    data._activateOnEveryNHit = 3;
    RangeWeaponCharacteristic& gun = Gun();
    field.Shooter(gun);
    Unit& owner = field.ShooterUnit();
    Projectile& bullet = field.Pool().Get<Projectile>("Bullet", nullptr, nullptr, false);
    ProjectileActivationTracker tracker(data);
    std::vector<bool> fired;
    // With N = 3, hits 3, 6 and 9 activate. Hit 0 must not, although 0 is a multiple of 3 as well.
    for (std::uint32_t hit = 0; hit <= 9; ++hit)
        fired.push_back(tracker.CanActivate(&bullet, owner, gun, true, EquipType::MainWeapon, hit));
    EXPECT_EQ(fired, (std::vector<bool>{false, false, false, true, false, false, true, false, false, true}));

    // A limit of 2 allows two of the five tries. A limit of 0 still allows one, because a
    // projectile is tracked only after it has activated: the first try finds nothing recorded,
    // TryTrack then records it, and the later tries are refused.
    for (const auto& [limit, allowed] : {std::pair{2, 2}, std::pair{0, 1}}) {
        data._activationLimit = Optional<std::int32_t>(limit, true);
        ProjectileActivationTracker limited(data);
        int activations = 0;
        for (int i = 0; i < 5; ++i) {
            // The hit number is 3 on each try, which always passes the every-third-hit rule, so a
            // refusal here can come only from the limit.
            if (!limited.CanActivate(&bullet, owner, gun, true, EquipType::MainWeapon, 3)) continue;
            ++activations;
            limited.TryTrack(bullet);
        }
        EXPECT_EQ(activations, allowed) << limit;
        // Back in the pool, the projectile is forgotten.
        bullet.ReturnToPool();
        EXPECT_EQ(limited.TrackedCount(), 0u) << limit;
    }

    // A projectile destroyed with its chapter scene while tracked: letting go of it later touches
    // nothing of it (the sanitizer build would catch it).
    data._activationLimit = Optional<std::int32_t>(1, true);
    ProjectileActivationTracker runLong(data);
    Projectile& gone = field.Pool().Get<Projectile>("Bullet", nullptr, nullptr, false);
    // The projectile must really be tracked before it is destroyed, or letting go of it below
    // would prove nothing.
    ASSERT_TRUE(runLong.TryTrack(gone));
    engine::DestroyImmediate(gone.GetObject());
    runLong.Unsubscribe();
    EXPECT_EQ(runLong.TrackedCount(), 0u);
}

TEST_F(ProjectileBoosterTests, AHitCountProcessedToZeroNeverActivates) {
    auto& data = context.Definitions().Add<WeaponProjectileOnHitBoosterData>("Volley");
    data._activateOnEveryNHit = 2;
    RangeWeaponCharacteristic& gun = Gun();
    field.Shooter(gun);
    Unit& owner = field.ShooterUnit();
    // Replaces the count of hits needed, as seen through the owner's parameters, while the
    // definition itself keeps its 2.
    auto& zero = context.Definitions().Add<OverrideParameterBoosterData>("NoHits");
    zero.parameterType = ParamType::ProjectileHitCountToActivate;
    zero.Parameter = std::make_unique<FloatParameter>();
    // Shows that hit 4 fires at the definition's own count of 2, so the refusals further down come
    // from the owner's override. A null projectile is accepted here.
    ProjectileActivationTracker plain(data);
    EXPECT_TRUE(plain.CanActivate(nullptr, owner, gun, true, EquipType::MainWeapon, 4));
    owner.AddEffect(&zero, 1, EquipType::None);
    ProjectileActivationTracker tracker(data);
    // Hits 2 and 4 would fire at the unmodified count and 5 would not; with the count at zero none
    // of them may.
    for (std::uint32_t hit : {2u, 4u, 5u})
        EXPECT_FALSE(tracker.CanActivate(nullptr, owner, gun, true, EquipType::MainWeapon, hit)) << hit;
}

// Three projectiles, an accuracy angle of 30: -30, 0 and +30 degrees about the spawn direction; at 180 the
// fan is a full circle, three directions 120 degrees apart from a random start.
TEST_F(ProjectileBoosterTests, AnOnHitVolleyFansOutAroundTheSpawnDirectionOrCirclesAtAHalfWidthOf180) {
    RangeWeaponCharacteristic& gun = Gun();
    Weapon& weapon = field.Shooter(gun);
    Enemy& target = field.Target("Target", 0, 4, 1000);
    weapon.SetTarget(&target);
    weapon.Attack().Forget();
    field.Run(1.5);
    ASSERT_EQ(weapon.TotalHitCount(), 1u);
    field.ProjectileTemplate("Spawned");
    Projectile& prototype = field.Pool().Get<Projectile>("Bullet", nullptr, nullptr, false);
    const RangeWeaponParameters shot =
        gun.GetRangeParameters(field.ShooterUnit().Parameters(), EquipType::MainWeapon);
    // Answers false to each query and leaves the unit argument untouched, so this check never
    // reports a struck unit.
    Projectile::CheckFunc check = [](engine::Transform&, float, std::int32_t, bool, Unit*&,
                                     const engine::Vector3&,
                                     const BaseWeaponCharacteristics*) { return false; };

    // The first case expects the fan around a heading of 90: 90 - 30 = 60, 90 and 90 + 30 = 120.
    // An empty list marks the full circle, whose random start leaves no fixed headings to compare.
    for (const auto& [accuracy, expected] :
         {std::pair{30.0f, std::vector<float>{60, 90, 120}}, std::pair{180.0f, std::vector<float>{}}}) {
        // Each case gets a definition and an id of its own, since the accuracy is part of the
        // name: "Volley30.000000" and "Volley180.000000".
        auto& data =
            context.Definitions().Add<WeaponProjectileOnHitBoosterData>("Volley" + std::to_string(accuracy));
        data.Projectile = "Spawned";
        data.ProjectileCount = 3;
        data.AccuracyAngle = accuracy;
        data.DamageModificator = Optional<float>(0.5f);
        WeaponProjectileOnHitBooster booster(data, context.Locks(), &context.Root(), EquipType::MainWeapon);
        // Heading along +x (90 degrees).
        booster.TrySpawn(field.ShooterUnit(), gun, field.Pool(), check, true, {0, 1, 8}, {1, 0, 0}, 40, false,
                         EquipType::MainWeapon, prototype, shot);
        const std::vector<Projectile*> shots = Flying("Spawned");
        ASSERT_EQ(shots.size(), 3u) << accuracy;
        const std::vector<float> headings = SortedHeadings(shots);
        if (!expected.empty()) {
            for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(headings[i], expected[i], 1e-3) << accuracy;
        } else {
            // Two gaps of 120 degrees settle the third, as 360 - 240 = 120.
            EXPECT_NEAR(headings[1] - headings[0], 120, 1e-3);
            EXPECT_NEAR(headings[2] - headings[1], 120, 1e-3);
        }
        // The modifier of 0.5 turns the hit's 40 into 20, and the generation is one above that of
        // the fresh prototype. Returning each projectile clears the scene for the next case, which
        // would otherwise count six instead of three.
        for (Projectile* p : shots) {
            EXPECT_EQ(p->Generation(), 1u);
            EXPECT_FLOAT_EQ(p->Damage(), 20);
            p->ReturnToPool();
        }
    }
}

TEST_F(ProjectileBoosterTests, AWithChanceVolleyRingsFromWorldForwardWhateverTheHitDirection) {
    RangeWeaponCharacteristic& gun = Gun();
    field.Shooter(gun);
    field.ProjectileTemplate("Spawned");
    Projectile& prototype = field.Pool().Get<Projectile>("Bullet", nullptr, nullptr, false);
    const RangeWeaponParameters shot;
    Projectile::CheckFunc check = [](engine::Transform&, float, std::int32_t, bool, Unit*&,
                                     const engine::Vector3&,
                                     const BaseWeaponCharacteristics*) { return false; };
    auto& data = context.Definitions().Add<WeaponProjectileWithChanceBoosterData>("Ring");
    data.Projectile = "Spawned";
    WeaponProjectileWithChanceBooster booster(data, context.Locks(), &context.Root(), EquipType::MainWeapon);
    // The hit direction passed in is +x, a heading of 90. The single projectile still flies at
    // heading 0, unlike the on-hit volley, which is centred on that direction.
    booster.TrySpawn(field.ShooterUnit(), gun, field.Pool(), check, true, {0, 1, 8}, {1, 0, 0}, 40, false,
                     EquipType::MainWeapon, prototype, shot);
    std::vector<Projectile*> shots = Flying("Spawned");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(Heading(shots[0]->GetTransform().Forward()), 0, 1e-3);
    shots[0]->ReturnToPool();

    // The booster reads its definition at each spawn, so an edit made after it was built takes
    // effect at once: four projectiles, 360 / 4 = 90 degrees apart.
    data.ProjectileCount = 4;
    booster.TrySpawn(field.ShooterUnit(), gun, field.Pool(), check, true, {0, 1, 8}, {1, 0, 0}, 40, false,
                     EquipType::MainWeapon, prototype, shot);
    shots = Flying("Spawned");
    ASSERT_EQ(shots.size(), 4u);
    const std::vector<float> headings = SortedHeadings(shots);
    // Comparing gaps instead of headings also holds when rounding makes the forward projectile
    // read just under 360 instead of 0: it then sorts last and the gaps remain 90.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(headings[i] - headings[i - 1], 90, 1e-3);
    for (Projectile* p : shots) p->ReturnToPool();

    // The draw must be strictly below the chance: a chance of 0 never fires.
    data.Chance = 0;
    for (int i = 0; i < 20; ++i)
        booster.TrySpawn(field.ShooterUnit(), gun, field.Pool(), check, true, {0, 1, 8}, {1, 0, 0}, 40, false,
                         EquipType::MainWeapon, prototype, shot);
    EXPECT_TRUE(Flying("Spawned").empty());
}

TEST_F(ProjectileBoosterTests, SpawnedProjectilesTakeTheOverridesOrElseTheWeaponsShot) {
    // The merge is a static function of the two sets of values, so it needs no booster, unit or
    // scene.
    WeaponProjectileOnHitBoosterData data;
    RangeWeaponParameters weapon;
    weapon.ProjectileDistance = 9;
    weapon.RicochetSearchTargetRange = 3;
    weapon.Speed = 2;
    weapon.MaxSpeed = 4;
    weapon.ProjectileCount = 5;
    RangeWeaponParameters p = WeaponProjectileBoosterCore::GetOverrideWeaponParameters(data, weapon);
    // The projectile count is not taken from the weapon: its 5 becomes 0. The ricochet count
    // likewise stays 0 without an override, while the distance, search range and both speeds carry
    // over from the shot.
    EXPECT_EQ(p.ProjectileCount, 0);
    EXPECT_EQ(p.ProjectileDistance, 9);
    EXPECT_EQ(p.RicochetCount, 0);
    EXPECT_EQ(p.RicochetSearchTargetRange, 3);
    EXPECT_EQ(p.Speed, 2);
    EXPECT_EQ(p.MaxSpeed, 4);
    EXPECT_TRUE(p.RaycastAlwaysTarget);
    EXPECT_EQ(p.RicochetType, ProjectileRicochetType::ReflectAngle);
    // The one speed override replaces both speeds. If the maximum kept the weapon's 4, it would
    // lie below the new speed of 7.
    data.OverrideSpeed = Optional<float>(7.0f);
    data.OverrideRicochetCount = Optional<std::int32_t>(2);
    data.CanPierce = true;
    p = WeaponProjectileBoosterCore::GetOverrideWeaponParameters(data, weapon);
    EXPECT_EQ(p.Speed, 7);
    EXPECT_EQ(p.MaxSpeed, 7);
    EXPECT_EQ(p.RicochetCount, 2);
    EXPECT_TRUE(p.CanPierce);
}

TEST_F(ProjectileBoosterTests, TheVolleyStartsInsideOnOrBehindTheTargetFromTheHitRay) {
    // The ray runs at height 0 and the target stands at 1.5. All three cases expect the target's
    // height, so the volley does not start on the ray itself.
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    const engine::Vector3 target{0, 1.5f, 5};
    struct Case {
        ProjectileSpawnType type;
        engine::Vector3 point;
        engine::Vector3 direction;
    };
    for (const Case& c : {Case{ProjectileSpawnType::InsideTarget, {0, 1.5f, 5}, {0, 0, 1}},
                          Case{ProjectileSpawnType::OnHitPoint, {0, 1.5f, 0.5f}, {0, 0, 1}},
                          // 20 % of the ray origin's distance beyond the target.
                          Case{ProjectileSpawnType::BehindTarget, {0, 1.5f, 6}, {0, 0, -1}}}) {
        // With the factor 1.2 the point behind the target lies at 5 * 1.2 = 6 along z. Its
        // direction is reversed, so that the volley flies back through the target; the other two
        // keep the ray's direction.
        const auto spawn = WeaponHitBoosters::GetProjectileSpawn(c.type, 1.2f, ray, target);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(spawn.point[i], c.point[i], 1e-5) << static_cast<int>(c.type);
            EXPECT_NEAR(spawn.direction[i], c.direction[i], 1e-5) << static_cast<int>(c.type);
        }
    }
    // Without a ray there is nothing to measure from, and both results are zero vectors. A caller
    // must not treat that direction as a usable heading.
    const auto none =
        WeaponHitBoosters::GetProjectileSpawn(ProjectileSpawnType::OnHitPoint, 2, std::nullopt, target);
    EXPECT_EQ(none.point, engine::Vector3(0));
    EXPECT_EQ(none.direction, engine::Vector3(0));
    // A value outside the three spawn types throws instead of falling back to one of them.
    EXPECT_THROW(WeaponHitBoosters::GetProjectileSpawn(static_cast<ProjectileSpawnType>(3), 2, ray, target),
                 engine::ArgumentOutOfRangeException);
}

// Chance 0.2 per stack, at most three stacks: three adds give 0.6 and three stacks an application; a
// fourth changes nothing but the timer. An add from an equipment slot is a booster of its own.
TEST_F(ProjectileBoosterTests, AWeaponBoosterStacksItsChanceAndStacksUpToItsMaximum) {
    Enemy& unit = field.Target("Unit", 0, 0);
    auto& data = context.Definitions().Add<WeaponBoosterData>("Lucky");
    data.chance = 0.2f;
    data.maxStackCount = 3;
    data.time = 5;
    auto* booster = dynamic_cast<WeaponBooster*>(unit.AddEffect(&data, 1, EquipType::None));
    ASSERT_NE(booster, nullptr);
    unit.AddEffect(&data, 1, EquipType::None);
    unit.AddEffect(&data, 1, EquipType::None);
    // Three adds of 0.2 make 0.6; a fourth would make 0.8 if the maximum of three stacks did not
    // also hold back the chance.
    EXPECT_FLOAT_EQ(booster->Chance(), 0.6f);
    EXPECT_EQ(booster->StackCount(), 3);
    // Two seconds leave 3 of the 5. The refused fourth stack still restores the full time, which
    // is why 5 is expected again.
    booster->Tick(&unit, 2);
    unit.AddEffect(&data, 1, EquipType::None);
    EXPECT_FLOAT_EQ(booster->Chance(), 0.6f);
    EXPECT_EQ(booster->TimeLeft(), 5);
    unit.AddEffect(&data, 1, EquipType::MainWeapon);
    int held = 0;
    // The comparison yields 1 for each booster that is not null. The two counted are the one held
    // without a slot, with its three stacks, and the one held for the main weapon.
    for (WeaponBooster* b : unit.BoosterEffectsHolder()->WeaponBoosters()) held += b != nullptr;
    EXPECT_EQ(held, 2);
}

namespace {

// The log is a base of its own, so that it outlives the context of the fixture, whose effects still
// write to it while the scene ends.
struct EffectLogHolder {
    EffectLog log;
};

// The order of the bases is essential: bases are built left to right and destroyed in reverse, so
// the log is there before the sandbox and goes after it. Swapping them would leave effects writing
// to a destroyed log.
struct WeaponHitTests : EffectLogHolder, ProjectileBoosterTests {
    // With this rule each application is held as an effect of its own instead of being merged into
    // an earlier one, so TargetStacks shows the applications one by one.
    WeaponHitTests() { AddFakeKind(context, HeldEffectRule::New, log); }
    // Stacks of the fake effects the target holds, in order.
    std::vector<float> TargetStacks() {
        std::vector<float> stacks;
        for (FakeEffect* e : target.BoosterEffectsHolder()->GetBoosters<FakeEffect>())
            stacks.push_back(e->StackCount());
        return stacks;
    }

    Enemy& attacker = field.Target("Attacker", 0, 0);
    Enemy& target = field.Target("Target", 0, 3);
    FakeBoosterData& burn = context.Definitions().Add<FakeBoosterData>("Burn");
    // The hit functions are handed this generator explicitly; it is separate from the global one
    // that the base fixture seeds.
    engine::RandomGenerator random{11};
};

}  // namespace

TEST_F(WeaponHitTests, WeaponBoostersRollWithTheWeaponsFactorAndSkipOtherWeaponsWhenMainOnly) {
    RangeWeaponCharacteristic& gun = Gun();
    auto& sure = context.Definitions().Add<WeaponBoosterData>("Sure");
    sure.chance = 1;
    sure.maxStackCount = 2;
    sure.target = BoosterTarget::AttackTarget;
    sure.booster = {&burn};
    // Added twice on purpose: the two stacks reach the maximum of 2, and one successful roll then
    // applies Burn with 2 stacks.
    attacker.AddEffect(&sure, 1, EquipType::None);
    attacker.AddEffect(&sure, 1, EquipType::None);
    auto& mainOnly = context.Definitions().Add<WeaponBoosterData>("MainOnly");
    mainOnly.chance = 1;
    mainOnly.target = BoosterTarget::AttackTarget;
    mainOnly.booster = {&burn};
    mainOnly.mustUseOnlyWithMainWeapon = true;
    attacker.AddEffect(&mainOnly, 1, EquipType::None);
    IParamsModifier& modifier = attacker.Parameters().ParamsModifier();

    // The first flag tells whether the hit comes from the main weapon. Here it is false, so
    // MainOnly is skipped and Sure alone applies its 2 stacks.
    WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &gun, field.Applier(), {0, 0, 3}, &target, false,
                                                 false, random);
    EXPECT_EQ(TargetStacks(), std::vector<float>{2});
    // Now both fire: Sure adds a second effect of 2 stacks and MainOnly one of 1, behind the 2
    // already held.
    WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &gun, field.Applier(), {0, 0, 3}, &target, true,
                                                 false, random);
    EXPECT_EQ(TargetStacks(), (std::vector<float>{2, 2, 1}));
    // A weapon whose effects never land.
    gun.effectChanceModifier = 0;
    // The weapon's factor multiplies the chance, so a factor of 0 leaves nothing to roll for, and
    // the target still holds the three earlier effects.
    sure.chance = 0.5f;
    WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &gun, field.Applier(), {0, 0, 3}, &target, true,
                                                 false, random);
    EXPECT_EQ(TargetStacks().size(), 3u);
}

TEST_F(WeaponHitTests, CriticalBoostersFireEveryEntryOnlyOnCriticalHits) {
    RangeWeaponCharacteristic& gun = Gun();
    auto& crit = context.Definitions().Add<CriticalBoosterData>("OnCrit");
    BoostersForTargets entry;
    entry.boosters = {&burn};
    entry.target = BoosterTarget::AttackTarget;
    // The same entry twice has to give two applications: each entry is processed for itself and
    // repeats are not merged.
    crit.boosters = {entry, entry};
    attacker.AddEffect(&crit, 1, EquipType::None);
    IParamsModifier& modifier = attacker.Parameters().ParamsModifier();
    // The last flag before the generator marks a critical hit. It is the one argument that differs
    // between the two calls, so it alone explains the different outcome.
    WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &gun, field.Applier(), {0, 0, 3}, &target, true,
                                                 false, random);
    EXPECT_TRUE(TargetStacks().empty());
    WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &gun, field.Applier(), {0, 0, 3}, &target, true,
                                                 true, random);
    EXPECT_EQ(TargetStacks(), (std::vector<float>{1, 1}));
}

TEST_F(WeaponHitTests, ABulletHitSpawnsOnlyWhatFitsItsWeaponAndBullet) {
    RangeWeaponCharacteristic& gun = Gun();
    field.Shooter(gun);
    Unit& owner = field.ShooterUnit();
    auto& grenades = context.Definitions().Add<BallisticProjectileWithChanceBoosterData>("Cluster");
    grenades.BallisticBullet = "Shell";
    // The limit is lifted so that a bullet's generation cannot be what holds the grenades back;
    // the kind of weapon has to be the reason.
    grenades._maxBulletGeneration.enabled = false;
    owner.AddEffect(&grenades, 1, EquipType::MainWeapon);
    // Keeps its default generation limit, which the last hit of this test depends on.
    auto& ring = context.Definitions().Add<WeaponProjectileWithChanceBoosterData>("Ring");
    ring.Projectile = "Spawned";
    ring.ProjectileCount = 2;
    owner.AddEffect(&ring, 1, EquipType::MainWeapon);
    field.ProjectileTemplate("Spawned");
    Projectile& bullet = field.Pool().Get<Projectile>("Bullet", nullptr, nullptr, false);
    Projectile::CheckFunc check = [](engine::Transform&, float, std::int32_t, bool, Unit*&,
                                     const engine::Vector3&,
                                     const BaseWeaponCharacteristics*) { return false; };
    const WeaponParameters shot = RangeWeaponParameters();
    IParamsModifier& modifier = owner.Parameters().ParamsModifier();

    // Without a hit check no projectile spawns; a range weapon launches no grenades.
    WeaponHitBoosters::ProcessBoosterTriggeredOnBulletHit(
        modifier, owner, &gun, EquipType::MainWeapon, bullet, {0, 1, 3}, 10, false, true, &target,
        engine::Ray({0, 1, 0}, {0, 0, 1}), nullptr, shot, 1);
    EXPECT_TRUE(Flying("Spawned").empty());
    // The same hit as before, now with a hit check: the ring of two appears.
    WeaponHitBoosters::ProcessBoosterTriggeredOnBulletHit(modifier, owner, &gun, EquipType::MainWeapon,
                                                          bullet, {0, 1, 3}, 10, false, true, &target,
                                                          engine::Ray({0, 1, 0}, {0, 0, 1}), &check, shot, 1);
    EXPECT_EQ(Flying("Spawned").size(), 2u);
    // A spawned projectile (generation 1) sets off nothing more under the default limit.
    Projectile* child = Flying("Spawned").front();
    // Weapon, slot and check are as before and only the bullet differs. The first two projectiles
    // are still active, so a total of 2 means that this hit added none.
    WeaponHitBoosters::ProcessBoosterTriggeredOnBulletHit(modifier, owner, &gun, EquipType::MainWeapon,
                                                          *child, {0, 1, 3}, 10, false, true, &target,
                                                          engine::Ray({0, 1, 0}, {0, 0, 1}), &check, shot, 1);
    EXPECT_EQ(Flying("Spawned").size(), 2u);
}

namespace {

struct ExplosionTests : ProjectileBoosterTests {
    ExplosionTests() {
        gun._weaponType = WeaponType::NailGun;
        field.Shooter(gun);
    }
    // Deals weapon damage straight to the unit in the shooter's name, with no projectile in
    // flight. The shooter's explosions run inside this call, so losses can be read right after it
    // without advancing time.
    void Hit(Enemy& unit, float damage, const BaseWeaponCharacteristics* weapon) {
        unit.GetDamage(damage, 0, false, DamageType::Weapon, "Gun", "Ally", weapon,
                       engine::Ref<Unit>(&field.ShooterUnit()), EquipType::MainWeapon);
    }
    // Shared defaults: a blast reaches 2 units and deals half the hit's damage, so a hit of 40
    // gives 20. Tests change the returned definition before they use it.
    ExplosionOnHitBoosterData& Explosion(const char* id) {
        auto& data = context.Definitions().Add<ExplosionOnHitBoosterData>(id);
        data.FixedAoeRadius = 2;
        data.DamageModifier = 0.5f;
        return data;
    }

    RangeWeaponCharacteristic& gun = Gun();
};

}  // namespace

// A unit exactly at the radius is hit, one beyond it is not, the struck unit only with DagameTrueTarget.
TEST_F(ExplosionTests, AnExplosionDamagesTheUnitsWithinItsRadiusOnTheGroundPlane) {
    // AtEdge stands exactly 2 from Struck, equal to the radius, and Beyond 2.01 from it.
    Enemy& struck = field.Target("Struck", 0, 5);
    Enemy& atEdge = field.Target("AtEdge", 2, 5);
    Enemy& beyond = field.Target("Beyond", 0, 7.01f);
    ExplosionOnHitBoosterData& data = Explosion("Blast");
    field.ShooterUnit().AddEffect(&data, 1, EquipType::MainWeapon);
    Hit(struck, 40, &gun);
    EXPECT_EQ(WeaponsSandbox::Losses({&struck, &atEdge, &beyond}), (std::vector<float>{40, 20, 0}));
    // The second hit costs the struck unit 40 directly and 20 from the blast, so 40 + 60 = 100 in
    // total. AtEdge takes another 20 and reaches 40.
    data.DagameTrueTarget = true;
    Hit(struck, 40, &gun);
    EXPECT_EQ(WeaponsSandbox::Losses({&struck, &atEdge, &beyond}), (std::vector<float>{100, 40, 0}));
}

TEST_F(ExplosionTests, AnExplosionThatNeedsADeadTargetFiresOnlyOnTheKillingHit) {
    // Of 50 health the first hit leaves 20 and sets off nothing. The second kills, and the blast
    // deals half of the whole 30, which is 15, not half of the 20 that were left.
    Enemy& struck = field.Target("Struck", 0, 5, 50);
    Enemy& near = field.Target("Near", 1, 5, 1000);
    ExplosionOnHitBoosterData& data = Explosion("Finisher");
    data.TargetMustBeDead = true;
    field.ShooterUnit().AddEffect(&data, 1, EquipType::MainWeapon);
    Hit(struck, 30, &gun);
    EXPECT_EQ(WeaponsSandbox::Lost(near), 0);
    Hit(struck, 30, &gun);
    EXPECT_FALSE(struck.IsAlive());
    EXPECT_EQ(WeaponsSandbox::Lost(near), 15);
}

// Each explosion carries the weapon, so every unit it hits explodes in turn: the chain ends at a fixed
// depth.
TEST_F(ExplosionTests, ACascadeOfExplosionsStopsAtAFixedDepth) {
    // Units stand 1.5 apart and the blast reaches 1.6, so each explosion touches the direct
    // neighbours and not the next ones at 3. The large health keeps everyone alive while hits go
    // back and forth.
    std::vector<Enemy*> row;
    for (int i = 0; i < 8; ++i)
        row.push_back(&field.Target("Row" + std::to_string(i), static_cast<float>(i) * 1.5f, 5, 100000));
    ExplosionOnHitBoosterData& data = Explosion("Chain");
    data.FixedAoeRadius = 1.6f;
    // At full strength the damage does not fade along the row, so the chain cannot end for want of
    // damage; only the depth limit stops it.
    data.DamageModifier = 1;
    data.WeaponUsageCascade = true;
    field.ShooterUnit().AddEffect(&data, 1, EquipType::MainWeapon);
    Hit(*row[0], 1, &gun);
    // Row0's blast reaches Row1, whose blast reaches Row0 and Row2, and so on, four levels deep.
    const std::vector<float> losses = WeaponsSandbox::Losses(row);
    // Each level carries the damage one unit further, so four levels end at Row4 and Row5 stays
    // unhurt. A change of the depth shifts these indices, and the assertion at the end makes such
    // a change fail to compile.
    EXPECT_GT(losses[3], 0);
    EXPECT_GT(losses[4], 0);
    EXPECT_EQ(losses[5], 0);
    EXPECT_EQ(losses[7], 0);
    static_assert(ExplosionOnHitBooster::MaxCascadeDepth == 4);
}

// An explosion whose damage is processed down to nothing sets off no further explosion: one blast only.
TEST_F(ExplosionTests, AZeroHitInsideACascadeSetsOffNothing) {
    // The effect objects last 10 s, so those that were spawned are still active when they are
    // counted.
    field.ProjectileTemplate<DestroyAfterScript>("Blast").lifeTime = 10;
    std::vector<Enemy*> row;
    for (int i = 0; i < 3; ++i)
        row.push_back(&field.Target("Row" + std::to_string(i), static_cast<float>(i) * 1.5f, 5, 1000));
    ExplosionOnHitBoosterData& data = Explosion("Dud");
    data.FixedAoeRadius = 1.6f;
    // The direct hit of 10 sets off one blast, but it hits Row1 for 10 * 0 = 0. With the cascade
    // switched on, that empty hit is what must not explode again.
    data.DamageModifier = 0;
    data.WeaponUsageCascade = true;
    data.VFX = "Blast";
    field.ShooterUnit().AddEffect(&data, 1, EquipType::MainWeapon);
    Hit(*row[0], 10, &gun);
    int blasts = 0;
    // Counts the visible blasts as well as the losses, because further explosions of zero damage
    // would leave the losses unchanged.
    for (engine::SceneObject* object : context.World().Engine().Scenes().ActiveScene().GetRootObjects())
        blasts += object->Name() == "Blast" && object->ActiveSelf();
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(WeaponsSandbox::Losses(row), (std::vector<float>{10, 0, 0}));
}

TEST_F(ProjectileBoosterTests, PierceHoldsForTheWeaponsWithItsTagOrForEveryWeaponWithoutOne) {
    RangeWeaponCharacteristic& gun = Gun();
    Enemy& unit = field.Target("Unit", 0, 0);
    IParamsModifier& modifier = unit.Parameters().ParamsModifier();
    EXPECT_FALSE(modifier.PierceEnabled(&gun, EquipType::MainWeapon));
    auto& tagged = context.Definitions().Add<PierceBoosterData>("PierceNails");
    // This booster covers only weapons that carry the tag, so holding it changes nothing for the
    // untagged gun.
    tagged.weaponTag = "Nails";
    unit.AddEffect(&tagged, 1, EquipType::None);
    EXPECT_FALSE(modifier.PierceEnabled(&gun, EquipType::MainWeapon));
    // The weapon's tags are read at each query: adding one changes the answer without touching the
    // held effect.
    gun.weaponTags = {"Nails"};
    EXPECT_TRUE(modifier.PierceEnabled(&gun, EquipType::MainWeapon));
    // The tag goes first, so that the tagged booster cannot account for the last result; it has to
    // come from the one without a tag.
    gun.weaponTags.clear();
    unit.AddEffect(&context.Definitions().Add<PierceBoosterData>("PierceAll"), 1, EquipType::None);
    EXPECT_TRUE(modifier.PierceEnabled(&gun, EquipType::MainWeapon));
}

TEST_F(ProjectileBoosterTests, DescriptionsShowTheChosenValuesAndRefuseTheChanceOnTheOnHitKind) {
    WeaponProjectileWithChanceBoosterData ring;
    // The chance and the damage modifier are stored as fractions and shown as percentages, 0.25 as
    // 25% and 1.5 as 150%, while the count is shown as it is.
    ring.Chance = 0.25f;
    ring.ProjectileCount = 3;
    ring.DamageModificator = Optional<float>(1.5f);
    EXPECT_EQ(ring.GetValueForParameter(ParameterToFormat::Chance), "25%");
    EXPECT_EQ(ring.GetValueForParameter(ParameterToFormat::ProjectileCount), "3");
    EXPECT_EQ(ring.GetValueForParameter(ParameterToFormat::DamageModificator), "150%");
    // The on-hit kind has no chance to show, and asking for one throws instead of returning an
    // empty or misleading text.
    WeaponProjectileOnHitBoosterData volley;
    EXPECT_THROW(volley.GetValueForParameter(ParameterToFormat::Chance), engine::ArgumentOutOfRangeException);
}

namespace {

struct AreaTests : ProjectileBoosterTests {
    // The two definitions are initialised before this body runs, although they are declared
    // further down. The multiplier of 0.5 is what turns a hit of 40 into the 20 expected of the
    // effect.
    AreaTests() {
        field.AcidPuddle(data, dot);
        dot.ModificatorType = ModificatorType::Pct;
        dot.Modificator = 1;
        data.Data.AoeDamageMultiplier = Optional<float>(0.5f);
        field.Shooter(Gun());
    }
    // The shooter's on-hit area booster of `data`.
    SpawnBoosterApplyingAreaOnHitBooster* AreaBooster() {
        return dynamic_cast<SpawnBoosterApplyingAreaOnHitBooster*>(
            field.ShooterUnit().AddEffect(&data, 1, EquipType::MainWeapon));
    }
    // Returns on the first pass of the loop: the first such effect, or null when the enemy holds
    // none. Repeated passes of an area add stacks to that one effect, so the first is enough.
    const DotConfigurableBooster* Dot(Enemy& enemy) {
        for (DotConfigurableBooster* e : enemy.BoosterEffectsHolder()->GetBoosters<DotConfigurableBooster>())
            return e;
        return nullptr;
    }

    DotConfigurableBoosterData& dot = context.Definitions().Add<DotConfigurableBoosterData>("Acid");
    SpawnBoosterApplyingAreaOnHitBoosterData& data =
        context.Definitions().Add<SpawnBoosterApplyingAreaOnHitBoosterData>("AcidPool");
};

}  // namespace

// One pass on the first frame and one at 1 s and 2 s; gone after 2.5 s. Each pass adds a stack and hands
// the effect half the hit's damage.
TEST_F(AreaTests, AnAreaAppliesOnItsFirstFrameAndThenEveryPauseUntilItsLifetimeEnds) {
    Enemy& inside = field.Target("Inside", 1, 0, 1000);
    Enemy& outside = field.Target("Outside", 3, 0, 1000);
    Unit& owner = field.ShooterUnit();
    SpawnBoosterApplyingAreaOnHitBooster* booster = AreaBooster();
    ASSERT_NE(booster, nullptr);
    booster->SpawnArea(owner, {0, 0, 0}, nullptr, EquipType::MainWeapon, 40, 2, true);
    // Half a second in, only the pass of the first frame has happened: one stack, with damage 40 *
    // 0.5 = 20. The unit at distance 1 has it and the one at distance 3 does not.
    field.Run(0.5);
    ASSERT_NE(Dot(inside), nullptr);
    EXPECT_EQ(Dot(inside)->StackCount(), 1);
    EXPECT_FLOAT_EQ(Dot(inside)->Damage(), 20);
    EXPECT_EQ(Dot(outside), nullptr);
    // This brings the clock to 3 s. The passes at the start, 1 s and 2 s make three stacks, and
    // the area ends at 2.5 s, before a fourth could come.
    field.Run(2.5);
    EXPECT_EQ(Dot(inside)->StackCount(), 3);
    // The ended area goes back to the pool and is not destroyed, so one puddle waits there for
    // reuse.
    EXPECT_EQ(field.Pool().PooledComponentCount("Puddle"), 1u);
}

TEST_F(AreaTests, AnAreaReportsAnEffectThatIsNoConfigurableDamageOverTimeOnceAndStillEnds) {
    field.Target("Inside", 1, 0, 1000);
    auto& plain = ParamDefinition(context, "Slow", ParamType::MoveSpeed, ModificatorType::Pct, -10);
    // Replaces the area's effects with a plain speed change, which cannot take over the hit's
    // damage as the configurable kind does.
    data.Data.Boosters = {&plain};
    Unit& owner = field.ShooterUnit();
    SpawnBoosterApplyingAreaOnHitBooster* booster = AreaBooster();
    ASSERT_NE(booster, nullptr);
    // Capturing starts once the booster is in place, so only messages from the area's own life are
    // counted.
    test::LogCapture log;
    booster->SpawnArea(owner, {0, 0, 0}, nullptr, EquipType::MainWeapon, 40, 1, false);
    field.Run(3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "three passes, one report";
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
    EXPECT_EQ(field.Pool().PooledComponentCount("Puddle"), 1u) << "its lifetime ends as usual";
}

// A pooled area is placed before it is sized: its bounds follow it to each new spot.
TEST_F(AreaTests, AnAreaCoversTheSpotItIsPlacedAtEachTimeItIsReused) {
    // Stands within reach of the world origin. It would be struck if an area kept the bounds it
    // had before being moved, so it must stay free of the effect throughout.
    Enemy& nearOrigin = field.Target("NearOrigin", 1, 0, 1000);
    Enemy& east = field.Target("East", 10, 1, 1000);
    Enemy& west = field.Target("West", -10, 1, 1000);
    Unit& owner = field.ShooterUnit();
    SpawnBoosterApplyingAreaOnHitBooster* booster = AreaBooster();
    ASSERT_NE(booster, nullptr);
    booster->SpawnArea(owner, {10, 0, 0}, nullptr, EquipType::MainWeapon, 40, 1, false);
    field.Run(0.5);
    EXPECT_NE(Dot(east), nullptr);
    EXPECT_EQ(Dot(nearOrigin), nullptr) << "the area is not where the pool made it";
    field.Run(2.5);
    // The first area must be back in the pool by now, or the next spawn would make a new one and
    // the test would not cover reuse.
    ASSERT_EQ(field.Pool().PooledComponentCount("Puddle"), 1u);
    booster->SpawnArea(owner, {-10, 0, 0}, nullptr, EquipType::MainWeapon, 40, 1, false);
    field.Run(0.5);
    EXPECT_NE(Dot(west), nullptr) << "the reused area moved with its bounds";
    EXPECT_EQ(Dot(nearOrigin), nullptr);
}

// Four grenades from the burst point of a grenade of its own slot, heading 90 degrees apart (no
// inaccuracy), each a generation after the grenade that burst.
TEST_F(ProjectileBoosterTests, AGrenadeRingLandsEvenlyAroundTheBurstPoint) {
    auto& lobber = context.Definitions().Add<BallisticWeaponCharacteristic>("Lobber");
    lobber._weaponType = WeaponType::Ball_Launcher;
    lobber.bullet = "Shell";
    field.ProjectileTemplate<BallisticBullet>("Shell");
    field.ProjectileTemplate<BallisticBullet>("Shard");
    field.Shooter(Gun());
    auto& data = context.Definitions().Add<BallisticProjectileWithChanceBoosterData>("Cluster");
    data.BallisticBullet = "Shard";
    data.ProjectileCount = 4;
    data.BulletsSpreadDistance = 3;
    data.DamageModificator = Optional<float>(0.25f);
    // Bound to the main weapon slot, which decides the two calls below: their arguments are the
    // same except for the slot.
    BallisticProjectileWithChanceBooster booster(data, context.Locks(), EquipType::MainWeapon);
    const FakeBullet burst(2);
    // Fired from the second slot, so nothing may spawn; the list checked afterwards has to be
    // empty before the matching slot is tried.
    booster.TrySpawn(field.ShooterUnit(), field.Pool(), lobber, burst, &field.Applier(), {5, 0, 5}, 40, true,
                     false, EquipType::SecondWeapon);
    std::vector<BallisticBullet*> shards;
    for (engine::SceneObject* object :
         field.Context().World().Engine().Scenes().ActiveScene().GetRootObjects())
        if (object->Name() == "Shard" && object->ActiveSelf())
            shards.push_back(object->GetComponent<BallisticBullet>());
    EXPECT_TRUE(shards.empty());
    booster.TrySpawn(field.ShooterUnit(), field.Pool(), lobber, burst, &field.Applier(), {5, 0, 5}, 40, true,
                     false, EquipType::MainWeapon);
    for (engine::SceneObject* object :
         field.Context().World().Engine().Scenes().ActiveScene().GetRootObjects())
        if (object->Name() == "Shard" && object->ActiveSelf())
            shards.push_back(object->GetComponent<BallisticBullet>());
    ASSERT_EQ(shards.size(), 4u);
    std::vector<float> headings;
    for (BallisticBullet* shard : shards) {
        // The bullet that burst is of generation 2, so its shards are 2 + 1 = 3.
        EXPECT_EQ(shard->Generation(), 3u);
        // Launched from the burst point, facing its landing point.
        EXPECT_NEAR(shard->GetTransform().Position().x, 5, 1e-4);
        EXPECT_NEAR(shard->GetTransform().Position().z, 5, 1e-4);
        headings.push_back(Heading(shard->GetTransform().Forward()));
    }
    std::sort(headings.begin(), headings.end());
    // Four shards share the circle, 360 / 4 = 90. Only the gaps are compared, which leaves the
    // direction of the first shard open.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(headings[i] - headings[i - 1], 90, 1e-3);
}
