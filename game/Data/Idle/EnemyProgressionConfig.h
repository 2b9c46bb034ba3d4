#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Subtypes.h"
#include "game/Core/Definitions/GooglePageRef.h"
#include "game/Core/Definitions/IDefinition.h"

namespace game {

// Extra parameters of an enemy's boosters at one wave; the kind is told by its "$type" tag.
struct ExtraEnemyProgressionParametersBase {
    static constexpr std::string_view TypeName = "Data.Idle.ExtraEnemyProgressionParametersBase";
    virtual ~ExtraEnemyProgressionParametersBase() = default;
    template <class V>
    void Visit(V&) {}
};

struct RangeEnemyProgressionParameters final : ExtraEnemyProgressionParametersBase {
    static constexpr std::string_view TypeName = "Data.Idle.RangeEnemyProgressionParameters";
    std::int32_t Range = 0;
    template <class V>
    void Visit(V& v) {
        v("Range", Range);
    }
};

struct ToxicEnemyProgressionParameters final : ExtraEnemyProgressionParametersBase {
    static constexpr std::string_view TypeName = "Data.Idle.ToxicEnemyProgressionParameters";
    float R = 0;
    float Dps = 0;
    float T = 0;
    template <class V>
    void Visit(V& v) {
        v("R", R);
        v("Dps", Dps);
        v("T", T);
    }
};

struct BufferEnemyProgressionParameters final : ExtraEnemyProgressionParametersBase {
    static constexpr std::string_view TypeName = "Data.Idle.BufferEnemyProgressionParameters";
    float Radius = 0;
    std::int32_t HpPct = 0;
    template <class V>
    void Visit(V& v) {
        v("Radius", Radius);
        v("HpPct", HpPct);
    }
};

// An enemy's booster values at one wave.
struct EnemyBoosterData {
    float Damage = 0;
    float Hp = 0;
    std::int32_t Coin = 0;
    std::int32_t Exp = 0;
    // Null when the enemy kind has none.
    std::unique_ptr<ExtraEnemyProgressionParametersBase> ExtraParameters;

    template <class V>
    void Visit(V& v) {
        v("Damage", Damage);
        v("Hp", Hp);
        v("Coin", Coin);
        v("Exp", Exp);
        v("ExtraParameters", ExtraParameters);
    }
};

// The progression of one enemy kind (a table row): its booster values per wave number, from 0.
class EnemyProgressionConfig final : public virtual IDefinition {
public:
    static constexpr std::string_view TypeName = "Data.Idle.EnemyProgressionConfig";
    static constexpr GooglePageRef PageRef{"EnemyProgression"};

    // The enemy's progression id.
    std::string Enemy;
    std::vector<EnemyBoosterData> Data;

    // The tags mark the subtypes in the binary form of the table: never renumber them.
    static void RegisterSubtypes() {
        engine::RegisterUnionTag<ExtraEnemyProgressionParametersBase, RangeEnemyProgressionParameters>(0);
        engine::RegisterUnionTag<ExtraEnemyProgressionParametersBase, ToxicEnemyProgressionParameters>(1);
        engine::RegisterUnionTag<ExtraEnemyProgressionParametersBase, BufferEnemyProgressionParameters>(2);
    }

    template <class V>
    void Visit(V& v) {
        v("Enemy", Enemy);
        v("Data", Data);
    }
};

}  // namespace game
