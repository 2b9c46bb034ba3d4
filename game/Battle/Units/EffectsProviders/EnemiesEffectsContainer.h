#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"

namespace game {

class IEnemy;
class EnemyProgressionConfig;
class IDefinitionsProvider;
class IdleParamsConfig;
class ILocksResolver;
struct EnemyBoosterData;

// The effects spawned enemies take in one battle: the providers' effects per tag (asked once per tag)
// and the per-wave progression of each enemy kind.
class EnemiesEffectsContainer {
public:
    using Dependencies =
        engine::TypeList<std::vector<IEnemyEffectsProvider*>, IDefinitionsProvider&, ILocksResolver&>;
    EnemiesEffectsContainer(std::vector<IEnemyEffectsProvider*> effectsProviders,
                            IDefinitionsProvider& definitions, ILocksResolver& locksResolver);

    // The providers' effects for `tag`: gathered on the first call, the same list afterwards.
    const std::vector<BoosterEffectInfo>& GetEffectsProvidersBoosters(EnemyTag tag);
    // Row `waveNumber` of the enemy's progression; none, with the error "No config for <name>" logged,
    // without a table or past its end.
    const EnemyBoosterData* GetEnemyBoosterData(const IEnemy& enemy, int waveNumber) const;
    // The boosters a progression row gives, in order: damage, health above the enemy's own maximum, the
    // chair's attack distance (not for ranged enemies), then the row's extra ability. None without a
    // row. Throws ArgumentOutOfRangeException for an extra-parameter kind it does not know.
    std::vector<BoosterEffectInfo> GetEnemyProgressionBoosters(const IEnemy& enemy,
                                                               const EnemyBoosterData* data) const;
    // Appends the same to `out`.
    void AddEnemyProgressionBoosters(const IEnemy& enemy, const EnemyBoosterData* data,
                                     std::vector<BoosterEffectInfo>& out) const;
    // The table of the enemy's progression id (its object's name when the id is blank), or null.
    const EnemyProgressionConfig* GetEnemyProgressionFor(const IEnemy& enemy) const;

private:
    std::map<EnemyTag, std::vector<BoosterEffectInfo>> _cachedProvidersEffects;
    std::vector<IEnemyEffectsProvider*> _effectsProviders;
    std::vector<const EnemyProgressionConfig*> _enemyProgression;
    const IdleParamsConfig* _idleParamsConfig = nullptr;
    ILocksResolver& _locksResolver;
};

}  // namespace game
