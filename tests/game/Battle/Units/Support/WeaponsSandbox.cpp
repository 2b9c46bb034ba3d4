/*
 * Sets up a weapons field on top of the units' context and measures what shots do to targets. The
 * constructor passes the context a callback with the field's registrations. Targets get a collider
 * and a place in the enemy registry, while Mount() and Shooter() arm an allied unit kept in
 * _shooter. A test then lets time pass with Run() and reads the damage with Lost() or Losses().
 * ShooterUnit() needs an earlier Mount() or Shooter() call, which creates that unit.
 */
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/messaging/IPublisher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"
#include "tests/support/TempFolder.h"

namespace units_test {

namespace {

// Reads the whole file as text. A file that cannot be opened yields an empty string, which
// UnitsTestContext takes as no settings given and answers with its own layer list.
std::string PhysicsSettings() {
    std::ifstream stream(testing_support::SourceRoot() / "content/Settings/Physics.json", std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

WeaponsSandbox::WeaponsSandbox(std::function<void(engine::ContainerBuilder&)> extra)
    : _context(
          [this, &extra](engine::ContainerBuilder& builder) {
              // The context runs this callback after making its headless world, so the current
              // engine is the one of this field.
              game::EngineServicesInstaller::InstallEngineServices(builder, engine::Engine::Current());
              builder.RegisterInstance<game::IResourceProvider>(_templates);
              builder.Register<game::ResourcePrototypeProvider>(engine::Lifespan::Singleton).AsInterfaces();
              engine::RegisterComponentOnNewObject<game::ObjectPool>(builder, engine::Lifespan::Singleton,
                                                                     "Pool");
              builder.Register<game::LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<game::EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<game::BoosterEffectsApplier>(engine::Lifespan::Singleton).AsSelf();
              // Comes last, so a test's registrations override those of the field and the context.
              if (extra) extra(builder);
          },
          PhysicsSettings()) {}

WeaponsSandbox::~WeaponsSandbox() = default;

game::Enemy& WeaponsSandbox::Target(const std::string& name, float x, float z, float health) {
    game::EnemyCharacteristics characteristics;
    characteristics.maxHealth = health;
    game::Enemy& enemy = _context.SpawnEnemy(name, characteristics);
    enemy.GetTransform().SetPosition({x, 0, z});
    // The collider sits on the unit's own object, so the transform a shot hits is the one it aims at.
    enemy.GetObject().AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    auto& collider = enemy.GetObject().AddComponent<game::HitCollider>();
    collider.SetUnit(&enemy);
    // SpawnEnemy() injected the Enemy alone. The collider was added later, so it is injected here,
    // once it knows its unit and before Awake().
    _context.Root().Inject(collider);
    collider.Awake();
    Enemies().TryAddEnemy(enemy);
    return enemy;
}

std::vector<game::Enemy*> WeaponsSandbox::Row(const std::string& prefix, int count, float z, float health) {
    std::vector<game::Enemy*> row;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: three targets stand at -1, 0 and 1, four at -1.5, -0.5, 0.5
        // and 1.5. The casts keep the half, which integer division would drop.
        const float x = static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f;
        row.push_back(&Target(prefix + std::to_string(i), x, z, health));
    }
    return row;
}

game::Enemy& WeaponsSandbox::ShooterBody() {
    // Reused while set, so weapons mounted one after another share one unit. Unlike the targets,
    // it is not filed in Enemies() here.
    if (_shooter) return *_shooter;
    game::EnemyCharacteristics characteristics;
    characteristics.maxHealth = 1000;
    _shooter = &_context.SpawnEnemy("Shooter", characteristics, game::Faction::Allies);
    return *_shooter;
}

game::Weapon& WeaponsSandbox::Mount(const engine::SceneObject& prototype,
                                    const game::BaseWeaponCharacteristics& weapon) {
    game::Enemy& shooter = ShooterBody();
    engine::SceneObject& copy =
        engine::Instantiate(_context.Root(), prototype, &shooter.GetTransform(), false);
    copy.GetTransform().SetLocalPosition({0, 1, 0});
    auto* gun = copy.GetComponent<game::Weapon>();
    if (!gun) throw engine::InvalidOperationException("The template " + prototype.Name() + " has no Weapon");
    gun->Initialize(shooter.Parameters(), &weapon, &shooter, nullptr, nullptr, prototype.Name(), &Applier(),
                    &Pool(), game::EquipType::MainWeapon);
    gun->SetIsEnable(true);
    return *gun;
}

game::Weapon& WeaponsSandbox::Shooter(const game::BaseWeaponCharacteristics& weapon) {
    // Each call arms a shooter of its own.
    _shooter = nullptr;
    // With _shooter cleared this makes a new unit; the earlier one is not removed from the scene
    // here.
    ShooterBody();
    engine::SceneObject& muzzle = engine::SceneObject::Create("Muzzle", &_shooter->GetTransform());
    muzzle.GetTransform().SetLocalPosition({0, 1, 0.5f});
    game::Weapon& gun = muzzle.AddComponent<game::Weapon>();
    gun.projectileStart = engine::Ref<engine::Transform>(&muzzle.GetTransform());
    _context.Root().Inject(gun);
    gun.Initialize(_shooter->Parameters(), &weapon, _shooter, nullptr, nullptr, "Shooter", &Applier(),
                   &Pool(), game::EquipType::MainWeapon);
    // The bare muzzle object is given no animator that could time its shots.
    gun.SetIgnoreAttackAnimation(true);
    gun.SetControlledByPlayer(true);
    gun.SetIsEnable(true);
    return gun;
}

float WeaponsSandbox::Lost(game::Enemy& enemy) {
    // Uses the maximum at the time of the call, not the health given to Target(): a maximum of 100
    // with 70 left makes 30.
    return enemy.Health()->MaxValue() - enemy.Health()->Value();
}

std::vector<float> WeaponsSandbox::Losses(const std::vector<game::Enemy*>& units) {
    std::vector<float> losses;
    for (game::Enemy* enemy : units) losses.push_back(Lost(*enemy));
    return losses;
}

void WeaponsSandbox::Run(double seconds) {
    _context.World().Seconds(seconds);
}

void WeaponsSandbox::AcidPuddle(game::SpawnBoosterApplyingAreaOnHitBoosterData& area,
                                game::DotConfigurableBoosterData& dot) {
    auto& puddle = ProjectileTemplate<game::BoosterApplyingAreaRadial>("Puddle");
    puddle.GetObject().AddComponent<engine::SphereCollider>();
    puddle._area = engine::Ref<game::DamageArea>(&puddle.GetObject().AddComponent<game::DamageArea>());
    dot.TickDelay = 100;
    area.Area = "Puddle";
    // Holds the address of dot, so dot must live as long as area is in use.
    area.Data.Boosters = {&dot};
    area.Data.Stacks = 1;
    // One puddle does not reach this limit: with a second between passes, at most three of one
    // stack each fit into 2.5 s.
    area.Data.StacksLimit = 10;
    area.Data.StackDuration = 100;
    area.Data.FixedRadius = 2;
    area.Data.FixedPauseBetweenApplying = 1;
    area.Data.AreaLifetime = 2.5f;
}

}  // namespace units_test
