/*
 * Builds a headless battle for tests and drives it. The constructor prepares the root context, the
 * random sequence, the player and the message log; the test then adds templates, spawn points and
 * chapters, and Start assembles a child container around them and sets the battle going. Start
 * gathers the spawn points that exist at that moment, and the accessors for the scene's services
 * resolve from the container it creates, so they need Start first. Frames and KillAll then move
 * the battle on, while the log, the run ends and the recording members collect what happened.
 */
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"

#include "engine/core/FrameLoop.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/LevelSpace/SpawnPointProvider.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Run/LevelScenarios/BattleStarter.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/Run/LevelScenarios/ScenarioResolver.h"
#include "game/Battle/Run/LevelScenarios/WinLoseController.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/Run/WaveProgression/WaveProgressTrackerFactory.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticState.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace levels_test {

game::IdleWaveData Wave(float duration, int total, std::vector<game::IdleTimedEnemy> timed,
                        float killAllTimer, bool boss) {
    // Regular is the sole entry of the weighted list, so a test that wants another kind of enemy
    // in the wave passes it through `timed`.
    return game::IdleWaveData(boss, duration, total, 0, {game::IdleWeightedEnemy(game::EnemyTag::Regular, 1)},
                              {}, std::move(timed), {}, killAllTimer);
}

// The object is deactivated before the Enemy is attached, so the template does not take part in
// the scene as a live unit. The returned reference lets a test adjust the template further. Making
// a second template under the same name redirects the lookup to the newer object.
game::Enemy& TemplateShelf::Make(const std::string& name, game::EnemyTag tag,
                                 std::vector<std::string> additionalTags) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    game::Enemy& enemy = object.AddComponent<game::Enemy>();
    enemy.tag = tag;
    enemy.characteristics.additionalTags = std::move(additionalTags);
    enemy.characteristics.maxHealth = 10;
    _byName[name] = &object;
    return enemy;
}

// Ignores the requested type and looks the name up as it stands; the map's transparent comparator
// takes the string_view without building a string. An unknown name gives null.
engine::SceneObject* TemplateShelf::LoadPrototype(std::string_view name, engine::TypeId) {
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

void RecordingResources::Add(const game::ResourceRewardData& reward, std::string_view source) {
    // A reward whose resource resolves to null is still recorded, with an empty id, so `added` has
    // one entry for each call.
    const game::GameResourceBase* resource = reward.resource.Get();
    added.push_back(
        {resource ? resource->Id() : "", static_cast<float>(reward.resCount), std::string(source)});
}

void RecordingResources::Add(const game::GameResourceBase& resource, float count, std::string_view source,
                             bool, bool) {
    added.push_back({resource.Id(), count, std::string(source)});
}

SeededBattle::SeededBattle(std::uint64_t seed) {
    // Room for every line a test's run logs, so that counting a wave's allocations counts no log growth.
    _log.reserve(256);
    // The pass statistics are registered in the root and not in the battle's container, so
    // Passes() works before Start and does not depend on `_scene`.
    _context = std::make_unique<units_test::UnitsTestContext>([](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_unique<game::LevelPassStatisticState>());
        builder.Register<game::LazyState<game::LevelPassStatisticState>>(engine::Lifespan::Singleton)
            .AsSelf();
        builder.Register<game::LevelPassStatisticModule>(engine::Lifespan::Singleton).AsSelf();
    });
    // Seeded after the context is built, so random draws made during that set-up cannot shift the
    // sequence the battle sees.
    engine::Random::InitState(seed);
    _chapters = std::make_unique<game::MainChaptersConfig>();
    _levelObject = &engine::SceneObject::Create("Level");
    _waves = &engine::SceneObject::Create("Waves");
    _waves->GetTransform().SetParent(&_levelObject->GetTransform(), false);
    _player = &_context->SpawnPlayer(100);
    engine::Container& root = _context->Root();
    // The handlers capture `this`, so they must be gone before the log is; the destructor sees to
    // that.
    const auto note = [this](std::string line) { _log.push_back(std::move(line)); };
    // Stores a position in the log and not a line of its own: a value of 0 means the run started
    // before any wave message, and 2 means that two lines came first.
    _subs.push_back(root.Resolve<engine::ISubscriber<game::RunStartedEvent>>().Subscribe(
        [this](const game::RunStartedEvent&) { _runStartedAt.push_back(static_cast<int>(_log.size())); }));
    _subs.push_back(root.Resolve<engine::ISubscriber<game::NewWaveEvent>>().Subscribe(
        [note](const game::NewWaveEvent& e) {
            note("NewWave " + std::to_string(e.GlobalIdx) + (e.IsFirstWave ? " first" : ""));
        }));
    _subs.push_back(root.Resolve<engine::ISubscriber<game::KillAllEnemyEvent>>().Subscribe(
        [note](const game::KillAllEnemyEvent&) { note("KillAllEnemy"); }));
    _subs.push_back(root.Resolve<engine::ISubscriber<game::WaveFinishedEvent>>().Subscribe(
        [note](const game::WaveFinishedEvent& e) { note("WaveFinished " + std::to_string(e.WaveIndex)); }));
    _subs.push_back(root.Resolve<engine::ISubscriber<game::BossWaveEndEvent>>().Subscribe(
        [note](const game::BossWaveEndEvent&) { note("BossWaveEnd"); }));
}

SeededBattle::~SeededBattle() {
    // Subscriptions go first, so that messages sent while the scene is torn down are not logged.
    // Left to the reverse order of the members, `_log` would be destroyed before the handlers that
    // write to it.
    _subs.clear();
    // The scene is null if the test never called Start. It is disposed here while the root
    // container and the members registered in it are still alive.
    if (_scene) _scene->Dispose();
    _scene.reset();
}

// Call this before Start, which collects the points under `_waves` only once. The position is
// local to that object.
game::SpawnPoint& SeededBattle::WavePoint(std::vector<game::EnemyTag> tags, engine::Vector3 at) {
    engine::SceneObject& object = engine::SceneObject::Create("Point");
    object.GetTransform().SetParent(&_waves->GetTransform(), false);
    object.GetTransform().SetLocalPosition(at);
    game::SpawnPoint& point = object.AddComponent<game::SpawnPoint>();
    point.SetTags(std::move(tags));
    return point;
}

game::IdleLevelData& SeededBattle::AddChapter(std::vector<game::IdleWaveData> waves,
                                              std::vector<std::string> templates) {
    // A deque keeps its elements in place when it grows at the end, so the returned reference and
    // the address stored in the chapter stay valid as more chapters are added.
    game::IdleLevelData& level = _levels.emplace_back();
    // The size already counts the new level, so names start at one while chapter indices start at
    // zero: the chapter at index 0 has the level "Level_1".
    level.SetAssetName("Level_" + std::to_string(_levels.size()));
    level.Waves = std::move(waves);
    level._enemyTemplatesReferences.assign(templates.begin(), templates.end());
    game::MainChapterData chapter;
    chapter.LevelData = &level;
    _chapters->Chapters.push_back(chapter);
    return level;
}

void SeededBattle::Start(game::LevelMode mode, std::int32_t chapterIndex, std::int32_t waveIndex,
                         game::IdleChapterConfig* config) {
    // A null config means the chapters added through AddChapter. The finish callback only notes
    // how the run ended, so a test can go on inspecting the battle afterwards.
    _holder.SetData(
        config ? config : _chapters.get(), chapterIndex, waveIndex,
        [this](game::UiWindowsManager&, game::BattleRunData&, game::RunEndType end) {
            _runEnds.push_back(end);
        },
        mode);
    engine::SceneObject& windowsObject = engine::SceneObject::Create("Windows");
    auto& windows = windowsObject.AddComponent<game::UiWindowsManager>();
    _level = &_levelObject->AddComponent<game::Level>();
    std::vector<game::SpawnPoint*> points = _waves->GetComponentsInChildren<game::SpawnPoint>();
    _level->SetWavesSpawnPoints(points);
    _level->SetWavesSpawnPointsContainer(&_waves->GetTransform());
    engine::SceneObject& poolObject = engine::SceneObject::Create("Pool");
    auto& pool = poolObject.AddComponent<game::ObjectPool>();
    engine::Engine& engine = _context->World().Engine();
    // With the shelf as its prototype source, the pool finds enemies by the names given to
    // TemplateShelf::Make.
    pool.Inject(_shelf, _context->Root(), engine.GetPlatform().GetApplication(), engine.Assets());
    // The instances registered by reference are members of this class, scene components or parts
    // of the context; the scoped services are created by the container when first resolved.
    _scene = _context->Root().CreateChild([&](engine::ContainerBuilder& b) {
        b.RegisterInstance(static_cast<game::IPlayer&>(*_player)).As<game::IPlayer>();
        b.Register<game::LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
        b.Register<game::EnemiesContainer>(engine::Lifespan::Scoped).AsSelf();
        b.RegisterInstance(pool);
        b.Register<game::EnemiesEffectsContainer>(engine::Lifespan::Scoped).AsSelf();
        b.RegisterInstance(_shelf).As<game::IPrototypeProvider>();
        b.RegisterInstance(_context->World().Loop());
        b.RegisterInstance(*_level);
        b.Register<game::SpawnPointProvider>(engine::Lifespan::Scoped).AsSelf();
        b.Register<game::UnitSpawner>(engine::Lifespan::Scoped).AsSelf();
        b.Register<game::WaveProgressCompletion>(engine::Lifespan::Scoped).AsSelf();
        b.Register<game::WaveProgressTrackerFactory>(engine::Lifespan::Scoped).AsSelf();
        b.Register<game::ScenarioResolver>(engine::Lifespan::Scoped).As<game::IScenarioResolver>();
        b.RegisterInstance(_holder);
        b.RegisterInstance(_resources).As<game::IBattleResourceController>();
        b.RegisterInstance(_experience).As<game::IExperienceController>();
        b.RegisterInstance(_hud).As<game::IHudScreen>();
        b.RegisterInstance(_challengeModes).As<game::IChallengeModesModule>();
        b.RegisterInstance(windows);
        b.Register<game::BattleRunData>(engine::Lifespan::Scoped).AsSelf();
        // Started by hand once the level is injected, as the scene's entry point would be.
        b.Register<game::WinLoseController>(engine::Lifespan::Scoped).AsSelf();
        b.Register<game::BattleStarter>(engine::Lifespan::Scoped).AsSelf();
    });
    // The level is itself registered in the container, so it has to exist before the container is
    // built and can be injected only afterwards.
    _scene->Inject(*_level);
    WinLose().Start();
    // The bookkeeping hears the first announcement, as in a built battle scene.
    Completion();
    // This comes last because it sets the waves going: whatever must hear the first wave has to be
    // resolved or started above.
    _scene->Resolve<game::BattleStarter>().Start();
}

game::IdleLevelScenario& SeededBattle::Scenario() {
    // Throws std::bad_cast if the level runs another kind of scenario. It needs a level, so call
    // it after Start and before DestroyLevel.
    return dynamic_cast<game::IdleLevelScenario&>(*_level->LevelScenario());
}
game::WinLoseController& SeededBattle::WinLose() {
    // Scoped, so repeated calls give the same controller that Start set running.
    return _scene->Resolve<game::WinLoseController>();
}
game::BattleRunData& SeededBattle::Run() {
    return _scene->Resolve<game::BattleRunData>();
}
game::WaveProgressCompletion& SeededBattle::Completion() {
    return _scene->Resolve<game::WaveProgressCompletion>();
}
game::EnemiesContainer& SeededBattle::Registry() {
    return _scene->Resolve<game::EnemiesContainer>();
}
game::UnitSpawner& SeededBattle::Spawner() {
    return _scene->Resolve<game::UnitSpawner>();
}
game::LevelPassStatisticModule& SeededBattle::Passes() {
    return _context->Root().Resolve<game::LevelPassStatisticModule>();
}

void SeededBattle::Frames(int count, double dt) {
    // Four frames at the default step make one second of battle time; a count of zero or less runs
    // none.
    for (int i = 0; i < count; ++i) _context->World().Loop().RunFrame(dt);
}

int SeededBattle::KillAll() {
    // Works on a copy, because a dying unit may leave the registry during the loop. Units that
    // appear as a result of these deaths are neither killed nor counted.
    const std::vector<game::IEnemy*> alive(Registry().GetAvailableEnemies().begin(),
                                           Registry().GetAvailableEnemies().end());
    for (game::IEnemy* enemy : alive) enemy->Die();
    return static_cast<int>(alive.size());
}

void SeededBattle::DestroyLevel() {
    engine::DestroyImmediate(*_levelObject);
    // Cleared so that no pointer to the destroyed component is kept; Level() and Scenario() cannot
    // be used from here on. The scene container stays until the destructor.
    _level = nullptr;
}

}  // namespace levels_test
