/*
 * Tests game::UnitSpawner together with a level, an enemy registry, an object pool and a spawn
 * point provider, while prototypes, boss events and booster effects come from test doubles. A test
 * puts templates on the shelf and their names in levelData, then calls Build, which makes the
 * level and the spawner on top of them. It then asks for a timed wave or for extra enemies, moves
 * the frame loop or the world's clock by chosen steps, and reads the outcome from the registry and
 * the skip counter. Wave tests that depend on the size of the first step run one frame before they
 * start the wave.
 */
#include "game/Battle/LevelSpace/UnitSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/detail/FramePool.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/SpawnPointProvider.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace {

using game::EnemyTag;
using game::IdleTimedEnemy;
using game::IdleWaveData;
using game::IdleWeightedEnemy;
using game::SpawnPoint;
using game::UnitSpawnType;

// Enemy templates made in code, inactive, found by name.
class TemplateShelf final : public game::IPrototypeProvider {
public:
    // Registers the template under its name, and a second call with the same name replaces the
    // first entry. The returned reference lets a test hand the template straight to the static
    // draw function or compare pointers.
    game::Enemy& Make(const std::string& name, EnemyTag tag, std::vector<std::string> additionalTags = {}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // The object is switched off before the enemy component goes on, so the component is never
        // added to an active object and the template itself takes no part in the fight.
        object.SetActive(false);
        game::Enemy& enemy = object.AddComponent<game::Enemy>();
        enemy.tag = tag;
        enemy.characteristics.additionalTags = std::move(additionalTags);
        _byName[name] = &object;
        return enemy;
    }
    // Ignores the requested type and answers by name alone. An unknown name gives null, which is
    // how the test with the "Missing" template provokes its error.
    engine::SceneObject* LoadPrototype(std::string_view name, engine::TypeId) override {
        const auto it = _byName.find(std::string(name));
        return it == _byName.end() ? nullptr : it->second;
    }

private:
    // Plain pointers to scene objects: the shelf only finds them and does not destroy them.
    std::map<std::string, engine::SceneObject*> _byName;
};

// Member order matters here. Members die in reverse order of declaration, so what the registry,
// the pool and the spawner were built on is declared above them. The constructor makes everything
// that does not depend on a test's templates or points; the rest waits for Build.
struct SpawnerFixture : ::testing::Test {
    // Fake effects write here until the context destroys their enemies, so it outlives the context.
    units_test::EffectLog log;
    units_test::UnitsTestContext context;
    TemplateShelf shelf;
    // LazyPlayer is built on this container, so the container is declared first and outlives it.
    std::unique_ptr<engine::Container> playerScope;
    std::unique_ptr<game::LazyPlayer> player;
    // Handed to the registry as its publisher, so a test can count the boss announcements and look
    // at what each one carries.
    levels_test::RecordingPublisher<game::BossSpawnedEvent> bosses;
    std::unique_ptr<game::EnemiesContainer> registry;
    game::IdleLevelDataHolder holder;
    game::IdleLevelData levelData;
    // Null until Build runs. The level is a component of a scene object, so the fixture keeps only
    // a plain pointer to it, as it does for the pool.
    game::Level* level = nullptr;
    game::ObjectPool* pool = nullptr;
    std::unique_ptr<game::EnemiesEffectsContainer> effects;
    std::unique_ptr<game::SpawnPointProvider> provider;
    std::unique_ptr<game::UnitSpawner> spawner;
    // Raised by the callback that Build adds to OnSpawnSkipped, once for each spawn the spawner
    // gives up on.
    int skipped = 0;

    SpawnerFixture() {
        // A fixed seed makes random choices repeat from run to run, which keeps the test that
        // counts 400 weighted draws stable.
        engine::Random::InitState(7);
        game::PlayerCore& core = context.SpawnPlayer();
        engine::ContainerBuilder builder;
        builder.RegisterInstance(static_cast<game::IPlayer&>(core)).As<game::IPlayer>();
        playerScope = builder.Build();
        player = std::make_unique<game::LazyPlayer>(*playerScope);
        registry = std::make_unique<game::EnemiesContainer>(*player, bosses);
        // The level's name has to appear in the error for a template that cannot be loaded, and a
        // test looks for this text.
        levelData.SetAssetName("Chapter1");
        // No provider means no boosters from this container by default. A test that wants some
        // replaces the container before Build, because Build passes the object it points to on to
        // the spawner.
        effects = std::make_unique<game::EnemiesEffectsContainer>(std::vector<game::IEnemyEffectsProvider*>{},
                                                                  context.Definitions(), context.Locks());
        engine::SceneObject& poolObject = engine::SceneObject::Create("Pool");
        pool = &poolObject.AddComponent<game::ObjectPool>();
        engine::Engine& engine = context.World().Engine();
        pool->Inject(shelf, context.Root(), engine.GetPlatform().GetApplication(), engine.Assets());
    }
    // Takes down the spawner first, since it was built on references to the provider and the
    // registry, then the provider and the registry themselves. The remaining members follow in
    // reverse order of declaration.
    ~SpawnerFixture() override {
        spawner.reset();
        provider.reset();
        registry.reset();
    }

    SpawnPoint& Point(const std::string& name, engine::Vector3 at, std::vector<EnemyTag> tags,
                      engine::Transform* parent) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // The point becomes a child of the level object before its local position is set, so the
        // coordinates a test gives are relative to the level.
        object.GetTransform().SetParent(parent, false);
        object.GetTransform().SetLocalPosition(at);
        SpawnPoint& point = object.AddComponent<SpawnPoint>();
        point.SetTags(std::move(tags));
        return point;
    }
    // A level whose wave points are those given; the spawner and its provider made on it.
    void Build(const std::vector<std::pair<std::vector<EnemyTag>, engine::Vector3>>& wavePoints) {
        // The template names in levelData must be set before this call, because a name that loads
        // no enemy makes Build itself throw. The steps run in order of dependence: points, level,
        // provider, spawner.
        engine::SceneObject& levelObject = engine::SceneObject::Create("Level");
        level = &levelObject.AddComponent<game::Level>();
        std::vector<SpawnPoint*> points;
        int i = 0;
        for (const auto& [tags, at] : wavePoints)
            points.push_back(&Point("P" + std::to_string(i++), at, tags, &levelObject.GetTransform()));
        level->SetWavesSpawnPoints(points);
        level->SetData(&levelData);
        level->Inject(*registry, nullptr, nullptr, holder);
        provider = std::make_unique<game::SpawnPointProvider>(*level);
        // The same points go to the level and to the provider, so both work from one set of
        // places.
        provider->UpdateSpawnPoints({}, points);
        spawner = std::make_unique<game::UnitSpawner>(*level, *registry, *pool, *effects, *provider, *player,
                                                      shelf, context.World().Loop());
        // The callback captures the fixture, which owns the spawner and so outlives the
        // subscription.
        spawner->OnSpawnSkipped.Add([this] { ++skipped; });
    }
    // Counts enemies without chests: after one grunt and one chest have spawned, this reads 1.
    // Chests are looked up through GetAvailableChests.
    int Alive() const { return registry->EnemiesCount(); }
};

// Gives regular enemies one effect of two stacks, and the other tags none.
class RegularsOnlyProvider final : public game::IEnemyEffectsProvider {
public:
    // Keeps only the address of the effect data, so the data has to outlive the provider.
    explicit RegularsOnlyProvider(const game::BoosterEffectData& effect) : _effect(&effect) {}
    void AddEffectsForEnemyByTag(std::vector<game::BoosterEffectInfo>& boosters, EnemyTag tag) override {
        // Appends to the caller's list and leaves what is already there. That makes leftovers from
        // an earlier spawn visible: if the list were not emptied in between, a boss spawned after
        // a grunt would carry the grunt's effect.
        if (tag == EnemyTag::Regular) boosters.emplace_back(_effect, 2.0f);
    }

private:
    const game::BoosterEffectData* _effect;
};

// The stacks of the test effects an enemy holds, one entry an effect.
std::vector<float> FakeStacks(const game::Enemy& enemy) {
    std::vector<float> stacks;
    for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
        // Effects of other types are passed over. An enemy that also holds damage, health and
        // reach from its progression row therefore still reads as just {2.0}.
        if (const auto* fake = dynamic_cast<const units_test::FakeEffect*>(effect.get()))
            stacks.push_back(fake->StackCount());
    }
    return stacks;
}

// Makes a wave whose regular part is drawn from the Regular tag alone. The regular spawn interval
// is duration / total, so 0.625 s with 5 enemies gives 0.125 s. A total of 0 leaves just the timed
// entries, if there are some.
IdleWaveData TimedWave(float duration, int total, std::vector<IdleTimedEnemy> timed = {}) {
    IdleWaveData wave;
    wave.Duration = duration;
    wave.TotalEnemyCount = total;
    wave.EnemyTags = {IdleWeightedEnemy(EnemyTag::Regular, 1)};
    wave.TimedEnemies = std::move(timed);
    return wave;
}

TEST_F(SpawnerFixture, AnEmptyWaveCompletesInTheCallingFrame) {
    shelf.Make("Grunt", EnemyTag::Regular);
    levelData._enemyTemplatesReferences = {"Grunt"};
    Build({{{EnemyTag::Regular}, {5, 0, 0}}});
    // The wave lasts 10 seconds but has nothing to spawn. The task must be complete on return,
    // with no frame run, so a caller does not wait out the duration.
    const IdleWaveData wave = TimedWave(10, 0);
    engine::Task<bool> task = spawner->SpawnTimedWave(wave, {}, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

TEST_F(SpawnerFixture, RegularEnemiesComeOneIntervalApartAndALongFrameBringsSeveral) {
    shelf.Make("Grunt", EnemyTag::Regular);
    levelData._enemyTemplatesReferences = {"Grunt"};
    Build({{{EnemyTag::Regular}, {5, 0, 0}},
           {{EnemyTag::Regular}, {-5, 0, 0}},
           {{EnemyTag::Regular}, {0, 0, 5}}});
    // These durations and frame steps are sums of powers of two, which floats hold exactly, so no
    // rounding can push a spawn into a neighbouring frame.
    const IdleWaveData wave = TimedWave(0.625f, 5);
    EXPECT_FLOAT_EQ(game::UnitSpawner::GetSpawnInterval(wave), 0.125f);
    engine::FrameLoop& loop = context.World().Loop();
    loop.RunFrame(0.0625);
    // The first pass runs in the calling frame with that frame's time.
    engine::Task<bool> task = spawner->SpawnTimedWave(wave, {}, 0);
    // The timer after each pass: 0.0625 gives none, 0.125 gives the first, 0.0625 none, 0.125 the
    // second. The long frame makes 0.3125, which gives two and leaves 0.0625, and the last step
    // fills that to 0.125 for the fifth. Five enemies come from three points, so a regular point
    // can serve more than once.
    std::vector<int> counts{Alive()};
    for (const double dt : {0.0625, 0.0625, 0.0625, 0.3125, 0.0625}) {
        loop.RunFrame(dt);
        counts.push_back(Alive());
    }
    // 0.3125 s on a 0.125 s interval: two at once, 0.0625 s kept on the timer.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 4, 5}));
    // The wave is still open in the frame that brings the last enemy; it takes one more frame to
    // complete.
    EXPECT_FALSE(task.IsCompleted());
    loop.RunFrame(0.0625);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

TEST_F(SpawnerFixture, TimedEntriesDueTogetherComeOutOnConsecutiveFramesInListOrder) {
    shelf.Make("Tank", EnemyTag::Tank);
    shelf.Make("Boss", EnemyTag::Boss);
    levelData._enemyTemplatesReferences = {"Tank", "Boss"};
    Build({{{EnemyTag::Tank}, {5, 0, 0}}, {{EnemyTag::Boss}, {-5, 0, 0}}, {{EnemyTag::Tank}, {0, 0, 5}}});
    // The list order is deliberately not the time order. The tank entry at 0 stands second but
    // comes first, while the boss and the single tank share the time 0.1 and keep their order in
    // the list.
    IdleWaveData wave =
        TimedWave(1, 0,
                  {IdleTimedEnemy(0.1f, 1, EnemyTag::Boss), IdleTimedEnemy(0, 2, EnemyTag::Tank),
                   IdleTimedEnemy(0.1f, 1, EnemyTag::Tank)});
    engine::FrameLoop& loop = context.World().Loop();
    // The first pass starts with 0.25 s on the clock, so all three entries are already due in it.
    // What spreads them over the frames is the limit of one entry a frame, not their times.
    loop.RunFrame(0.25);
    engine::Task<bool> task = spawner->SpawnTimedWave(wave, {}, 0);
    std::vector<std::string> tags;
    auto note = [&] {
        // Reads the whole registry afresh each time, so every expected list holds the earlier
        // enemies too and also checks their order.
        tags.clear();
        for (game::IEnemy* e : registry->GetAvailableEnemies()) tags.emplace_back(engine::EnumName(e->Tag()));
    };
    note();
    // Both tanks of one entry appear in the same pass: the limit is on entries, not on enemies.
    EXPECT_EQ(tags, (std::vector<std::string>{"Tank", "Tank"}));
    loop.RunFrame(0.25);
    note();
    EXPECT_EQ(tags, (std::vector<std::string>{"Tank", "Tank", "Boss"}));
    loop.RunFrame(0.25);
    note();
    EXPECT_EQ(tags, (std::vector<std::string>{"Tank", "Tank", "Boss", "Tank"}));
    loop.RunFrame(0.25);
    EXPECT_TRUE(task.IsCompleted());
}

// The spawner keeps a wave's lists for the next wave: a wave spawns only its own templates and timed
// entries, after a wave that ended and beside one that still spawns.
TEST_F(SpawnerFixture, AWaveSpawnsOnlyItsOwnTemplatesAndTimedEntriesAfterAndBesideAnother) {
    shelf.Make("Grunt", EnemyTag::Regular);
    shelf.Make("Tank", EnemyTag::Tank);
    levelData._enemyTemplatesReferences = {"Grunt", "Tank"};
    Build({{{EnemyTag::Regular}, {5, 0, 0}}, {{EnemyTag::Tank}, {-5, 0, 0}}});
    // Counts by tag over everything alive. Nothing dies in this test, so the expected numbers add
    // up from wave to wave.
    const auto counts = [this] {
        std::map<std::string, int> byTag;
        for (game::IEnemy* e : registry->GetAvailableEnemies())
            ++byTag[std::string(engine::EnumName(e->Tag()))];
        return byTag;
    };
    IdleWaveData grunts = TimedWave(0.5f, 2, {IdleTimedEnemy(0, 1, EnemyTag::Tank)});
    // Six tanks in 0.5 s is one about every 0.083 s, less than the 0.125 s frame, so some frames
    // have to bring two.
    IdleWaveData tanks = TimedWave(0.5f, 6);
    tanks.EnemyTags = {IdleWeightedEnemy(EnemyTag::Tank, 1)};
    engine::FrameLoop& loop = context.World().Loop();
    loop.RunFrame(0.125);
    engine::Task<bool> first = spawner->SpawnTimedWave(grunts, {}, 0);
    // The limit of 8 frames is one second, twice the wave's length. A wave that never ends then
    // fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 8 && !first.IsCompleted(); ++frame) loop.RunFrame(0.125);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"Regular", 2}, {"Tank", 1}}));

    engine::Task<bool> second = spawner->SpawnTimedWave(tanks, {}, 0);
    for (int frame = 0; frame < 8 && !second.IsCompleted(); ++frame) loop.RunFrame(0.125);
    ASSERT_TRUE(second.IsCompleted());
    // Only the 6 new tanks are added, 1 + 6 = 7. A grunt template kept from the first wave could
    // raise the Regular count, and its timed tank entry, if kept, would make 8 tanks.
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"Regular", 2}, {"Tank", 7}}));

    // Both at once: each keeps its own lists to its end.
    engine::Task<bool> third = spawner->SpawnTimedWave(grunts, {}, 0);
    engine::Task<bool> fourth = spawner->SpawnTimedWave(tanks, {}, 0);
    for (int frame = 0; frame < 8 && !(third.IsCompleted() && fourth.IsCompleted()); ++frame)
        loop.RunFrame(0.125);
    ASSERT_TRUE(third.IsCompleted() && fourth.IsCompleted());
    // The grunt wave adds 2 regulars and its timed tank, the tank wave adds 6 tanks: 2 + 2 = 4
    // regulars and 7 + 1 + 6 = 14 tanks.
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"Regular", 4}, {"Tank", 14}}));
}

TEST_F(SpawnerFixture, CancellingEndsTheWaveWithTrueAndKeepsWhatSpawned) {
    shelf.Make("Grunt", EnemyTag::Regular);
    levelData._enemyTemplatesReferences = {"Grunt"};
    Build({{{EnemyTag::Regular}, {5, 0, 0}}});
    const IdleWaveData wave = TimedWave(0.5f, 4);
    engine::FrameLoop& loop = context.World().Loop();
    loop.RunFrame(0.125);
    engine::CancellationTokenSource cts;
    engine::Task<bool> task = spawner->SpawnTimedWave(wave, cts.Token(), 0);
    // The interval is 0.5 / 4 = 0.125 s, exactly the frame already run, so the first enemy comes
    // out inside the call.
    EXPECT_EQ(Alive(), 1);
    cts.Cancel();
    // Another full interval passes in this frame, so without the cancellation a second enemy would
    // be due.
    loop.RunFrame(0.125);
    ASSERT_TRUE(task.IsCompleted());
    // A cancelled wave ends with true, just like one that ran to its end, so the result alone does
    // not tell the two apart.
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(Alive(), 1);
}

TEST_F(SpawnerFixture, ASpawnThatCannotBeMadeIsReportedAndStillCounted) {
    shelf.Make("Chest", EnemyTag::Chest);
    levelData._enemyTemplatesReferences = {"Chest"};
    // One chest point and one inactive regular point; Tank has neither template nor point.
    Build({{{EnemyTag::Chest}, {5, 0, 0}}});
    IdleWaveData wave =
        TimedWave(1, 0, {IdleTimedEnemy(0, 2, EnemyTag::Chest), IdleTimedEnemy(0, 1, EnemyTag::Tank)});
    engine::FrameLoop& loop = context.World().Loop();
    loop.RunFrame(0.25);
    engine::Task<bool> task = spawner->SpawnTimedWave(wave, {}, 3);
    // Nothing more can come out in these frames, yet they are needed: the two entries are handled
    // on separate frames, and the wave then has to finish. A failed spawn must count as done, or
    // the task would stay open.
    loop.RunFrame(0.25);
    loop.RunFrame(0.25);
    ASSERT_TRUE(task.IsCompleted());
    // The second chest finds its only point taken.
    EXPECT_EQ(registry->GetAvailableChests().size(), 1u);
    // One skip is the second chest, the other is the tank.
    EXPECT_EQ(skipped, 2);
}

TEST_F(SpawnerFixture, WeightsAreSharedAmongATagsTemplatesThatCarryAnAskedLabel) {
    shelf.Make("IceGrunt", EnemyTag::Regular, {"ice"});
    shelf.Make("FireGrunt", EnemyTag::Regular, {"fire"});
    shelf.Make("IceTank", EnemyTag::Tank, {"ice", "big"});
    shelf.Make("Swarmer", EnemyTag::Swarm);
    // IceGrunt is listed twice on purpose. The expected weights show that it counts once:
    // Regular's 4 is halved between two templates, not split in three.
    levelData._enemyTemplatesReferences = {"IceGrunt", "FireGrunt", "IceTank", "IceGrunt", "Swarmer"};
    Build({{{EnemyTag::Regular}, {5, 0, 0}}});
    // Boss has the largest weight but no template on the shelf, so it must drop out without
    // changing the weights of the others.
    const std::vector<IdleWeightedEnemy> kinds{
        IdleWeightedEnemy(EnemyTag::Regular, 4), IdleWeightedEnemy(EnemyTag::Tank, 1),
        IdleWeightedEnemy(EnemyTag::Swarm, 3), IdleWeightedEnemy(EnemyTag::Boss, 9)};
    auto names = [](const game::UnitSpawner::WeightedTemplates& pairs) {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& [t, w] : pairs) out.emplace_back(t->GetObject().Name(), w);
        return out;
    };
    using Named = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(names(spawner->GetAllWeightedEnemyTemplates(kinds, {})),
              (Named{{"IceGrunt", 2.0f}, {"FireGrunt", 2.0f}, {"IceTank", 1.0f}, {"Swarmer", 3.0f}}));
    // The label filter comes before the split. With FireGrunt gone, IceGrunt takes the whole 4
    // instead of 2. Swarmer carries no label and falls out, while IceTank stays, since one
    // matching label among its two is enough.
    const std::vector<std::string> ice{"ice"};
    EXPECT_EQ(names(spawner->GetAllWeightedEnemyTemplates(kinds, ice)),
              (Named{{"IceGrunt", 4.0f}, {"IceTank", 1.0f}}));
}

TEST_F(SpawnerFixture,
       AWeightedDrawTakesTheFirstEntryWhoseRunningSumPassesTheDrawAndTheLastWhenAllWeightsAreZero) {
    game::Enemy& a = shelf.Make("A", EnemyTag::Regular);
    game::Enemy& b = shelf.Make("B", EnemyTag::Regular);
    game::Enemy& c = shelf.Make("C", EnemyTag::Regular);
    // With all weights zero no running sum can pass the draw, so the last entry is the fallback.
    EXPECT_EQ(game::UnitSpawner::GetRandomWeightedEnemyTemplate({{&a, 0}, {&b, 0}, {&c, 0}}), &c);
    // The zero entry in front must never win, even on a draw of 0: its running sum has to exceed
    // the draw, not just equal it.
    EXPECT_EQ(game::UnitSpawner::GetRandomWeightedEnemyTemplate({{&a, 0}, {&b, 5}, {&c, 0}}), &b);
    int first = 0;
    // Weights 1 and 3 give the first entry a quarter of the draws, about 100 of 400. The standard
    // deviation is about 8.7, so the bounds of 60 and 140 lie more than four deviations away and
    // still catch an even split, which would give about 200.
    for (int i = 0; i < 400; ++i)
        first += game::UnitSpawner::GetRandomWeightedEnemyTemplate({{&a, 1}, {&b, 3}}) == &a;
    EXPECT_GT(first, 60);
    EXPECT_LT(first, 140);
}

TEST_F(SpawnerFixture, ATemplateLoadingNoEnemyFailsNamingItAndTheLevel) {
    // The name is in the level data but was never put on the shelf, so the lookup gives null. The
    // error must come out of Build, before a spawn is asked for.
    levelData._enemyTemplatesReferences = {"Missing"};
    try {
        Build({});
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Missing"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Chapter1"), std::string::npos);
    }
}

TEST_F(SpawnerFixture, KillAllEnemiesLeavesChestsAndFacesSpawnedEnemiesTowardThePlayer) {
    shelf.Make("Grunt", EnemyTag::Regular);
    shelf.Make("Chest", EnemyTag::Chest);
    levelData._enemyTemplatesReferences = {"Grunt", "Chest"};
    Build({{{EnemyTag::Regular}, {0, 0, 10}}, {{EnemyTag::Chest}, {10, 0, 0}}});
    spawner->SpawnExtraEnemy(EnemyTag::Regular, 1, 0);
    spawner->SpawnExtraEnemy(EnemyTag::Chest, 1, 0);
    // Two units were spawned, but the chest is not among the enemies.
    ASSERT_EQ(Alive(), 1);
    // The player stands at the origin: the grunt at +z looks down -z.
    const engine::Vector3 forward = registry->GetAvailableEnemies()[0]->GetTransform().Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    // Only the enemies go: the count falls to 0 while the chest spawned beside them is still
    // listed.
    spawner->KillAllEnemies(false);
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(registry->GetAvailableChests().size(), 1u);
}

// The spawner keeps one booster list from spawn to spawn: each enemy gets the boosters of its own tag
// and none of the enemy spawned before it, and a pooled enemy's warm respawn takes nothing from the heap.
TEST_F(SpawnerFixture, EachSpawnGetsOnlyItsOwnTagsBoostersAndAWarmRespawnTakesNothingFromTheHeap) {
    units_test::RegisterFakeTypes();
    units_test::AddFakeKind(context, game::HeldEffectRule::New, log);
    auto& aura = context.Definitions().Add<units_test::FakeBoosterData>("RegularAura");
    // Every enemy also gets its stage row's damage, health and reach.
    auto& config = context.Definitions().Add<game::IdleParamsConfig>("IdleParamsConfig");
    config.DamageEnemy = &units_test::ParamDefinition(context, "DamageEnemy", game::ParamType::Damage,
                                                      game::ModificatorType::Abs, 1);
    config.HpEnemy = &units_test::ParamDefinition(context, "HpEnemy", game::ParamType::MaxHealth,
                                                  game::ModificatorType::Abs, 1);
    config.AttackDistanceEnemy = &units_test::ParamDefinition(
        context, "AttackDistanceEnemy", game::ParamType::AttackDistance, game::ModificatorType::Abs, 1);
    config.EnemyAttackDistanceConfig._playerChairs = {{nullptr, 1.5f}};
    for (const char* name : {"Grunt", "Boss"}) {
        auto& rows =
            context.Definitions().Add<game::EnemyProgressionConfig>(std::string(name) + "Progression");
        // One row is enough for each enemy kind in this test.
        rows.Enemy = name;
        rows.Data.resize(1);
        rows.Data[0].Damage = 3;
        rows.Data[0].Hp = 40;
    }
    RegularsOnlyProvider regularsOnly(aura);
    // Has to happen before Build, which hands the container over to the spawner by reference.
    effects = std::make_unique<game::EnemiesEffectsContainer>(
        std::vector<game::IEnemyEffectsProvider*>{&regularsOnly}, context.Definitions(), context.Locks());
    shelf.Make("Grunt", EnemyTag::Regular);
    shelf.Make("Boss", EnemyTag::Boss);
    levelData._enemyTemplatesReferences = {"Grunt", "Boss"};
    Build({{{EnemyTag::Regular}, {0, 0, 10}}, {{EnemyTag::Boss}, {10, 0, 0}}});
    // The grunt comes first and the boss right after it, so a booster left in the kept list would
    // turn up on the boss.
    spawner->SpawnExtraEnemy(EnemyTag::Regular, 1, 0);
    spawner->SpawnExtraEnemy(EnemyTag::Boss, 1, 0);
    ASSERT_EQ(Alive(), 2);
    const auto& alive = registry->GetAvailableEnemies();
    // Tells the two apart by tag, so the test does not rest on the order in which the registry
    // lists them.
    game::Enemy* grunt = alive[0]->Tag() == EnemyTag::Regular ? static_cast<game::Enemy*>(alive[0])
                                                              : static_cast<game::Enemy*>(alive[1]);
    game::Enemy* boss =
        alive[0] == grunt ? static_cast<game::Enemy*>(alive[1]) : static_cast<game::Enemy*>(alive[0]);
    EXPECT_EQ(FakeStacks(*grunt), std::vector<float>{2.0f});
    EXPECT_TRUE(FakeStacks(*boss).empty());
    // Only the grunt's effect was activated; a second activation here would mean the boss had
    // received one as well.
    EXPECT_EQ(log.activations, 1);

    // Two lives warm the pooled body and the
    // kept storage, and the third respawn is measured.
    const auto respawn = [&] {
        grunt->Die();
        context.World().Seconds(grunt->BurnDelay() + 5.0);
        // The sunk body goes back to the pool it came from (the fixture's pool is not in its scope).
        pool->Release(grunt);
        // Counting starts after the death, the wait and the release, so only the spawn itself is
        // measured. The count is read before the assertions run, which may allocate on their own.
        testing_support::AllocationCounter allocations;
        spawner->SpawnExtraEnemy(EnemyTag::Regular, 1, 0);
        return allocations.Count();
    };
    for (int life = 0; life < 3; ++life) {
        const std::uint64_t made = respawn();
        ASSERT_EQ(Alive(), 2);
        const auto& now = registry->GetAvailableEnemies();
        // The same pointer has to come back, or the spawn would have made a new body and the heap
        // count would say nothing about a warm respawn.
        ASSERT_EQ(now[0] == boss ? now[1] : now[0], grunt) << "the respawn takes the pooled body";
        // Exactly one effect of two stacks in each life: the effects of the previous life must not
        // pile up on the reused body.
        EXPECT_EQ(FakeStacks(*grunt), std::vector<float>{2.0f}) << "life " << life;
        EXPECT_TRUE(FakeStacks(*boss).empty());
        // The count is checked in the third life alone, and only when the frame pool is switched
        // on, since coroutine frames may otherwise come from the heap.
        if (life == 2 && engine::detail::FramePoolEnabled()) {
            EXPECT_EQ(made, 0u);
        }
    }
}

// The observer of new bodies hears of a spawn only when the pool holds no body of its template, once
// as it starts and once as it ends, and of none once the observer is taken away.
TEST_F(SpawnerFixture, OnlyASpawnThatMakesANewBodyIsToldToTheObserver) {
    shelf.Make("Grunt", EnemyTag::Regular);
    levelData._enemyTemplatesReferences = {"Grunt"};
    Build({{{EnemyTag::Regular}, {0, 0, 10}}});
    std::vector<bool> heard;
    // The observer is a plain function with an untyped pointer passed back to it, so the lambda
    // cannot capture and reaches the list through that pointer. The list must live as long as the
    // observer is set.
    spawner->ObserveNewBodies(
        [](void* list, bool entering) { static_cast<std::vector<bool>*>(list)->push_back(entering); },
        &heard);
    spawner->SpawnExtraEnemy(EnemyTag::Regular, 2, 0);
    ASSERT_EQ(Alive(), 2);
    // The pairs do not nest: the first new body is finished before the second one starts.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    game::Enemy* grunt = static_cast<game::Enemy*>(registry->GetAvailableEnemies()[0]);
    grunt->Die();
    context.World().Seconds(grunt->BurnDelay() + 5.0);
    // Puts exactly one body in the pool. The next spawn uses it up in silence, and the one after
    // that finds the pool empty and is reported again.
    pool->Release(grunt);
    heard.clear();
    spawner->SpawnExtraEnemy(EnemyTag::Regular, 1, 0);
    EXPECT_TRUE(heard.empty()) << "the pooled body is taken";
    spawner->SpawnExtraEnemy(EnemyTag::Regular, 1, 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    spawner->ObserveNewBodies(nullptr, nullptr);
    heard.clear();
    spawner->SpawnExtraEnemy(EnemyTag::Regular, 1, 0);
    EXPECT_TRUE(heard.empty());
    // Two spawned, one died, then three more came: 2 - 1 + 3 = 4. The last of them came out
    // normally though nobody was observing.
    EXPECT_EQ(Alive(), 4);
}

// A boss counts as one once its spawn has played, and a dead unit frees its point, so a chest point
// whose chest was broken takes the next chest.
TEST_F(SpawnerFixture, ASpawnedBossIsFiledAsABossAfterItsSpawnAndADeadUnitFreesItsPoint) {
    shelf.Make("Boss", EnemyTag::Boss);
    shelf.Make("Chest", EnemyTag::Chest);
    levelData._enemyTemplatesReferences = {"Boss", "Chest"};
    Build({{{EnemyTag::Boss}, {0, 0, 10}}, {{EnemyTag::Chest}, {10, 0, 0}}});
    spawner->SpawnExtraEnemy(EnemyTag::Boss, 1, 0);
    ASSERT_EQ(Alive(), 1);
    game::Enemy& boss = static_cast<game::Enemy&>(*registry->GetAvailableEnemies()[0]);
    // The boss is already among the available enemies but is not yet filed as a boss, and no event
    // has gone out.
    EXPECT_FALSE(registry->IsAnyBossesAlive());
    EXPECT_TRUE(bosses.messages.empty());
    // BurnDelay serves here as the length of the spawn, and the extra 0.05 s carries the clock
    // just past its end.
    context.World().Seconds(boss.BurnDelay() + 0.05);
    EXPECT_TRUE(registry->IsAnyBossesAlive());
    ASSERT_EQ(bosses.messages.size(), 1u);
    EXPECT_EQ(bosses.messages[0].Boss, &boss);
    context.World().Seconds(2.0);
    // Two more seconds must bring no second announcement for the same boss.
    EXPECT_EQ(bosses.messages.size(), 1u);
    boss.Explode(false);
    EXPECT_FALSE(registry->IsAnyBossesAlive());

    spawner->SpawnExtraEnemy(EnemyTag::Chest, 1, 0);
    ASSERT_EQ(registry->GetAvailableChests().size(), 1u);
    // The level has a single chest point, so the count goes from 0 with the chest standing to 1
    // once it has exploded.
    EXPECT_EQ(SpawnPoint::GetEmptyPointsCount(EnemyTag::Chest), 0);
    registry->GetAvailableChests()[0]->Explode(false);
    EXPECT_EQ(SpawnPoint::GetEmptyPointsCount(EnemyTag::Chest), 1);
    spawner->SpawnExtraEnemy(EnemyTag::Chest, 1, 0);
    EXPECT_EQ(registry->GetAvailableChests().size(), 1u);
    // The second chest found the freed point. Had the point stayed taken, this spawn would have
    // been skipped, as in the test with two chests on one point.
    EXPECT_EQ(skipped, 0);
}

}  // namespace
