#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/Procedural/LevelMover.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"

namespace game {

// A level whose wave spawn points come from level sections scrolling past the player: the sections
// spawner's moves update the spawn points and its passed sections count as the level's.
class EndlessScrollingLevel : public Level {
public:
    static constexpr std::string_view TypeName = "EndlessScrollingLevel";

    engine::Ref<LevelSectionsSpawner> _levelSectionsSpawner;
    engine::Ref<game::LevelMover> _levelMover;

    game::LevelMover* LevelMover() const { return _levelMover.Get(); }

    void Initialize() override;
    std::vector<SpawnPoint*> GetWaveSpawnPoints() const override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Level::Visit(v);
        v("_levelSectionsSpawner", _levelSectionsSpawner);
        v("_levelMover", _levelMover);
    }

private:
    void Unsubscribe();

    Event<std::span<SpawnPoint* const>>::HandlerId _sectionsMoved = 0;
    Event<>::HandlerId _sectionPassed = 0;
};

}  // namespace game
