#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/LevelSpace/ILevelScenario.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/ResourceSystem/AudioClipReference.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Utils/Event.h"

namespace engine {
class Preferences;
}

namespace game {

class AudioPlayer;
class EnemiesContainer;
class IdleLevelDataHolder;
class SpawnPoint;

// Makes the scenario a level's data asks for; the run flow above the units provides it.
class IScenarioResolver {
public:
    virtual ~IScenarioResolver() = default;
    // Throws ArgumentOutOfRangeException naming the data's type when no scenario serves it.
    virtual std::unique_ptr<ILevelScenario> Resolve(const BaseLevelData& levelData) = 0;
};

// The level of a battle scene: its four sets of spawn points, the parent of spawned enemies, the level
// data of the chapter played, and its scenario, started by Initialize.
class Level : public engine::Component, public engine::Injectable<Level> {
public:
    static constexpr std::string_view TypeName = "Level";

    AudioClipReference levelMusicReference;

    // Raised with (start points, wave points) when the spawn points change.
    Event<std::span<SpawnPoint* const>, std::span<SpawnPoint* const>> OnSpawnPointsUpdated;
    Event<> OnSectionPassed;

    // The runs started on this device: the preference "BattleNumber" (0 when never set).
    static constexpr std::string_view BattleNumberKey = "BattleNumber";
    static std::int32_t BattleNumber(const engine::Preferences& preferences);
    static void SetBattleNumber(engine::Preferences& preferences, std::int32_t value);

    void Inject(EnemiesContainer& unitModule, AudioPlayer* audioPlayer, IScenarioResolver* scenarioResolver,
                IdleLevelDataHolder& idleLevelDataHolder);

    const BaseLevelData* Data() const { return _levelData.TryGet(); }
    void SetData(const BaseLevelData* data) { _levelData = DefinitionRef<BaseLevelData>(data); }
    engine::Transform* EnemiesSpawnContainer() const { return _enemiesSpawnContainer.Get(); }

    std::span<SpawnPoint* const> StartSpawnPoints() const { return _startSpawnPoints; }
    std::span<SpawnPoint* const> WavesSpawnPoints() const { return _wavesSpawnPoints; }
    std::span<SpawnPoint* const> TurretSpawnPoints() const { return _turretSpawnPoints; }
    std::span<SpawnPoint* const> PetsSpawnPoints() const { return _petsSpawnPoints; }
    void SetStartSpawnPoints(std::vector<SpawnPoint*> points) { _startSpawnPoints = std::move(points); }
    void SetWavesSpawnPoints(std::vector<SpawnPoint*> points) { _wavesSpawnPoints = std::move(points); }
    // The root whose active points are the waves' (a level built in code; scenes set it as a field).
    void SetWavesSpawnPointsContainer(engine::Transform* container) {
        _wavesSpawnPointsContainer = container;
    }

    // Resolved on first use from the level data; null without level data.
    ILevelScenario* LevelScenario();
    // Plays the music, initialises and files the enemies placed in the scene, starts the scenario.
    virtual void Initialize();
    // The active points under the waves container, found anew on each call.
    virtual std::vector<SpawnPoint*> GetWaveSpawnPoints() const;
    void SpawnPointsUpdated(std::vector<SpawnPoint*> wavePoints);
    void SectionPassed() { OnSectionPassed.Invoke(); }
    // Pushes the wave and turret points `distance` further from the player along the ground.
    void MoveSpawnPoints(float playerX, float playerZ, float distance);

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("levelMusicReference", levelMusicReference);
        v("_levelData", _levelData);
        v("_enemiesSpawnContainer", _enemiesSpawnContainer);
        v("_startSpawnPointsContainer", _startSpawnPointsContainer);
        v("_wavesSpawnPointsContainer", _wavesSpawnPointsContainer);
        v("_turretSpawnPointsContainer", _turretSpawnPointsContainer);
        v("_petsSpawnPointsContainer", _petsSpawnPointsContainer);
    }

private:
    static std::vector<SpawnPoint*> ActivePointsUnder(const engine::Ref<engine::Transform>& container);

    DefinitionRef<BaseLevelData> _levelData;
    engine::Ref<engine::Transform> _enemiesSpawnContainer;
    engine::Ref<engine::Transform> _startSpawnPointsContainer;
    engine::Ref<engine::Transform> _wavesSpawnPointsContainer;
    engine::Ref<engine::Transform> _turretSpawnPointsContainer;
    engine::Ref<engine::Transform> _petsSpawnPointsContainer;
    std::vector<SpawnPoint*> _startSpawnPoints;
    std::vector<SpawnPoint*> _wavesSpawnPoints;
    std::vector<SpawnPoint*> _turretSpawnPoints;
    std::vector<SpawnPoint*> _petsSpawnPoints;
    bool _pointsFilled = false;
    EnemiesContainer* _unitModule = nullptr;
    AudioPlayer* _audioPlayer = nullptr;
    std::unique_ptr<ILevelScenario> _levelScenario;
    IdleLevelDataHolder* _idleLevelDataHolder = nullptr;
    IScenarioResolver* _scenarioResolver = nullptr;
};

}  // namespace game
