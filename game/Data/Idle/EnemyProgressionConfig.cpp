/*
 * Turns an enemy's parallel columns of numbers into rows and back again. The factory picks the
 * kind of extra parameters from the keys a row's map holds, and ToColumns picks the keys from the
 * kind. One enemy, named by BufferHpEnemy, has its extra parameters replaced by fixed ones, both
 * after construction and after deserialization, so its rows end up alike on either path.
 */
#include "game/Data/Idle/EnemyProgressionConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Truncated as the table's numbers are; a value no 32-bit integer holds is refused rather than wrapped.
std::int32_t Truncated(const ExtraParametersMap& map, const char* key) {
    // Throws when the key is missing, so callers check the keys first.
    const float value = map.at(key);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The upper bound is exclusive because 2147483647 has no exact float and rounds up to
    // 2147483648.
    if (!(value > -2147483648.0f && value < 2147483648.0f)) {
        throw engine::FormatException(std::string("the extra parameter ") + key +
                                      " is no 32-bit whole number");
    }
    // Drops the fraction towards zero: 25.9 becomes 25 and -1.5 becomes -1.
    return static_cast<std::int32_t>(value);
}

}  // namespace

const std::vector<std::string>& RangeEnemyProgressionParameters::FieldsToFind() {
    static const std::vector<std::string> fields{"Range"};
    return fields;
}

// These names are matched exactly, case included, and GetParameters reads the same keys, so both
// must change together.
const std::vector<std::string>& ToxicEnemyProgressionParameters::FieldsToFind() {
    static const std::vector<std::string> fields{"R", "Dps", "T"};
    return fields;
}

const std::vector<std::string>& BufferEnemyProgressionParameters::FieldsToFind() {
    static const std::vector<std::string> fields{"Radius", "HpPct"};
    return fields;
}

// Keys beyond those asked for do not matter, and an empty key list matches any map.
bool ExtraParametersFactory::HasAllFieldsInDictionary(const std::vector<std::string>& keys,
                                                      const ExtraParametersMap& map) {
    for (const std::string& key : keys) {
        if (!map.contains(key)) return false;
    }
    return true;
}

// The first kind whose keys are all present wins, so the order of the tests matters: a map with
// Range as well as R, Dps and T gives range parameters. A map that completes no kind, such as R
// and T without Dps, gives null, as does a null map.
std::unique_ptr<ExtraEnemyProgressionParametersBase> ExtraParametersFactory::GetParameters(
    const ExtraParametersMap* map) {
    if (!map) return nullptr;
    if (HasAllFieldsInDictionary(RangeEnemyProgressionParameters::FieldsToFind(), *map)) {
        auto range = std::make_unique<RangeEnemyProgressionParameters>();
        range->Range = Truncated(*map, "Range");
        return range;
    }
    if (HasAllFieldsInDictionary(ToxicEnemyProgressionParameters::FieldsToFind(), *map)) {
        auto toxic = std::make_unique<ToxicEnemyProgressionParameters>();
        toxic->R = map->at("R");
        toxic->Dps = map->at("Dps");
        toxic->T = map->at("T");
        return toxic;
    }
    if (HasAllFieldsInDictionary(BufferEnemyProgressionParameters::FieldsToFind(), *map)) {
        auto buffer = std::make_unique<BufferEnemyProgressionParameters>();
        buffer->Radius = map->at("Radius");
        buffer->HpPct = Truncated(*map, "HpPct");
        return buffer;
    }
    return nullptr;
}

EnemyProgressionConfig::EnemyProgressionConfig(
    std::string enemy, const std::vector<float>& damage, const std::vector<float>& hp,
    const std::vector<std::int32_t>& coin, const std::vector<std::int32_t>& exp,
    const std::vector<std::optional<ExtraParametersMap>>* extraParameters)
    : Enemy(std::move(enemy)) {
    // Damage sets the expected length. The messages use the member Enemy because the parameter has
    // already been moved from.
    auto check = [&](std::size_t size, const char* column) {
        if (size != damage.size()) {
            throw engine::FormatException("EnemyProgressionConfig of " + Enemy + ": the column " + column +
                                          " has " + std::to_string(size) + " entries, damage has " +
                                          std::to_string(damage.size()));
        }
    };
    // All lengths are checked before any row is built, since the loop below indexes every column
    // without bounds checks.
    check(hp.size(), "hp");
    check(coin.size(), "coin");
    check(exp.size(), "exp");
    if (extraParameters) check(extraParameters->size(), "extraParameters");
    Data.reserve(damage.size());
    for (std::size_t i = 0; i < damage.size(); ++i) {
        // Null when the whole column is absent or when just this row's entry is empty; otherwise
        // it points into the caller's column.
        const ExtraParametersMap* extra =
            extraParameters && (*extraParameters)[i] ? &*(*extraParameters)[i] : nullptr;
        Data.emplace_back(damage[i], hp[i], coin[i], exp[i], extra);
    }
    // Must come after the loop, as it changes only rows that already exist.
    ApplyBufferOverride();
}

void EnemyProgressionConfig::ApplyBufferOverride() {
    if (Enemy != BufferHpEnemy) return;
    static const ExtraParametersMap shared{{"Radius", 3.0f}, {"HpPct", 25.0f}};
    // One object serves all rows, so a change made through one row would show in every other.
    // Whatever parameters the rows had before are dropped.
    const std::shared_ptr<ExtraEnemyProgressionParametersBase> parameters =
        ExtraParametersFactory::GetParameters(&shared);
    for (EnemyBoosterData& row : Data) row.ExtraParameters = parameters;
}

void EnemyProgressionConfig::OnDeserialized(const engine::SerializationContext&) {
    // Counted over all rows to log a single warning per enemy, and before the override, which may
    // replace the parameters being looked at.
    int withoutDps = 0;
    for (const EnemyBoosterData& row : Data) {
        if (const auto* toxic =
                dynamic_cast<const ToxicEnemyProgressionParameters*>(row.ExtraParameters.get()))
            withoutDps += toxic->DpsMissing ? 1 : 0;
    }
    if (withoutDps > 0) {
        engine::Log::Warning("EnemyProgressionConfig of " + Enemy + ": " + std::to_string(withoutDps) +
                             " toxic rows have no Dps and deal none");
    }
    ApplyBufferOverride();
}

// The reverse of the constructor. For the overridden enemy it writes Radius 3 and HpPct 25,
// whatever its source held.
EnemyProgressionConfig::Columns EnemyProgressionConfig::ToColumns() const {
    Columns columns;
    bool anyExtra = false;
    std::vector<std::optional<ExtraParametersMap>> extra;
    for (const EnemyBoosterData& row : Data) {
        columns.damage.push_back(row.Damage);
        columns.hp.push_back(row.Hp);
        columns.coin.push_back(row.Coin);
        columns.exp.push_back(row.Exp);
        const ExtraEnemyProgressionParametersBase* parameters = row.ExtraParameters.get();
        std::optional<ExtraParametersMap> map;
        if (const auto* range = dynamic_cast<const RangeEnemyProgressionParameters*>(parameters)) {
            map = ExtraParametersMap{{"Range", static_cast<float>(range->Range)}};
        } else if (const auto* toxic = dynamic_cast<const ToxicEnemyProgressionParameters*>(parameters)) {
            map = ExtraParametersMap{{"R", toxic->R}, {"Dps", toxic->Dps}, {"T", toxic->T}};
        } else if (const auto* buffer = dynamic_cast<const BufferEnemyProgressionParameters*>(parameters)) {
            map =
                ExtraParametersMap{{"Radius", buffer->Radius}, {"HpPct", static_cast<float>(buffer->HpPct)}};
        }
        anyExtra = anyExtra || map.has_value();
        // Added for rows without parameters too, which keeps the column in step with the others:
        // three rows where only the second has Range 5 give empty, {Range: 5}, empty.
        extra.push_back(std::move(map));
    }
    // Without a single row of parameters the column stays unset instead of becoming a list of
    // empty entries.
    if (anyExtra) columns.extraParameters = std::move(extra);
    return columns;
}

}  // namespace game
