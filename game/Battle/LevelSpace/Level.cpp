/*
 * Holds a battle scene's spawn points and level data, and brings its battle to life. Awake
 * collects the points, Inject supplies the services and the chapter's data, and Initialize then
 * files the placed enemies and starts the scenario. The scenario is made from the data on first
 * use and kept, so data set after that no longer changes it.
 */
#include "game/Battle/LevelSpace/Level.h"

#include <cmath>

#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

std::vector<SpawnPoint*> Level::ActivePointsUnder(const engine::Ref<engine::Transform>& container) {
    // An unset container, or one switched off itself or through a parent, gives an empty list.
    if (const engine::Transform* root = container.Get()) {
        if (root->GetObject().ActiveInHierarchy()) return root->GetComponentsInChildren<SpawnPoint>();
    }
    return {};
}

std::int32_t Level::BattleNumber(const engine::Preferences& preferences) {
    return preferences.GetInt(BattleNumberKey, 0);
}

void Level::SetBattleNumber(engine::Preferences& preferences, std::int32_t value) {
    preferences.SetInt(BattleNumberKey, value);
}

void Level::Awake() {
    // Runs once. A list that already has points, such as one given through a setter, is kept, and
    // only empty ones are filled from their containers.
    if (_pointsFilled) return;
    _pointsFilled = true;
    if (_startSpawnPoints.empty()) _startSpawnPoints = ActivePointsUnder(_startSpawnPointsContainer);
    if (_wavesSpawnPoints.empty()) _wavesSpawnPoints = ActivePointsUnder(_wavesSpawnPointsContainer);
    if (_turretSpawnPoints.empty()) _turretSpawnPoints = ActivePointsUnder(_turretSpawnPointsContainer);
    if (_petsSpawnPoints.empty()) _petsSpawnPoints = ActivePointsUnder(_petsSpawnPointsContainer);
}

void Level::Inject(EnemiesContainer& unitModule, AudioPlayer* audioPlayer,
                   IScenarioResolver* scenarioResolver, IdleLevelDataHolder& idleLevelDataHolder) {
    _unitModule = &unitModule;
    _audioPlayer = audioPlayer;
    _scenarioResolver = scenarioResolver;
    _idleLevelDataHolder = &idleLevelDataHolder;
    // Without a chosen chapter or a matching entry, the level keeps the data it already has.
    if (idleLevelDataHolder.ChapterIndex >= 0 && idleLevelDataHolder.ChapterConfig != nullptr) {
        if (const IdleChapterData* chapter =
                idleLevelDataHolder.ChapterConfig->GetChapterByIndex(idleLevelDataHolder.ChapterIndex)) {
            SetData(chapter->LevelData.Get());
        }
    }
}

ILevelScenario* Level::LevelScenario() {
    // A missing resolver or missing data is not remembered: null is returned and the next call
    // tries again.
    if (_levelScenario == nullptr && _scenarioResolver != nullptr) {
        if (const BaseLevelData* data = Data()) _levelScenario = _scenarioResolver->Resolve(*data);
    }
    return _levelScenario.get();
}

void Level::Initialize() {
    if (_audioPlayer != nullptr && !levelMusicReference.ObjectName().empty())
        _audioPlayer->Play(levelMusicReference, nullptr, AudioPlayer::AudioType::Music);
    const BaseLevelData* data = Data();
    std::vector<BoosterEffectInfo> stageBoosters;
    if (data != nullptr) {
        for (const BoosterEffectData* booster : data->EnemyStageBoosters())
            stageBoosters.emplace_back(booster, 1.0f);
    }
    for (Enemy* placed : GetComponentsInChildren<Enemy>()) {
        // An enemy that is already initialised is not set up again, but it is still offered to the
        // container below. All this comes before the scenario starts, so the scenario finds the
        // placed enemies filed.
        if (!placed->IsInitialized()) UnitSpawner::InitializeEnemy(*placed, nullptr, stageBoosters);
        if (_unitModule != nullptr) _unitModule->TryAddEnemy(*placed);
    }
    // Without level data the level has no scenario and the battle only holds what the scene placed.
    if (ILevelScenario* scenario = LevelScenario()) scenario->Start(*this);
}

std::vector<SpawnPoint*> Level::GetWaveSpawnPoints() const {
    // Reads the container, not the stored list, so points given to SetWavesSpawnPoints or
    // SpawnPointsUpdated do not appear here.
    return ActivePointsUnder(_wavesSpawnPointsContainer);
}

void Level::SpawnPointsUpdated(std::vector<SpawnPoint*> wavePoints) {
    // Stored before the event is raised, so handlers that ask the level see the new points. The
    // spans they receive look into this member and become stale once the list is replaced.
    _wavesSpawnPoints = std::move(wavePoints);
    OnSpawnPointsUpdated.Invoke(_wavesSpawnPoints, _wavesSpawnPoints);
}

void Level::MoveSpawnPoints(float playerX, float playerZ, float distance) {
    const auto push = [&](SpawnPoint* point) {
        engine::Transform& t = point->GetTransform();
        // Local positions are measured against the player's coordinates, so both have to be in the
        // same space.
        const engine::Vector3 p = t.LocalPosition();
        const float dx = p.x - playerX;
        const float dz = p.z - playerZ;
        const float d = std::sqrt(dx * dx + dz * dz);
        // A point under the player has no direction to be pushed in.
        if (d <= 0) return;
        // Stretches the offset from the player while keeping its direction. With the player at (0,
        // 0), a point at (3, 4) and a distance of 5, d is 5 and the scale 2, so the point lands at
        // (6, 8) with its local height set to 0.
        const float scale = (d + distance) / d;
        t.SetLocalPosition({playerX + dx * scale, 0.0f, playerZ + dz * scale});
    };
    for (SpawnPoint* point : _wavesSpawnPoints) push(point);
    for (SpawnPoint* point : _turretSpawnPoints) push(point);
}

void Level::OnDestroy() {
    // Uses the field rather than LevelScenario(), which could create a scenario during teardown
    // just to dispose of it.
    if (_levelScenario != nullptr) _levelScenario->Dispose();
}

}  // namespace game
