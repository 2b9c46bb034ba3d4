#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionCollider.h"
#include "game/Utils/Event.h"

namespace game {

class SpawnPoint;

// One recyclable section of a scrolling level: its spawn points and two triggers, one asking for the
// next section and one marking the section passed. Each trigger reports once until the next reset.
class LevelSection : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LevelSection";

    engine::Ref<LevelSectionCollider> _colliderForNewSectionSpawn;
    engine::Ref<LevelSectionCollider> _sectionPassedCollider;
    Event<LevelSection&> OnSpawnNewSection;
    Event<LevelSection&> OnCurrentSectionEnded;

    std::span<SpawnPoint* const> GetSpawnPointsInSection() const { return _spawnPoints; }
    void ResetSection();
    void SpawnNewSection();
    void PassThisSection();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_colliderForNewSectionSpawn", _colliderForNewSectionSpawn);
        v("_sectionPassedCollider", _sectionPassedCollider);
    }

private:
    std::vector<SpawnPoint*> _spawnPoints;
    bool _isSpawnColliderPassed = false;
    bool _isSectionEndPassed = false;
    Event<>::Subscription _spawnTrigger;
    Event<>::Subscription _passTrigger;
};

}  // namespace game
