#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBoosterData.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace units_test {

// A headless battle field for weapons: the units' context with the scene's unit registry, the booster
// applier, an object pool that makes projectile templates added here, and the shipped physics layers.
// Targets are enemies with a sphere hit collider on the enemies' layer; the shooter is an ally, so its
// shots look for enemies. Positions are on the ground plane; a target without a hit point is aimed at
// at its own position, where its collider sits.
class WeaponsSandbox {
public:
    // `extra` adds registrations of the test's own.
    explicit WeaponsSandbox(std::function<void(engine::ContainerBuilder&)> extra = {});
    ~WeaponsSandbox();

    UnitsTestContext& Context() { return _context; }
    game::EnemiesContainer& Enemies() { return _context.Root().Resolve<game::EnemiesContainer>(); }
    game::BoosterEffectsApplier& Applier() { return _context.Root().Resolve<game::BoosterEffectsApplier>(); }
    game::ObjectPool& Pool() { return _context.Root().Resolve<game::ObjectPool>(); }

    // A projectile template of that name (of kind T); configure the returned prototype.
    template <class T = game::Projectile>
    T& ProjectileTemplate(const std::string& name) {
        engine::SceneObject& root = engine::SceneSystem::Current().AssetStorage().CreateObject(name);
        _templates.AddObject(name, root);
        auto& projectile = root.AddComponent<T>();
        if constexpr (std::is_base_of_v<game::Projectile, T>) projectile._lifeTime = 5;
        return projectile;
    }
    // The pooled area template "Puddle" (a sphere damage area) and `area` set to drop it: one stack of
    // `dot` (ticking every 100 s, so only its passes count) per pass, a pass a second, radius 2, for 2.5 s.
    void AcidPuddle(game::SpawnBoosterApplyingAreaOnHitBoosterData& area,
                    game::DotConfigurableBoosterData& dot);
    // Templates read from documents, such as the shipped ones.
    DocumentTemplates& Templates() { return _templates; }
    // A copy of the weapon template `prototype` on the allied shooter's muzzle, set up with `weapon`;
    // it attacks its target by itself through its own animator.
    game::Weapon& Mount(const engine::SceneObject& prototype, const game::BaseWeaponCharacteristics& weapon);
    // An enemy of `health` filed in the registry, standing at (x, 0, z).
    game::Enemy& Target(const std::string& name, float x, float z, float health = 100);
    // A row of `count` targets at z, one unit apart from x = -(count - 1) / 2.
    std::vector<game::Enemy*> Row(const std::string& prefix, int count, float z, float health = 100);
    // The allied shooter at the origin facing +z, armed with `weapon`.
    game::Weapon& Shooter(const game::BaseWeaponCharacteristics& weapon);
    game::Enemy& ShooterUnit() { return *_shooter; }

    // The health an enemy has lost, and that of each of a list.
    static float Lost(game::Enemy& enemy);
    static std::vector<float> Losses(const std::vector<game::Enemy*>& units);

    // Runs the field for `seconds` of game time (60 frames a second).
    void Run(double seconds);

private:
    UnitsTestContext _context;
    game::Enemy& ShooterBody();

    DocumentTemplates _templates;
    game::Enemy* _shooter = nullptr;
};

}  // namespace units_test
