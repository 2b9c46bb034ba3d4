/*
 * Builds a chain of section copies and keeps it running by moving the oldest to the far end. Each
 * section's two events are hooked here: one moves the chain on and announces the new current spawn
 * points, the other reports passes, with the first pass optionally reported apart. The deque order
 * is the order along the level, and the last placed section decides where the next one goes. The
 * first request for spawn points builds the chain if Start has not yet run.
 */
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void LevelSectionsSpawner::Inject(ObjectPool* pool) {
    _pool = pool;
}

void LevelSectionsSpawner::Start() {
    // GetCurrentSpawnPoints may have called Start already; a second run would append a second set
    // of sections.
    if (_built) return;
    BuildChain();
    OnSectionsMoved.Invoke(GetCurrentSpawnPoints());
    if (LevelSection* prototype = _sectionPrototype.Get()) prototype->GetObject().SetActive(false);
}

void LevelSectionsSpawner::BuildChain() {
    // Set first, so that the GetCurrentSpawnPoints call in Start does not enter Start again, and a
    // missing prototype is reported once.
    _built = true;
    if (!_sectionPrototype.IsAlive()) {
        engine::Log::Error("LevelSectionsSpawner " + Name() + " has no _sectionPrototype");
        return;
    }
    for (std::int32_t i = 0; i < _maxActiveSections; ++i) SpawnSection();
    // The scene's values must leave the spawn index inside the chain; reading past it would deal
    // points of no section.
    if (CurrentIndex() >= static_cast<std::int32_t>(_sections.size()) || _sectionIndexToSpawnEnemies < 0) {
        engine::Log::Error(
            "LevelSectionsSpawner " + Name() + ": _sectionIndexToSpawnEnemies " +
            std::to_string(_sectionIndexToSpawnEnemies) +
            (SkipFirstSectionForTriggersAndSpawn() ? " (plus 1 while the first pass is ignored)" : "") +
            " is not below _maxActiveSections " + std::to_string(_maxActiveSections));
    }
}

void LevelSectionsSpawner::SpawnSection() {
    LevelSection& prototype = *_sectionPrototype.Get();
    engine::Transform* parent = _sectionsContainer.Get();
    LevelSection& section =
        _pool ? _pool->Get<LevelSection>(&prototype, parent, true) : engine::Instantiate(prototype, parent);
    section.GetObject().SetActive(true);
    Hooks* hooks = nullptr;
    for (Hooks& h : _hooks) {
        if (h.section.Get() == &section) hooks = &h;
    }
    // A section handed out again by the pool finds its old record, so its earlier handlers can be
    // removed by id.
    if (!hooks) hooks = &_hooks.emplace_back(Hooks{section});
    // Each hook removed first, so it is present once.
    section.OnSpawnNewSection.Remove(hooks->spawn);
    section.OnCurrentSectionEnded.Remove(hooks->ended);
    hooks->spawn = 0;
    if (_moveSectionsFromStartToEnd) {
        hooks->spawn = section.OnSpawnNewSection.Add([this](LevelSection& s) { MoveFirstSectionToEnd(s); });
    }
    hooks->ended = section.OnCurrentSectionEnded.Add([this](LevelSection& s) { CurrentSectionPassed(s); });
    MoveSectionToEnd(section);
}

engine::Vector3 LevelSectionsSpawner::SpawnPosition() const {
    if (const LevelSection* last = _lastSection.Get()) return last->GetTransform().Position() + _spawnOffset;
    if (!_usePrototypePositionForSpawn) {
        const engine::Transform* container = _sectionsContainer.Get();
        return container ? container->Position() : engine::Vector3(0, 0, 0);
    }
    // With the prototype at z 0 and an offset of 20 along z, the first three sections stand at 0,
    // 20 and 40, or at -20, 0 and 20 when the first goes before the prototype.
    const engine::Vector3 at = _sectionPrototype.Get()->GetTransform().Position();
    return _spawnFirstSectionBeforePrototype ? at - _spawnOffset : at;
}

void LevelSectionsSpawner::MoveSectionToEnd(LevelSection& section) {
    // Placed before _lastSection changes, since the position is measured from the previous last
    // section. In a chain of one, that is the section itself, which simply steps on by the offset.
    section.GetTransform().SetPosition(SpawnPosition());
    section.ResetSection();
    _sections.emplace_back(section);
    _lastSection = section;
}

void LevelSectionsSpawner::MoveFirstSectionToEnd(LevelSection&) {
    // The oldest moves, whichever section's trigger asked.
    while (!_sections.empty()) {
        LevelSection* first = _sections.front().Get();
        _sections.pop_front();
        // References to destroyed sections are dropped from the chain, and the search goes on to
        // the next oldest.
        if (!first) continue;
        MoveSectionToEnd(*first);
        break;
    }
    OnSectionsMoved.Invoke(GetCurrentSpawnPoints());
}

void LevelSectionsSpawner::CurrentSectionPassed(LevelSection&) {
    if (_ignoreFirstSectionPass && !_isFirstSectionPassed) {
        // Set before the event, so that handlers asking for spawn points already get the unshifted
        // index: with a spawn index of 1, it drops from 2 to 1 here.
        _isFirstSectionPassed = true;
        OnFirstSectionPassed.Invoke();
        return;
    }
    OnSectionPassed.Invoke();
}

std::int32_t LevelSectionsSpawner::CurrentIndex() const {
    return _sectionIndexToSpawnEnemies + (SkipFirstSectionForTriggersAndSpawn() ? 1 : 0);
}

std::span<SpawnPoint* const> LevelSectionsSpawner::GetCurrentSpawnPoints() {
    if (!_built) Start();
    const std::int32_t index = CurrentIndex();
    if (index < 0 || index >= static_cast<std::int32_t>(_sections.size())) return {};
    const LevelSection* section = _sections[static_cast<std::size_t>(index)].Get();
    return section ? section->GetSpawnPointsInSection() : std::span<SpawnPoint* const>();
}

std::vector<LevelSection*> LevelSectionsSpawner::Sections() const {
    std::vector<LevelSection*> all;
    for (const engine::Ref<LevelSection>& s : _sections) {
        if (LevelSection* section = s.Get()) all.push_back(section);
    }
    return all;
}

void LevelSectionsSpawner::OnDestroy() {
    // The handlers capture this spawner, and sections may outlive it, so they are removed from
    // each section still alive.
    for (const Hooks& h : _hooks) {
        if (LevelSection* section = h.section.Get()) {
            section->OnSpawnNewSection.Remove(h.spawn);
            section->OnCurrentSectionEnded.Remove(h.ended);
        }
    }
    _hooks.clear();
}

}  // namespace game
