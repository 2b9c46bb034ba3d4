/*
 * Times two per-frame costs of the battle's on-screen indicators: adding hits to damage numbers
 * that are already live, and the late step of enemy health bars. Both benchmarks build their own
 * UnitsTestContext, bring the objects into a steady state, and only then create the
 * AllocationCounter, so allocations made during set-up stay out of allocs/op. The inner block
 * destroys the context before console logging is switched back on, so tear-down is quiet too.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/LocationHealthBar.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationObj.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationsSpawner.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace world_indication_bench {

// Builds a template in the asset storage of the current SceneSystem, so a context has to exist
// before the call. One TextRenderer on a child object fills both _text and _meshRenderer.
game::WorldNotificationObj& NotificationTemplate(const char* name) {
    engine::SceneObject& proto = engine::SceneSystem::Current().AssetStorage().CreateObject(name);
    auto& notification = proto.AddComponent<game::WorldNotificationObj>();
    engine::SceneObject& text = engine::SceneObject::Create("Text", &proto.GetTransform());
    notification._text = text.AddComponent<engine::TextRenderer>();
    notification._meshRenderer = notification._text.Get();
    return notification;
}

}  // namespace world_indication_bench

// A frame's 50 hits on enemies whose numbers are already on screen, among 200 live numbers: each hit
// finds its owner's number and adds to it.
static void BM_FiftyDamageMessagesIntoTwoHundredLiveNumbers(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    {
        units_test::UnitsTestContext context;
        engine::SceneObject& root = engine::SceneObject::Create("WorldNotifications");
        // The root stays inactive until the spawner's fields are set and its dependencies
        // injected, so whatever the spawner does on activation finds them in place.
        root.SetActive(false);
        auto& spawner = root.AddComponent<game::WorldNotificationsSpawner>();
        spawner._damageTextProto = world_indication_bench::NotificationTemplate("BenchDamage");
        spawner._critTextProto = world_indication_bench::NotificationTemplate("BenchCrit");
        spawner._expTextProto = world_indication_bench::NotificationTemplate("BenchExp");
        spawner._poolInitialSize = 200;
        spawner._pool = engine::SceneObject::Create("Pool", &root.GetTransform()).GetTransform();
        // A duration this long keeps the numbers from running out while the benchmark repeats, so
        // the loop goes on meeting live numbers.
        spawner._damageSettings.duration = 1e6f;
        spawner._damageSettings.lifetimeExtension = 1;
        context.Root().Inject(spawner);
        root.SetActive(true);
        context.World().Frames(1);
        std::vector<game::Enemy*> enemies;
        for (int i = 0; i < 200; ++i) enemies.push_back(&context.SpawnEnemy("Enemy"));
        game::DamageReceiveEvent message;
        message.DamageValue = 3;
        message.UnclampedDamage = 3;
        // One message per enemy puts the 200 numbers in place before timing starts. The loop then
        // measures adding to a number rather than creating one.
        for (game::Enemy* enemy : enemies) {
            message.Owner = enemy;
            spawner.OnDamage(message);
        }
        context.World().Frames(1);
        int next = 0;
        testing_support::AllocationCounter allocations;
        for (auto _ : state) {
            for (int hit = 0; hit < 50; ++hit) {
                // 37 and 200 share no factor, so the 50 hits of one iteration go to 50 different
                // enemies, spread over the list: 37, 74, 111, 148, 185, then 222 % 200 = 22.
                message.Owner = enemies[static_cast<std::size_t>((next += 37) % 200)];
                spawner.OnDamage(message);
            }
        }
        // kAvgIterations divides the total by the iteration count, so the figure is per frame of
        // 50 hits, not per hit.
        state.counters["allocs/op"] =
            benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
        // Reported so a reader can check that the loop really ran against the intended 200
        // numbers.
        state.counters["live"] = static_cast<double>(spawner.LiveDamageCount());
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_FiftyDamageMessagesIntoTwoHundredLiveNumbers);

// The late step of 200 enemy health bars after a hit: the trailing fills wait, slide, then rest.
static void BM_TwoHundredHealthBarsLateStep(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    {
        units_test::UnitsTestContext context;
        std::vector<game::LocationHealthBar*> bars;
        std::vector<game::Enemy*> enemies;
        game::EnemyCharacteristics config;
        // A pool of a million against one hit of 1 keeps the enemies alive, so all 200 bars still
        // have a living owner.
        config.maxHealth = 1000000;
        for (int i = 0; i < 200; ++i) {
            game::Enemy& enemy = context.SpawnEnemy("Enemy", config);
            engine::SceneObject& object = engine::SceneObject::Create("Bar", &enemy.GetTransform());
            auto& bar = object.AddComponent<game::LocationHealthBar>();
            engine::SceneObject& view = engine::SceneObject::Create("View", &object.GetTransform());
            // The view and its two renderers are wired by hand and must be set before the bar is
            // connected and stepped.
            bar._view = view;
            bar._healthBarRenderer = engine::SceneObject::Create("Health", &view.GetTransform())
                                         .AddComponent<engine::SpriteRenderer>();
            bar._whiteHealthBarRenderer = engine::SceneObject::Create("White", &view.GetTransform())
                                              .AddComponent<engine::SpriteRenderer>();
            // Connected before any damage is dealt, so the hit further down lands on health that
            // the bar already follows.
            bar.ConnectToUnitHealth(*enemy.Health());
            bars.push_back(&bar);
            enemies.push_back(&enemy);
        }
        context.World().Frames(1);
        const game::DamageParams hit(1, 1, false, game::DamageType::Weapon, "Bench", "Tag", {}, {}, nullptr,
                                     game::EquipType::None);
        // The hit is dealt once, outside the timing; the loop itself does no damage.
        for (game::Enemy* enemy : enemies) enemy->Health()->SetDamage(hit);
        // One untimed step first, so work a bar does only on its first step after the hit is
        // neither timed nor counted.
        for (game::LocationHealthBar* bar : bars) bar->LateUpdate();
        testing_support::AllocationCounter allocations;
        for (auto _ : state) {
            // One iteration is 200 direct LateUpdate calls without the rest of the world's frame,
            // so divide by 200 for the cost of one bar.
            for (game::LocationHealthBar* bar : bars) bar->LateUpdate();
        }
        state.counters["allocs/op"] =
            benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_TwoHundredHealthBarsLateStep);
