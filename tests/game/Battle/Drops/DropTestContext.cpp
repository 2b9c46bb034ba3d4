#include "tests/game/Battle/Drops/DropTestContext.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/GameResource.h"

namespace drop_test {

// The player and the resources come out of `units`, which works because `units` is declared before
// them and is therefore built first.
DropTestContext::DropTestContext(float pickUpRadius)
    : player(units.SpawnPlayer()),
      coins(units.Definitions().Add<game::GameResource>("Coins_Res")),
      exp(units.Definitions().Add<game::ExperienceResource>("Exp_Res")),
      gems(units.Definitions().Add<game::GameResource>("Gems_Res")) {
    holder.Mode = game::LevelMode::Main;
    auto& settings = units.Definitions().Add<game::DropSpawnSettings>("DropSpawnSettings");
    settings.minRadiusFromCenter = 1;
    settings.maxRadiusFromCenter = 2;
    // The modifier is added to the radius the character already has, so only the difference goes
    // in. With an own radius of 0.5 and a wanted radius of 2 the value would be 1.5.
    auto& radius = units.Definitions().Add<game::ParamModificatorBoosterData>("PickUp");
    radius.parameterType = game::ParamType::PickUpRadius;
    radius.modificationType = game::ModificatorType::Abs;
    // On top of the character's own radius.
    radius.value = pickUpRadius - player.characteristics.pickUpRadius;
    player.AddEffect(&radius, 1, game::EquipType::None);

    engine::SceneObject& poolObject = engine::SceneObject::Create("Pool");
    pool = &poolObject.AddComponent<game::ObjectPool>();
    // Pool and container need each other: the container registers the pool here, and the pool
    // receives the container through Inject below. The pool object therefore has to exist first
    // and can be injected only after this call.
    scope = units.Root().CreateChild([this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance<game::IPlayer>(player);
        builder.RegisterInstance(*pool);
        builder.RegisterInstance<game::ISoundPlayer>(sounds);
        builder.RegisterInstance<game::IExperienceController>(experience);
        builder.RegisterInstance<game::IBattleResourceController>(resources);
        builder.RegisterInstance(scaling);
        builder.RegisterInstance(holder);
        builder.RegisterInstance<engine::ISubscriber<game::ForceCollectResourceEvent>>(force);
        builder.RegisterInstance<engine::ISubscriber<game::WaveFinishedEvent>>(waveFinished);
        builder.RegisterInstance<engine::ISubscriber<game::NewWaveEvent>>(newWave);
        builder.Register<game::LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<game::PlayerPickUpHelper>(engine::Lifespan::Scoped).AsSelf();
    });
    engine::Engine& engine = units.World().Engine();
    pool->Inject(shelf, *scope, engine.GetPlatform().GetApplication(), engine.Assets());
    heap = std::make_unique<game::ResourceHeapController>(holder, resources);
    spawner = std::make_unique<game::DropSpawnController>(killed, dropped, units.Definitions(), *scope, *pool,
                                                          shelf, engine.Physics());
}

DropTestContext::~DropTestContext() {
    // The spawner goes first, while the brokers, pool and container it was given still exist,
    // whatever the order of the members.
    spawner.reset();
}

// Templates live in the asset storage and not in the active scene, so Live() does not count them.
// The returned reference lets a test adjust the template before anything is dropped from it. A
// second call with the same name redirects the shelf to the new template.
game::GameResourceObject& DropTestContext::Template(const std::string& name,
                                                    const game::GameResourceBase& resource, bool giveExp) {
    engine::SceneObject& root = engine::SceneSystem::Current().AssetStorage().CreateObject(name);
    auto& object = root.AddComponent<game::GameResourceObject>();
    object.resource = &resource;
    object.giveExp = giveExp;
    object.lifeTime = 5;
    shelf.byName[name] = &root;
    return object;
}

// The set is registered under `id` plus "_Set" and the drop data under `id`. Set and variant are
// the only ones of their kind and weigh 1, so the pick is certain unless a test changes the
// returned data.
game::DropData& DropTestContext::Data(const std::string& id, float chance,
                                      std::vector<std::pair<std::string, std::int32_t>> items,
                                      std::int32_t dropCount) {
    auto& set = units.Definitions().Add<game::DropSet>(id + "_Set");
    game::DropData::DropVariant variant;
    variant.weight = 1;
    for (const auto& [name, count] : items) {
        game::DropData::DropElement element;
        element.dropCount = count;
        element.item = game::AssetReference<engine::SceneObject>(name);
        variant.items.push_back(element);
    }
    set.variants.push_back(variant);
    auto& data = units.Definitions().Add<game::DropData>(id);
    data.dropChance = chance;
    data.dropCount = dropCount;
    data.ballisticsSettings.doBallisticDrop = false;
    game::DropData::DropSetSettings settings;
    settings.weight = 1;
    settings.dropSet = &set;
    data.dropSettings.push_back(settings);
    return data;
}

std::vector<game::GameResourceObject*> DropTestContext::Live() const {
    std::vector<game::GameResourceObject*> live;
    for (engine::SceneObject* object : engine::SceneSystem::Current().ActiveScene().GetRootObjects()) {
        // Objects given back to the pool stay around inactive, so they are skipped here.
        if (!object->ActiveSelf()) continue;
        if (auto* res = object->GetComponent<game::GameResourceObject>()) live.push_back(res);
    }
    return live;
}

}  // namespace drop_test
