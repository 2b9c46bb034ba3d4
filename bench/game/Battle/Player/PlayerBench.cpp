/*
 * Measures one update of a fully equipped player built from the game's content files. The
 * container, templates, definitions, equipment and target are prepared first, and the player is
 * instantiated last from its template. In the loop a world frame runs with the clock paused, then
 * a single player update is timed and its allocations are added up separately.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/EnemyFinder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace player_bench {

// Reads a content file whole. A file that cannot be opened yields an empty string and no
// exception, so a wrong path first shows where the template is used.
std::string Shipped(const std::string& relative) {
    std::ifstream in(testing_support::SourceRoot() / "content" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Quiet {
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    ~Quiet() { engine::Log::SetConsoleEnabled(true); }
};

}  // namespace player_bench

// The battle player's frame step (target search, fire units, booster tick) with five ranged weapons on
// the shipped metal chair, three of one kind in a group, and an enemy in reach; frames run between the
// measured steps so the weapons fire and reload as in a battle.
static void BM_PlayerFrameStepWithFiveWeapons(benchmark::State& state) {
    // First local, hence last destroyed: the console stays quiet while the context below is torn
    // down.
    player_bench::Quiet quiet;
    // Templates and skin are declared before the context that registers them, so they outlive its
    // container.
    units_test::DocumentTemplates templates;
    game::DefaultPlayerData skin;
    skin.Template = game::CharacterAssetReference("PlayerCharacter");
    units_test::UnitsTestContext context{[&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(templates).As<game::IResourceProvider>();
        builder.RegisterInstance(skin);
        builder.Register<game::LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<game::EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<game::EnemyFinder>(engine::Lifespan::Singleton).AsSelf();
    }};
    // The shipped chair and character name the content's meshes, materials and animator settings.
    units_test::ContentFiles::ServeAssets(context.World());
    // The names are lookup keys and must match their users: the body part asks for Chair_Metal,
    // the skin for PlayerCharacter, the weapon data for Gun, and the Load call below for Player.
    templates.Add("Chair_Metal", player_bench::Shipped("Templates/Chairs/Chair_Metal.json"));
    templates.Add("PlayerCharacter", player_bench::Shipped("Templates/PlayerCharacter.json"));
    templates.Add("Player", player_bench::Shipped("Templates/Player.json"));
    templates.Add("Gun", R"({"name": "Gun", "components": [{"type": "Weapon"}]})");
    context.Definitions().Add<game::BodyPartDataConfig>("Body").PrefabReference =
        game::AssetReference<engine::SceneObject>("Chair_Metal");
    context.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 100}},
                  "Body");
    // The shortest reach is 5 and the target stands 4 from the origin, so all five weapons are
    // meant to have it in range.
    const float reaches[] = {9, 9, 9, 7, 5};
    for (int i = 0; i < 5; ++i) {
        // The ids chain the definitions: for i = 0 the characteristics are Gun0, the weapon data
        // Gun0Data and the part Gun0Part. Data and part both refer to the same characteristics,
        // and Equip names the part.
        const std::string id = "Gun" + std::to_string(i);
        auto& data = context.Definitions().Add<game::RangeWeaponCharacteristic>(id);
        data._attackDistance = reaches[i];
        data.attackSpeed = 3;
        data._projectileCount = 0;
        data._damageDistance = -1;
        auto& resource = context.Definitions().Add<game::WeaponDataConfig>(id + "Data");
        resource.weaponCharacteristics = game::DefinitionReference<game::BaseWeaponCharacteristics>(&data);
        resource.weaponReference = game::WeaponReference("Gun");
        auto& part = context.Definitions().Add<game::WeaponPartDataConfig>(id + "Part");
        part.Weapon = game::DefinitionReference<game::BaseWeaponCharacteristics>(&data);
        // Each weapon accepts all five slots, so five weapons can share the chair in whatever
        // order they are fitted.
        part._chairSlots = {game::ChairSlot::RightArm, game::ChairSlot::LeftArm, game::ChairSlot::TopRail,
                            game::ChairSlot::TopRailRight, game::ChairSlot::TopRailLeft};
        // Relies on the EquipType values 0 to 4 being the weapons' places; a reordered enum would
        // equip them elsewhere.
        context.Equip(static_cast<game::EquipType>(i), game::PartType::Weapon,
                      {{game::ParamType::Damage, 10}}, id + "Part");
    }
    game::Enemy& enemy = context.SpawnEnemy("Target");
    enemy.GetTransform().SetPosition({0, 0, 4});
    context.Root().Resolve<game::EnemiesContainer>().TryAddEnemy(enemy);
    engine::SceneObject& object =
        engine::Instantiate(context.Root(), *templates.Load<engine::SceneObject>("Player"));
    // Dereferenced without a check, so the Player template has to carry a PlayerCore component.
    auto& player = *object.GetComponent<game::PlayerCore>();
    context.World().Frames(3);
    std::uint64_t stepAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        context.World().Frames(1);
        // A new counter per iteration, created after the world frame, keeps that frame's
        // allocations out. The sum is carried in stepAllocations: steps with 2 and 0 allocations
        // report 1.
        testing_support::AllocationCounter allocations;
        state.ResumeTiming();
        player.Update();
        state.PauseTiming();
        stepAllocations += allocations.Count();
        state.ResumeTiming();
    }
    // Only the measured steps' allocations; the tasks a step starts take their frames from the frame pool.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(stepAllocations), benchmark::Counter::kAvgIterations);
    // Shows how many weapons the player really holds, so a part that was not fitted is noticed
    // beside the timing.
    state.counters["weapons"] = static_cast<double>(player.Weapons().size());
}
BENCHMARK(BM_PlayerFrameStepWithFiveWeapons);
