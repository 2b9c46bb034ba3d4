#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/IHudScreen.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Progress/ChallengeModes/IChallengeModesModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/RunEndType.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace game {
class BattleRunData;
class EnemiesContainer;
class WinLoseController;
class IdleLevelScenario;
class LevelPassStatisticModule;
class SpawnPoint;
class UnitSpawner;
class WaveProgressCompletion;
}  // namespace game

namespace levels_test {

// A wave of regular enemies spread over `duration`, with those timed enemies; a kill-all timer of 0 or
// less is none.
game::IdleWaveData Wave(float duration, int total, std::vector<game::IdleTimedEnemy> timed = {},
                        float killAllTimer = 0, bool boss = false);

// Enemy templates made in code, inactive, found by name.
class TemplateShelf final : public game::IPrototypeProvider {
public:
    game::Enemy& Make(const std::string& name, game::EnemyTag tag,
                      std::vector<std::string> additionalTags = {});
    engine::SceneObject* LoadPrototype(std::string_view name, engine::TypeId requested) override;

private:
    std::map<std::string, engine::SceneObject*, std::less<>> _byName;
};

// Keeps what the run gained, by source, without a wallet.
class RecordingResources final : public game::IBattleResourceController {
public:
    struct Added {
        std::string resource;
        float count;
        std::string source;
    };
    void Add(const game::ResourceRewardData& reward, std::string_view source) override;
    void Add(const game::GameResourceBase& resource, float count, std::string_view source, bool,
             bool) override;
    void Add(std::span<const game::RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const game::GameResourceBase&, float) override {}
    void CollectDrops() override { ++collects; }
    void OnDropCollected(const game::GameResourceBase&, float) override {}
    float GetResourceCount(const game::GameResourceBase&) const override { return 0; }
    std::vector<Added> added;
    int collects = 0;
};

class RecordingExperience final : public game::IExperienceController {
public:
    std::int32_t CurrentLevel() const override { return 0; }
    std::int32_t ExpToNextLevelLeft() const override { return 0; }
    float NormalizedProgressToNextLevel() const override { return 0; }
    bool CheckLevel() override { return false; }
    void AddExp(float, game::UnitParameters&) override {}
    void AddExpDirectly(float count, bool) override { direct += count; }
    float direct = 0;
};

// Challenge runs complete unless told otherwise.
class FakeChallengeModes final : public game::IChallengeModesModule {
public:
    bool FinishChallengeRun(game::LevelMode, std::int32_t) override {
        ++finished;
        return completes;
    }
    std::int64_t GetTicketsCount(game::LevelMode) const override { return tickets; }
    // No run of these battles starts from the challenge screens.
    bool TryGetModeChapterIndex(game::LevelMode, std::int32_t& index, std::int32_t) const override {
        index = 0;
        return false;
    }
    bool completes = true;
    std::int64_t tickets = 3;
    int finished = 0;
};

class CountingHud final : public game::IHudScreen {
public:
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    int shows = 0;
    int hides = 0;
};

// A seeded headless battle scene built in code: a level with tagged wave points, enemy templates, the
// chapter list the run holds, the scene's spawner, wave bookkeeping and scenario, with recording
// stand-ins for the run's resources, experience and HUD. Start() initialises the level, which starts
// the scenario through the scene's starter; messages of the waves are logged in order.
class SeededBattle {
public:
    explicit SeededBattle(std::uint64_t seed = 11);
    ~SeededBattle();

    units_test::UnitsTestContext& Context() { return *_context; }
    TemplateShelf& Templates() { return _shelf; }
    game::SpawnPoint& WavePoint(std::vector<game::EnemyTag> tags, engine::Vector3 at);
    // A chapter of these waves with these enemy templates; chapters are played in the order added.
    game::IdleLevelData& AddChapter(std::vector<game::IdleWaveData> waves,
                                    std::vector<std::string> templates);
    game::MainChaptersConfig& Chapters() { return *_chapters; }
    game::IdleLevelDataHolder& Holder() { return _holder; }
    // Holds chapter `chapterIndex` from global wave `waveIndex` in `mode`, builds the scene and initialises
    // the level.
    void Start(game::LevelMode mode, std::int32_t chapterIndex, std::int32_t waveIndex,
               game::IdleChapterConfig* config = nullptr);

    game::Level& Level() { return *_level; }
    game::IdleLevelScenario& Scenario();
    game::WaveProgressCompletion& Completion();
    game::EnemiesContainer& Registry();
    game::UnitSpawner& Spawner();
    game::LevelPassStatisticModule& Passes();
    game::PlayerCore& Player() { return *_player; }
    RecordingResources& Resources() { return _resources; }
    RecordingExperience& Experience() { return _experience; }
    CountingHud& Hud() { return _hud; }
    FakeChallengeModes& ChallengeModes() { return _challengeModes; }
    game::WinLoseController& WinLose();
    game::BattleRunData& Run();
    // How the run ended, in order of the calls of the held run's finish.
    const std::vector<game::RunEndType>& RunEnds() const { return _runEnds; }
    const std::vector<std::string>& Log() const { return _log; }
    // For each RunStartedEvent, how many lines the log held when it came.
    const std::vector<int>& RunStartedAt() const { return _runStartedAt; }

    // Runs frames of `dt` seconds.
    void Frames(int count, double dt = 0.25);
    // Kills every hostile unit now on the field; returns how many.
    int KillAll();
    // Destroys the level (and with it the scenario) at once.
    void DestroyLevel();

private:
    std::unique_ptr<units_test::UnitsTestContext> _context;
    TemplateShelf _shelf;
    RecordingResources _resources;
    RecordingExperience _experience;
    CountingHud _hud;
    FakeChallengeModes _challengeModes;
    std::vector<game::RunEndType> _runEnds;
    game::IdleLevelDataHolder _holder;
    std::unique_ptr<game::MainChaptersConfig> _chapters;
    std::deque<game::IdleLevelData> _levels;
    engine::SceneObject* _levelObject = nullptr;
    engine::SceneObject* _waves = nullptr;
    game::Level* _level = nullptr;
    game::PlayerCore* _player = nullptr;
    std::unique_ptr<engine::Container> _scene;
    std::vector<engine::Subscription> _subs;
    std::vector<std::string> _log;
    std::vector<int> _runStartedAt;
};

}  // namespace levels_test
