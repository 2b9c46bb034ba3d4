#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/App/ResourceSystem/IAssetDependenciesCollector.h"
#include "game/Data/LevelData/IdleWaveData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Units/EnemyAssetReference.h"

namespace game {

class BoosterEffectData;

// A battle level: its name (the key its wins are counted under) and, by kind, what it plays.
class BaseLevelData : public DataAssetById {
public:
    virtual std::string LevelName() const = 0;
    // The effects the level gives to enemies placed in its scene by hand; none.
    virtual const std::vector<const BoosterEffectData*>& EnemyStageBoosters() const;

    // This level as a T; null for none. Throws InvalidCastException for a level of another kind.
    template <class T>
    static const T* As(const BaseLevelData* level) {
        if (level == nullptr) return nullptr;
        if (const auto* cast = dynamic_cast<const T*>(level)) return cast;
        throw InvalidCastException("The level " + level->Id() + " is not a " + std::string(T::TypeName));
    }
};

// A wave level: the enemy templates it may spawn, its rewards and its waves in order. Without a level
// name of its own it is known by its id.
class IdleLevelData final : public BaseLevelData, public IAssetDependenciesCollector {
public:
    static constexpr std::string_view TypeName = "Data.LevelData.IdleLevelData";

    std::string _levelName;
    std::vector<EnemyAssetReference> _enemyTemplatesReferences;
    std::vector<ResourceRewardData> Rewards;
    std::vector<IdleWaveData> Waves;

    std::string LevelName() const override { return _levelName.empty() ? Id() : _levelName; }
    const std::vector<EnemyAssetReference>& EnemyTemplates() const { return _enemyTemplatesReferences; }
    const std::vector<IdleWaveData>& LevelWavesData() const { return Waves; }
    // Nothing is loaded ahead of the battle.
    std::vector<std::string> Dependencies() const override { return {}; }

    template <class V>
    void Visit(V& v) {
        v("_levelName", _levelName);
        v("_enemyTemplatesReferences", _enemyTemplatesReferences);
        v("_rewards", Rewards);
        v("_wavesData", Waves);
    }
};

// The level of the meta scene.
class IdleMetaLevelData final : public BaseLevelData {
public:
    static constexpr std::string_view TypeName = "Data.LevelData.IdleMetaLevelData";

    std::string LevelName() const override { return "Menu"; }

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
