/*
 * Turns the colliders' repeatable pass events into section events that carry the section itself.
 * Awake collects the child spawn points, Start hooks up whichever colliders are set, and
 * ResetSection arms both triggers again and clears the points of enemies.
 */
#include "game/Battle/LevelSpace/Procedural/LevelSection.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/SpawnPoint.h"

namespace game {

void LevelSection::Awake() {
    _spawnPoints = GetComponentsInChildren<SpawnPoint>(true);
}

void LevelSection::Start() {
    if (LevelSectionCollider* spawn = _colliderForNewSectionSpawn.Get()) {
        _spawnTrigger = spawn->OnPassedByPlayer.Subscribe([this] { SpawnNewSection(); });
    }
    if (LevelSectionCollider* pass = _sectionPassedCollider.Get()) {
        _passTrigger = pass->OnPassedByPlayer.Subscribe([this] { PassThisSection(); });
    }
}

void LevelSection::SpawnNewSection() {
    if (_isSpawnColliderPassed) return;
    // Set before the event, because a handler may reset this very section; setting it afterwards
    // would undo that reset.
    _isSpawnColliderPassed = true;
    OnSpawnNewSection.Invoke(*this);
}

void LevelSection::PassThisSection() {
    if (_isSectionEndPassed) return;
    _isSectionEndPassed = true;
    OnCurrentSectionEnded.Invoke(*this);
}

void LevelSection::ResetSection() {
    _isSpawnColliderPassed = false;
    _isSectionEndPassed = false;
    for (SpawnPoint* point : _spawnPoints) point->RemoveAllEnemies();
}

void LevelSection::OnDestroy() {
    _spawnTrigger.Dispose();
    _passTrigger.Dispose();
}

}  // namespace game
