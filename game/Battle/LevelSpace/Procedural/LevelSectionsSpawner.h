#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/LevelSpace/Procedural/LevelSection.h"
#include "game/Utils/Event.h"

namespace game {

class ObjectPool;
class SpawnPoint;

// The chain of sections of a scrolling level: built once, the oldest section moved to the end when
// the player enters a section's spawn trigger (when so set), and the current section's spawn points
// dealt to the level.
class LevelSectionsSpawner : public engine::Component, public engine::Injectable<LevelSectionsSpawner> {
public:
    static constexpr std::string_view TypeName = "LevelSectionsSpawner";

    engine::Ref<engine::Transform> _sectionsContainer;
    engine::Ref<LevelSection> _sectionPrototype;
    std::int32_t _maxActiveSections = 2;
    std::int32_t _sectionIndexToSpawnEnemies = 1;
    engine::Vector3 _spawnOffset{0, 0, 0};
    bool _usePrototypePositionForSpawn = true;
    bool _moveSectionsFromStartToEnd = false;
    bool _spawnFirstSectionBeforePrototype = false;
    bool _ignoreFirstSectionPass = true;

    Event<std::span<SpawnPoint* const>> OnSectionsMoved;
    Event<> OnFirstSectionPassed;
    Event<> OnSectionPassed;

    // Without a pool the sections are plain copies of the template.
    void Inject(ObjectPool* pool);

    // The spawn points of the section at the spawn index (one further while the first pass is to be
    // ignored and pending); none, with the error logged when the chain was built, when the chain is
    // shorter than that.
    std::span<SpawnPoint* const> GetCurrentSpawnPoints();
    bool SkipFirstSectionForTriggersAndSpawn() const {
        return _ignoreFirstSectionPass && !_isFirstSectionPassed;
    }
    // The chain, oldest first (for views and tests).
    std::vector<LevelSection*> Sections() const;

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_sectionsContainer", _sectionsContainer);
        v("_sectionPrototype", _sectionPrototype);
        v("_maxActiveSections", _maxActiveSections);
        v("_sectionIndexToSpawnEnemies", _sectionIndexToSpawnEnemies);
        v("_spawnOffset", _spawnOffset);
        v("_usePrototypePositionForSpawn", _usePrototypePositionForSpawn);
        v("_moveSectionsFromStartToEnd", _moveSectionsFromStartToEnd);
        v("_spawnFirstSectionBeforePrototype", _spawnFirstSectionBeforePrototype);
        v("_ignoreFirstSectionPass", _ignoreFirstSectionPass);
    }

private:
    struct Hooks {
        engine::Ref<LevelSection> section;
        Event<LevelSection&>::HandlerId spawn = 0;
        Event<LevelSection&>::HandlerId ended = 0;
    };

    void BuildChain();
    void SpawnSection();
    void MoveSectionToEnd(LevelSection& section);
    engine::Vector3 SpawnPosition() const;
    void MoveFirstSectionToEnd(LevelSection& section);
    void CurrentSectionPassed(LevelSection& section);
    std::int32_t CurrentIndex() const;

    ObjectPool* _pool = nullptr;
    std::deque<engine::Ref<LevelSection>> _sections;
    engine::Ref<LevelSection> _lastSection;
    bool _isFirstSectionPassed = false;
    bool _built = false;
    std::vector<Hooks> _hooks;
};

}  // namespace game
