#pragma once

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Battle/Boosters/BoosterEffects/EnemyProgression/ICurrentWaveSource.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

// The base of boosters on an enemy that read the enemy's progression table: the extra parameters of the
// wave being played. Built for an enemy only; an enemy without a table cannot have one.
template <class T>
class EnemyProgressionBoosterBase : public TypedBoosterEffect<T> {
public:
    // Throws InvalidOperationException for a unit that is no enemy and NullReferenceException
    // ("Couldn't find EnemyProgressionConfig with enemy id <id>") for an enemy without a table.
    EnemyProgressionBoosterBase(const T& data, Unit* unit, engine::Container& resolver,
                                ILocksResolver& locksResolver)
        : TypedBoosterEffect<T>(data, locksResolver, EquipType::None) {
        Init(unit, resolver);
    }

    game::IEnemy& Enemy() const { return *_enemy; }
    engine::Container& Resolver() const { return *_resolver; }

    void Init(Unit* unit, engine::Container& resolver) {
        auto* enemy = dynamic_cast<game::IEnemy*>(unit);
        if (!enemy)
            throw engine::InvalidOperationException(std::string(T::TypeName) + " is for enemies only");
        _enemy = enemy;
        _resolver = &resolver;
        const std::string& configured = enemy->EnemyProgressionConfigId();
        const bool blank = configured.find_first_not_of(" \t\r\n") == std::string::npos;
        const std::string id = blank ? enemy->Name() : configured;
        _table = nullptr;
        for (const EnemyProgressionConfig* config :
             resolver.Resolve<IDefinitionsProvider>().GetAllOf<EnemyProgressionConfig>()) {
            if (config->Enemy == id) {
                _table = config;
                break;
            }
        }
        if (!_table)
            throw engine::NullReferenceException("Couldn't find EnemyProgressionConfig with enemy id " + id);
        _waves = resolver.TryResolve<ICurrentWaveSource>();
    }

    void OnScopeChanged(Unit* unit, engine::Container& resolver) override {
        TypedBoosterEffect<T>::OnScopeChanged(unit, resolver);
        Init(unit, resolver);
    }

    // The current wave's extra parameters; none when the entry has none. No wave, or a wave past the
    // table, gives none with the error "No config for <enemy>".
    const ExtraEnemyProgressionParametersBase* GetExtraParameters() const {
        const std::optional<int> wave = _waves ? _waves->CurrentWave() : std::nullopt;
        if (!wave || *wave < 0 || static_cast<std::size_t>(*wave) >= _table->Data.size()) {
            engine::Log::Error("No config for " + _enemy->Name());
            return nullptr;
        }
        return _table->Data[static_cast<std::size_t>(*wave)].ExtraParameters.get();
    }

private:
    game::IEnemy* _enemy = nullptr;
    engine::Container* _resolver = nullptr;
    const EnemyProgressionConfig* _table = nullptr;
    const ICurrentWaveSource* _waves = nullptr;
};

}  // namespace game
