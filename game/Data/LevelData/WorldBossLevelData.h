#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/ResourceSystem/IAssetDependenciesCollector.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/Units/EnemyAssetReference.h"

namespace game {

// The level of a world-boss battle: the one boss it fights. It has no name of its own, so no level win
// is counted for it.
class WorldBossLevelData final : public BaseLevelData, public IAssetDependenciesCollector {
public:
    static constexpr std::string_view TypeName = "Data.LevelData.WorldBossLevelData";

    EnemyAssetReference _enemyTemplateReference;

    std::string LevelName() const override { return {}; }
    // Nothing is loaded ahead of the battle.
    std::vector<std::string> Dependencies() const override { return {}; }
    const EnemyAssetReference& EnemyTemplate() const { return _enemyTemplateReference; }

    template <class V>
    void Visit(V& v) {
        v("_enemyTemplateReference", _enemyTemplateReference);
    }
};

}  // namespace game
