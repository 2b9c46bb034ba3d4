#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"
#include "engine/serialization/SerializationContext.h"
#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Definitions/GooglePageRef.h"
#include "game/Core/App/Definitions/IDefinition.h"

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
    static const std::vector<std::string>& FieldsToFind();
    std::int32_t Range = 0;
    template <class V>
    void Visit(V& v) {
        v("Range", Range);
    }
};

struct ToxicEnemyProgressionParameters final : ExtraEnemyProgressionParametersBase {
    static constexpr std::string_view TypeName = "Data.Idle.ToxicEnemyProgressionParameters";
    static const std::vector<std::string>& FieldsToFind();
    float R = 0;
    float Dps = 0;
    float T = 0;
    // Read from a body without Dps (the older two-member form): Dps is 0.
    bool DpsMissing = false;
    // Dps comes last so that bodies of the older two-member form (R, T) still read.
    template <class V>
    void Visit(V& v) {
        if constexpr (V::IsReader) Dps = std::numeric_limits<float>::quiet_NaN();
        v("R", R);
        v("T", T);
        v("Dps", Dps);
    }
    void OnDeserialized(const engine::SerializationContext&) {
        DpsMissing = std::isnan(Dps);
        if (DpsMissing) Dps = 0;
    }
};

struct BufferEnemyProgressionParameters final : ExtraEnemyProgressionParametersBase {
    static constexpr std::string_view TypeName = "Data.Idle.BufferEnemyProgressionParameters";
    static const std::vector<std::string>& FieldsToFind();
    float Radius = 0;
    std::int32_t HpPct = 0;
    template <class V>
    void Visit(V& v) {
        v("Radius", Radius);
        v("HpPct", HpPct);
    }
};

// A key-to-number map of a table's extra parameters column.
using ExtraParametersMap = std::map<std::string, float>;

// Builds the extra parameters from a map: the first kind, in the order Range, Toxic, Buffer, whose
// identifying keys are all present; other keys are ignored. Null for no map or no matching kind.
struct ExtraParametersFactory {
    static std::unique_ptr<ExtraEnemyProgressionParametersBase> GetParameters(const ExtraParametersMap* map);
    static bool HasAllFieldsInDictionary(const std::vector<std::string>& keys, const ExtraParametersMap& map);
};

// An enemy's booster values at one wave. Copies share the extra parameters (they are read-only).
struct EnemyBoosterData {
    float Damage = 0;
    float Hp = 0;
    std::int32_t Coin = 0;
    std::int32_t Exp = 0;
    // Null when the enemy kind has none.
    std::shared_ptr<ExtraEnemyProgressionParametersBase> ExtraParameters;

    EnemyBoosterData() = default;
    EnemyBoosterData(float damage, float hp, std::int32_t coin, std::int32_t exp,
                     const ExtraParametersMap* map)
        : Damage(damage),
          Hp(hp),
          Coin(coin),
          Exp(exp),
          ExtraParameters(ExtraParametersFactory::GetParameters(map)) {}
    EnemyBoosterData(float damage, float hp, std::int32_t coin, std::int32_t exp,
                     std::shared_ptr<ExtraEnemyProgressionParametersBase> extraParameters)
        : Damage(damage), Hp(hp), Coin(coin), Exp(exp), ExtraParameters(std::move(extraParameters)) {}

    template <class V>
    void Visit(V& v) {
        v("Damage", Damage);
        v("Hp", Hp);
        v("Coin", Coin);
        v("Exp", Exp);
        v("ExtraParameters", ExtraParameters);
    }
};

// The progression of one enemy kind (a table row): its booster values per wave number, from 0. The JSON
// form holds columns (enemy, damage, hp, coin, exp and the optional extraParameters, one entry per wave);
// the binary form holds Enemy and the rows.
class EnemyProgressionConfig final : public virtual IDefinition {
public:
    static constexpr std::string_view TypeName = "Data.Idle.EnemyProgressionConfig";
    static constexpr GooglePageRef PageRef{"EnemyProgression"};
    // Its rows always buff: the table's extra parameters are replaced by {"Radius": 3, "HpPct": 25}.
    static constexpr std::string_view BufferHpEnemy = "Zombie_Basic_buffer_hp";

    // The enemy's progression id.
    std::string Enemy;
    std::vector<EnemyBoosterData> Data;

    EnemyProgressionConfig() = default;
    EnemyProgressionConfig(std::string enemy, std::vector<EnemyBoosterData> rows)
        : Enemy(std::move(enemy)), Data(std::move(rows)) {}
    // The columns form: one row per damage entry. Throws FormatException naming the enemy and the column
    // when a column's length differs from damage's.
    EnemyProgressionConfig(std::string enemy, const std::vector<float>& damage, const std::vector<float>& hp,
                           const std::vector<std::int32_t>& coin, const std::vector<std::int32_t>& exp,
                           const std::vector<std::optional<ExtraParametersMap>>* extraParameters);

    // The tags mark the subtypes in the binary form of the table: never renumber them.
    static void RegisterSubtypes() {
        engine::RegisterUnionTag<ExtraEnemyProgressionParametersBase, RangeEnemyProgressionParameters>(0);
        engine::RegisterUnionTag<ExtraEnemyProgressionParametersBase, ToxicEnemyProgressionParameters>(1);
        engine::RegisterUnionTag<ExtraEnemyProgressionParametersBase, BufferEnemyProgressionParameters>(2);
    }

    template <class V>
    void Visit(V& v) {
        if constexpr (std::is_same_v<V, engine::JsonReader>) {
            Columns columns;
            v("enemy", Enemy);
            columns.Visit(v);
            *this = EnemyProgressionConfig(std::move(Enemy), columns.damage, columns.hp, columns.coin,
                                           columns.exp,
                                           columns.extraParameters ? &*columns.extraParameters : nullptr);
        } else if constexpr (std::is_same_v<V, engine::JsonWriter>) {
            Columns columns = ToColumns();
            v("enemy", Enemy);
            columns.Visit(v);
        } else {
            v("Enemy", Enemy);
            v("Data", Data);
        }
    }
    // The shared buffer override and one warning for toxic rows read without Dps.
    void OnDeserialized(const engine::SerializationContext&);

private:
    struct Columns {
        std::vector<float> damage;
        std::vector<float> hp;
        std::vector<std::int32_t> coin;
        std::vector<std::int32_t> exp;
        std::optional<std::vector<std::optional<ExtraParametersMap>>> extraParameters;
        template <class V>
        void Visit(V& v) {
            v("damage", damage);
            v("hp", hp);
            v("coin", coin);
            v("exp", exp);
            v("extraParameters", extraParameters);
        }
    };
    Columns ToColumns() const;
    void ApplyBufferOverride();
};

}  // namespace game
