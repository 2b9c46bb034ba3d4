#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

// Spawns enemies and scene objects around its unit, once per add.
class SpawnBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Spawning.SpawnBoosterData";

    enum class Mode : std::int32_t { Navmesh = 0, Spawnpoints = 1 };

    float RadiusToSpawn = 0;
    // The names of enemy templates.
    std::vector<std::string> ToSpawn;
    std::int32_t Count = 0;
    Mode SpawnMode = Mode::Navmesh;
    float RadiusToSpawnObjects = 0;
    // The names of scene object templates.
    std::vector<std::string> ToSpawnObjects;
    std::int32_t CountObjects = 0;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("RadiusToSpawn", RadiusToSpawn);
        v("ToSpawn", ToSpawn);
        v("Count", Count);
        v("SpawnMode", SpawnMode);
        v("RadiusToSpawnObjects", RadiusToSpawnObjects);
        v("ToSpawnObjects", ToSpawnObjects);
        v("CountObjects", CountObjects);
    }
};
ENGINE_ENUM_NAMES(SpawnBoosterData::Mode, Navmesh, Spawnpoints)

// The size of a ring area by the tier of the chapter being played.
class PartTierFloatDict : public SerializableDictionary<PartTier, float> {};

// Carried by a summoned ally: a ring of damage areas around a centre each time the ally asks for it.
class MultiSpawnDamageAreaBoosterData final : public BoosterEffectData, public IEffectForSummonedAlly {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Spawning.MultiSpawnDamageAreaBoosterData";

    bool IsForSummonedAlly() const override { return true; }

    // The name of an OverridableDamageAreaHub template.
    std::string DamageAreaHub;
    std::uint32_t AreasCount = 0;
    float DelayBetweenSpawns = 0;
    // Factor on the owner's main-weapon damage.
    float DamageModifier = 1;
    float AttackInterval = 1;
    PartTierFloatDict SizeByTier;

    // The "_FormatDesc" text, when there is one, with the count and the damage factor as a percentage.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("DamageAreaHub", DamageAreaHub);
        v("AreasCount", AreasCount);
        v("DelayBetweenSpawns", DelayBetweenSpawns);
        v("DamageModifier", DamageModifier);
        v("AttackInterval", AttackInterval);
        v("SizeByTier", SizeByTier);
    }
};

// Leaves a toxic area where its enemy stands, sized by the enemy's progression entry of the wave.
class EnemyDamageAreaHubBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.Spawning.EnemyDamageAreaHubBoosterData";

    // The name of an OverridableDamageAreaHub template.
    std::string damageAreaHubPrefab;

    const std::string& AreaHubPrefab() const { return damageAreaHubPrefab; }
    bool CanApplyOnDeadUnits() const override { return true; }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("damageAreaHubPrefab", damageAreaHubPrefab);
    }
};

}  // namespace game
