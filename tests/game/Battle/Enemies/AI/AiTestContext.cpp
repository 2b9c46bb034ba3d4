/*
 * Assembles the container that enemy AI tests run in and spawns initialised enemies into it. The
 * constructor adds its registrations to the units' test context and then spawns the player, which
 * the container reaches through a pointer read on demand. SpawnEnemy creates the object, sets its
 * fields, injects, prepares, initialises and registers, in that order.
 */
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/Enemies/AI/States/EnemyAIStatesResolver.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Battle/Weapons/WeaponVisualOverride.h"
#include "game/Core/FSM/Runtime/Core/FSMFactory.h"
#include "game/Utils/Pool/IPrototypeProvider.h"

namespace ai_test {

// Reads the context's public list on each call, so templates added after construction are found
// too. The first match wins, and an unknown name gives null.
class AiTestContext::Prototypes final : public game::IPrototypeProvider {
public:
    explicit Prototypes(AiTestContext& owner) : _owner(owner) {}
    engine::SceneObject* LoadPrototype(std::string_view name, engine::TypeId) override {
        for (engine::SceneObject* prototype : _owner.prototypes) {
            if (prototype->Name() == name) return prototype;
        }
        return nullptr;
    }

private:
    AiTestContext& _owner;
};

// Defined here, where Prototypes is complete; a unique_ptr to a merely declared class cannot be
// destroyed from the header.
AiTestContext::~AiTestContext() = default;

AiTestContext::AiTestContext() : _prototypes(std::make_unique<Prototypes>(*this)) {
    _units = std::make_unique<units_test::UnitsTestContext>([this](engine::ContainerBuilder& builder) {
        // The player does not exist yet at registration. The factory reads the pointer when
        // IPlayer is first resolved, which must therefore happen after the constructor's last
        // line.
        builder.RegisterFactory(engine::Lifespan::Singleton,
                                [this](engine::Container&) -> game::IPlayer& { return *_player; });
        builder.Register<game::LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
        builder.RegisterInstance(*_prototypes).As<game::IPrototypeProvider>();
        builder.Register<game::EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<game::EnemyAIStatesResolver>(engine::Lifespan::Singleton)
            .As<game::IFSMStateResolver<game::Enemy>>();
        builder.Register<game::FSMFactory<game::Enemy>>(engine::Lifespan::Singleton).AsSelf();
    });
    _player = &_units->SpawnPlayer(100);
}

game::Enemy& AiTestContext::SpawnEnemy(std::string name, const std::string& graph, engine::Vector3 position,
                                       game::EnemyCharacteristics characteristics, std::string weaponId,
                                       game::EnemyTag tag, game::Faction faction,
                                       const std::function<void(engine::SceneObject&)>& prepare) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::NavigationAgent>();
    if (!weaponId.empty()) {
        engine::SceneObject& weapon = engine::SceneObject::Create("Weapon");
        weapon.GetTransform().SetParent(&object.GetTransform(), false);
        weapon.AddComponent<game::Weapon>();
    }
    game::Enemy& enemy = object.AddComponent<game::Enemy>();
    enemy.characteristics = characteristics;
    enemy.tag = tag;
    enemy.faction = faction;
    enemy.aiData = graph;
    enemy.mainWeaponId = std::move(weaponId);
    _units->Root().Inject(enemy);
    // Runs after injection but before Initialize, so components added here are present when the
    // enemy sets itself up. If Initialize throws, the enemy is not registered.
    if (prepare) prepare(object);
    enemy.Initialize();
    Registry().TryAddEnemy(enemy);
    return enemy;
}

}  // namespace ai_test
