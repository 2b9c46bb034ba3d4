/*
 * Loads the shipped weapon, projectile and trajectory content and checks that it fits together and
 * works in play. Some tests only inspect definitions and templates; others mount each weapon on a
 * fresh field, give it a target, run time and look at damage, attack counts or pooled effects.
 * Reload replaces the field and all its definitions, so loops that call it carry ids across, not
 * pointers. The config test instead listens to the log while a second field loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Projectiles/AreaProjectile.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Projectiles/ChainLightingProjectile.h"
#include "game/Battle/Projectiles/ProjectileScalerOverTime.h"
#include "game/Battle/Projectiles/ProjectileWithDamageAreaHub.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Battle/Weapons/WeaponAnimator.h"
#include "game/Battle/Weapons/WeaponVisualOverride.h"
#include "game/Battle/Weapons/WeaponWithDamageArea.h"
#include "game/Data/Trajectory/TrajectoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Data/Weapons/WeaponType.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

// The shipped weapons, projectiles and trajectories on a weapons field.
struct WeaponContentTests : testing::Test {
    std::unique_ptr<WeaponsSandbox> scene;
    std::vector<std::string> projectileTemplates;

    WeaponContentTests() { Reload(); }

    // A fresh field with the shipped weapon content.
    void Reload() {
        // Destroys the old field before the new one is built; the assignment alone would build the
        // new one while the old still stood.
        scene.reset();
        scene = std::make_unique<WeaponsSandbox>();
        // The weapons' animators read their controllers from the content.
        engine::AssetRegistry::Current().AddSource(
            std::make_unique<engine::ContentFolderSource>(ContentFiles::Root()));
        ContentFiles::LoadDefinitions(scene->Context().Definitions(), {"Configs/Weapons"});
        ContentFiles::LoadTemplates(scene->Templates(), {"Templates/Weapons"});
        // Only the projectile names are kept, for the test that looks for each projectile kind.
        projectileTemplates = ContentFiles::LoadTemplates(scene->Templates(), {"Templates/Projectiles"});
    }
    // The name must belong to a loaded template, as the result is dereferenced. The reference is
    // good only until the next Reload.
    const engine::SceneObject& Template(const std::string& name) {
        return *scene->Templates().Load<engine::SceneObject>(name);
    }
    // The pointers lead into the current field's definitions, so they must not be used after a
    // Reload.
    std::vector<WeaponDataConfig*> Weapons() {
        return scene->Context().Definitions().GetAllOf<WeaponDataConfig>();
    }
};

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

}  // namespace

TEST_F(WeaponContentTests, EveryShippedWeaponFiresAtARowAndHurtsIt) {
    // Ids are copied out first because the Reload in the loop replaces the definitions the
    // pointers lead to.
    std::vector<std::string> ids;
    for (WeaponDataConfig* data : Weapons()) ids.push_back(data->Id());
    ASSERT_GE(ids.size(), 8u);
    std::set<std::string> kinds;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // A fresh field for each weapon, so that no enemy or shot left by the last one can affect
        // this row's losses.
        Reload();
        const WeaponDataConfig& data = scene->Context().Definitions().Get<WeaponDataConfig>(id);
        const BaseWeaponCharacteristics& stats = *data.Characteristics();
        // Records the definition's actual class, not the base it is seen through, so two weapons
        // of one class count once.
        kinds.insert(typeid(stats).name());
        const engine::SceneObject& prototype = Template(data.GetWeaponReference().ObjectName());
        const bool zone = prototype.GetComponent<WeaponWithDamageArea>() != nullptr;
        // Zone weapons reach what touches their blade, swings a row at arm's length; the others shoot at
        // a row in range.
        const bool melee = stats.SafeT<MeleeWeaponCharacteristic>() != nullptr;
        std::vector<Enemy*> row = zone ? std::vector<Enemy*>{&scene->Target("Near", 0, 1.2f, 1000)}
                                       : scene->Row("Row", 5, melee ? 1.5f : 4, 1000);
        Weapon& weapon = scene->Mount(prototype, stats);
        EXPECT_NE(prototype.GetComponent<WeaponAnimator>(), nullptr) << "every weapon animates itself";
        // Aims at the middle unit: index 2 in a row of five, index 0 for the single unit before a
        // zone weapon.
        weapon.SetTarget(row[row.size() / 2]);
        scene->Run(3);
        EXPECT_GT(Sum(WeaponsSandbox::Losses(row)), 0);
        // A zone weapon has to do damage but may not count attacks, because its blade stays on
        // what it touches.
        if (!zone) {
            EXPECT_GT(weapon.AttackCount(), 0);
        }
    }
    EXPECT_GE(kinds.size(), 6u) << "ranged, burst, ballistic, laser, spray and melee definitions ship";
}

TEST_F(WeaponContentTests, DefinitionsCarryGradeSettingsAndTheirTemplatesExist) {
    for (WeaponDataConfig* data : Weapons()) {
        SCOPED_TRACE(data->Id());
        ASSERT_NE(data->Characteristics(), nullptr);
        EXPECT_TRUE(scene->Templates().Exist(data->GetWeaponReference().ObjectName()));
        EXPECT_EQ(data->GetSettingsForGrade(Grade::Common).grade, Grade::Common);
        // Compares two levels of one grade, so a weapon whose power does not grow with level
        // fails.
        EXPECT_GT(data->GetPowerForLevel(2, Grade::Uncommon), data->GetPowerForLevel(0, Grade::Uncommon));
        // The text for a grade also needs the settings of the grade before it, so this covers
        // Common as well as Uncommon.
        EXPECT_NO_THROW(data->GetGradeInfoString(Grade::Uncommon, 1));
        EXPECT_THROW(data->GetSettingsForGrade(Grade::Mythic), engine::KeyNotFoundException);
        // SafeT gives null for a definition of another kind and also accepts derived kinds, so a
        // burst weapon is checked here too.
        if (const auto* ranged = data->Characteristics()->SafeT<RangeWeaponCharacteristic>()) {
            EXPECT_TRUE(scene->Templates().Exist(ranged->ProjectileTemplate()))
                << ranged->ProjectileTemplate();
            // The critical projectile is optional: an empty name passes, but a name that is given
            // must exist.
            if (!ranged->ProjectileTemplateCritical().empty()) {
                EXPECT_TRUE(scene->Templates().Exist(ranged->ProjectileTemplateCritical()));
            }
        }
        if (const auto* ballistic = data->Characteristics()->SafeT<BallisticWeaponCharacteristic>()) {
            EXPECT_NE(Template(ballistic->bullet).GetComponent<BallisticBullet>(), nullptr);
        }
        // A skin on the weapon object names this weapon's own definition.
        if (auto* skins =
                Template(data->GetWeaponReference().ObjectName()).GetComponent<WeaponVisualOverride>()) {
            const WeaponSkinData* skin = nullptr;
            EXPECT_TRUE(skins->TryGetOverrideVisualData(data->Characteristics(), skin));
        }
    }
}

TEST_F(WeaponContentTests, TheFourTrajectoriesAndTheProjectileKindsShip) {
    std::set<std::string> trajectories;
    for (TrajectoryData* trajectory : scene->Context().Definitions().GetAllOf<TrajectoryData>()) {
        if (trajectory->SafeAs<StraightTrajectoryData>()) trajectories.insert("straight");
        if (trajectory->SafeAs<SinusoidalTrajectoryData>()) trajectories.insert("wave");
        if (trajectory->SafeAs<SpiralTrajectoryData>()) trajectories.insert("spiral");
        if (trajectory->SafeAs<BoomerangTrajectoryData>()) trajectories.insert("boomerang");
    }
    // The set holds kinds, not assets: several trajectories of one kind count once, and each of
    // the four must occur at least once.
    EXPECT_EQ(trajectories.size(), 4u);

    bool plain = false, area = false, scaler = false, chain = false, zone = false;
    for (const std::string& name : projectileTemplates) {
        const engine::SceneObject& root = Template(name);
        const auto* projectile = root.GetComponent<Projectile>();
        // A template without a projectile on its root is passed over, so a scaler counts only
        // where it sits beside a projectile.
        if (!projectile) continue;
        // Compares the exact class, since a cast would accept the derived projectiles too and the
        // plain kind could be absent unnoticed.
        plain |= typeid(*projectile) == typeid(Projectile);
        area |= dynamic_cast<const AreaProjectile*>(projectile) != nullptr;
        scaler |= root.GetComponent<ProjectileScalerOverTime>() != nullptr;
        chain |= dynamic_cast<const ChainLightingProjectile*>(projectile) != nullptr;
        if (const auto* hub = dynamic_cast<const ProjectileWithDamageAreaHub*>(projectile)) {
            zone = true;
            EXPECT_NE(hub->damageAreaHub.Get(), nullptr) << name;
        }
    }
    EXPECT_TRUE(plain && area && scaler && chain && zone);
}

TEST_F(WeaponContentTests, EveryWeaponFieldOfTheShippedConfigsIsRead) {
    // A field the definitions do not know is skipped with a warning: the shipped weapons, the enemies'
    // and the pets' must name only fields the definitions have.
    std::vector<std::string> warnings;
    // Subscribed before the load below, because the warnings are raised while it runs. The lambda
    // writes to a local vector by reference, so it has to be unsubscribed before that vector goes
    // out of scope.
    const engine::Log::SubscriptionId id =
        engine::Log::Subscribe([&warnings](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    // The fixture's own field was loaded before the subscription, so a second one repeats the load
    // with the listener in place.
    WeaponsSandbox fresh;
    ContentFiles::LoadDefinitions(fresh.Context().Definitions(), {"Configs/Weapons", "Configs/EnemyWeapons"});
    engine::Log::Unsubscribe(id);
    for (const std::string& warning : warnings)
        EXPECT_EQ(warning.find("were skipped"), std::string::npos) << warning;

    TestDefinitions& definitions = fresh.Context().Definitions();
    for (WeaponDataConfig* data : definitions.GetAllOf<WeaponDataConfig>()) {
        SCOPED_TRACE(data->Id());
        // Only exactly zero fails; a negative distance passes.
        EXPECT_NE(data->Characteristics()->_damageDistance, 0.0f);
    }
    // Spot checks of single values show that the fields reach the definitions, which the absence
    // of warnings alone would not.
    const auto& saw = definitions.Get<RangeWeaponCharacteristic>("WeaponStats_SawThrower");
    EXPECT_TRUE(saw.CanPierce());
    EXPECT_EQ(saw._weaponType, WeaponType::CircularSaw);
    EXPECT_FLOAT_EQ(saw._damageDistance, 8.0f);
    // The rocket speeds up from 2 to 4 by 3 per second.
    const auto& rocket = definitions.Get<RangeWeaponCharacteristic>("WeaponStats_FireworksGun");
    EXPECT_FALSE(rocket.CanPierce());
    EXPECT_FLOAT_EQ(rocket.ProjectileSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(rocket.ProjectileMaxSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(rocket.ProjectileAcceleration(), 3.0f);
}

namespace {

// The copies of `name` under `transform`, counted with their state.
void CountCopies(const engine::Transform& transform, const std::string& name, int& all, int& active) {
    // Walks the whole subtree but does not count the starting transform. It adds to both counters,
    // so callers pass them in as zero. Active means the copy's own switch, whatever its parents'
    // state.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const engine::Transform& child = transform.GetChild(i);
        if (child.GetObject().Name() == name) {
            ++all;
            if (child.GetObject().ActiveSelf()) ++active;
        }
        CountCopies(child, name, all, active);
    }
}

}  // namespace

TEST_F(WeaponContentTests, AMuzzleFlashIsShownUnderTheMuzzleEndsAndGoesBackToThePool) {
    const std::string flash = "Effect_MuzzleFlash";
    int weaponsWithFlashes = 0;
    std::vector<std::string> ids;
    for (WeaponDataConfig* data : Weapons()) ids.push_back(data->Id());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        Reload();
        const WeaponDataConfig& data = scene->Context().Definitions().Get<WeaponDataConfig>(id);
        const BaseWeaponCharacteristics& stats = *data.Characteristics();
        const engine::SceneObject& prototype = Template(data.GetWeaponReference().ObjectName());
        const Weapon* shipped = prototype.GetComponent<Weapon>();
        ASSERT_NE(shipped, nullptr);
        // A weapon without attack effects has nothing to check here; the count at the end keeps
        // the test from passing with too few weapons that flash.
        if (shipped->attackEffects.empty()) continue;
        ++weaponsWithFlashes;
        for (const auto& effect : shipped->attackEffects) {
            ASSERT_NE(effect.Get(), nullptr);
            EXPECT_EQ(effect->Name(), flash)
                << "the effects are templates of their own, not parts of the weapon";
        }
        const bool melee = stats.SafeT<MeleeWeaponCharacteristic>() != nullptr;
        // The huge health keeps the row alive through ten seconds of fire, so the weapon does not
        // run out of targets.
        std::vector<Enemy*> row = scene->Row("Row", 5, melee ? 1.5f : 4, 1e9f);
        Weapon& weapon = scene->Mount(prototype, stats);
        ASSERT_NE(weapon.effectsTr.Get(), nullptr);
        weapon.SetTarget(row[row.size() / 2]);
        const engine::Transform& muzzle = *weapon.effectsTr;
        int mostShown = 0;
        // 600 steps of 1/60 s make 10 s. Looking after each frame matters because a flash of a
        // fifth of a second lasts only about 12 of them.
        for (int frame = 0; frame < 600; ++frame) {
            scene->Run(1.0 / 60);
            int all = 0, active = 0;
            CountCopies(muzzle, flash, all, active);
            // A finished flash has to leave the muzzle, not just be switched off there; one left
            // behind would raise the first count alone.
            EXPECT_EQ(all, active) << "nothing lies switched off under the muzzle";
            mostShown = std::max(mostShown, active);
        }
        const int attacks = weapon.AttackCount();
        if (attacks < 2) continue;  // a zone weapon, whose blade stays on what it touches
        EXPECT_GE(mostShown, 1) << "an attack shows its flash";
        // With no target the attacks stop, and 1 s is about five flash lifetimes, so the last
        // flash has time to end.
        weapon.SetTarget(nullptr);
        scene->Run(1);
        int underMuzzle = 0, shown = 0;
        CountCopies(muzzle, flash, underMuzzle, shown);
        EXPECT_EQ(underMuzzle, 0) << "every flash ended and left the muzzle";
        // With nothing left under the muzzle, the pool's count stands for the copies made during
        // the run.
        const std::size_t pooled = scene->Pool().PooledObjectCount(flash);
        EXPECT_GE(pooled, 1u);
        // A flash lives a fifth of a second and a copy is made only when every earlier one is in use:
        // the copies are the most shown at once (one more where a flash ends in the frame of an attack),
        // far fewer than the attacks.
        EXPECT_LE(pooled, static_cast<std::size_t>(mostShown + 1)) << attacks << " attacks";
        // Proves reuse: after 30 attacks, a pool of 30 would mean a new copy for each one.
        EXPECT_LT(pooled, static_cast<std::size_t>(attacks));
    }
    EXPECT_GE(weaponsWithFlashes, 8);
}
