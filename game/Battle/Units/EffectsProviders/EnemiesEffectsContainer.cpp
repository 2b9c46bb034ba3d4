/*
 * Turns provider effects and per-wave progression rows into booster lists for enemies. The
 * constructor collects the progression tables and one parameter config from the definitions, and
 * later calls only read them. A caller picks a row with GetEnemyBoosterData and passes it, null
 * included, to one of the progression booster methods. Provider effects take a separate path: they
 * are gathered on demand into a cache keyed by tag that lasts as long as the container.
 */
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {
namespace {

// An empty text counts as blank too, since all_of holds on an empty range. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

EnemiesEffectsContainer::EnemiesEffectsContainer(std::vector<IEnemyEffectsProvider*> effectsProviders,
                                                 IDefinitionsProvider& definitions,
                                                 ILocksResolver& locksResolver)
    : _effectsProviders(std::move(effectsProviders)), _locksResolver(locksResolver) {
    for (EnemyProgressionConfig* config : definitions.GetAllOf<EnemyProgressionConfig>())
        _enemyProgression.push_back(config);
    // A battle without the in-run parameters still spawns enemies, with no progression boosters.
    for (IdleParamsConfig* config : definitions.GetAllOf<IdleParamsConfig>()) {
        // The first config found is the one used; the break ignores further ones.
        _idleParamsConfig = config;
        break;
    }
}

const std::vector<BoosterEffectInfo>& EnemiesEffectsContainer::GetEffectsProvidersBoosters(EnemyTag tag) {
    auto found = _cachedProvidersEffects.find(tag);
    if (found != _cachedProvidersEffects.end()) return found->second;
    // The entry is created before the providers run, and they append straight into it. Adding
    // other tags to a std::map leaves references to its elements valid, so a returned list can be
    // held while the container lives. Effects that change after a tag's first request are not
    // picked up for that tag.
    std::vector<BoosterEffectInfo>& effects = _cachedProvidersEffects[tag];
    for (IEnemyEffectsProvider* provider : _effectsProviders) provider->AddEffectsForEnemyByTag(effects, tag);
    return effects;
}

const EnemyProgressionConfig* EnemiesEffectsContainer::GetEnemyProgressionFor(const IEnemy& enemy) const {
    const std::string& id =
        IsBlank(enemy.EnemyProgressionConfigId()) ? enemy.Name() : enemy.EnemyProgressionConfigId();
    // The first table that matches wins, in the order the definitions gave them.
    for (const EnemyProgressionConfig* config : _enemyProgression) {
        if (config->Enemy == id) return config;
    }
    return nullptr;
}

const EnemyBoosterData* EnemiesEffectsContainer::GetEnemyBoosterData(const IEnemy& enemy,
                                                                     int waveNumber) const {
    const EnemyProgressionConfig* config = GetEnemyProgressionFor(enemy);
    // The wave number is a zero-based row index: with 10 rows, 0 to 9 give a row, while -1 and 10
    // fall through to the error. The result points into the config's own Data, so the caller does
    // not own it.
    if (config && waveNumber >= 0 && static_cast<std::size_t>(waveNumber) < config->Data.size())
        return &config->Data[static_cast<std::size_t>(waveNumber)];
    engine::Log::Error("No config for " + enemy.Name());
    return nullptr;
}

std::vector<BoosterEffectInfo> EnemiesEffectsContainer::GetEnemyProgressionBoosters(
    const IEnemy& enemy, const EnemyBoosterData* data) const {
    std::vector<BoosterEffectInfo> boosters;
    AddEnemyProgressionBoosters(enemy, data, boosters);
    return boosters;
}

void EnemiesEffectsContainer::AddEnemyProgressionBoosters(const IEnemy& enemy, const EnemyBoosterData* data,
                                                          std::vector<BoosterEffectInfo>& out) const {
    // Stays silent because GetEnemyBoosterData has already logged the lack of a row.
    if (!data) return;
    if (!_idleParamsConfig) {
        engine::Log::Error("No " + std::string(IdleParamsConfig::TypeName) + " for the progression of " +
                           enemy.Name());
        return;
    }
    const IdleParamsConfig& config = *_idleParamsConfig;
    out.emplace_back(config.DamageEnemy.Get(), data->Damage);
    // The row holds a total while the booster carries a difference: Hp 150 against a maxHealth of
    // 100 gives 50, and Hp 80 gives -20.
    out.emplace_back(config.HpEnemy.Get(), data->Hp - static_cast<float>(enemy.Characteristics().maxHealth));
    if (enemy.Tag() != EnemyTag::Ranged) {
        out.emplace_back(config.AttackDistanceEnemy.Get(),
                         config.EnemyAttackDistanceConfig.GetAttackDistance(_locksResolver));
    }
    const ExtraEnemyProgressionParametersBase* extra = data->ExtraParameters.get();
    if (!extra) return;
    // The kind of the row's parameters decides here, not the enemy's tag.
    if (const auto* range = dynamic_cast<const RangeEnemyProgressionParameters*>(extra)) {
        out.emplace_back(config.AttackDistanceEnemy.Get(), static_cast<float>(range->Range));
    } else if (dynamic_cast<const ToxicEnemyProgressionParameters*>(extra)) {
        // The ability is either present or not, so a fixed 1 is passed and none of the row's extra
        // values are read.
        out.emplace_back(config.ToxicEnemyBooster.Get(), 1.0f);
    } else if (dynamic_cast<const BufferEnemyProgressionParameters*>(extra)) {
        out.emplace_back(config.BufferEnemyBooster.Get(), 1.0f);
    } else {
        // A new parameter type needs its own branch above. The boosters added so far stay in the
        // caller's list when this throws.
        throw engine::ArgumentOutOfRangeException("ExtraParameters: unknown progression parameters of " +
                                                  enemy.Name());
    }
}

}  // namespace game
