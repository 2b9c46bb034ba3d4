#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/BinaryErrors.h"
#include "engine/serialization/BinaryReader.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/GooglePageRef.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// A row of a stat's in-run progression table: the booster stacks one purchase adds and its price.
// Row i of a table prices the stat's upgrade number i + 1 in the run.
class IIdleProgressionConfig : public virtual IDefinition {
public:
    static constexpr std::string_view TypeName = "Data.Idle.IIdleProgressionConfig";

    virtual std::int32_t Stacks() const = 0;
    // Resource id to amount; only amounts above 0 are kept.
    virtual const std::map<std::string, std::int32_t>& Resources() const = 0;
};

// The shared layout of the fourteen row kinds. A row is refused when read without a price map
// (FormatException), and a table row whose price keeps no amount above 0 fails the linking of
// the definitions: an upgrade must cost something.
class IdleBaseProgressionConfig : public IIdleProgressionConfig, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.IdleBaseProgressionConfig";

    IdleBaseProgressionConfig() = default;
    // Keeps only the entries of `resources` whose amount is above 0.
    IdleBaseProgressionConfig(std::int32_t stacks, const std::map<std::string, std::int32_t>& resources);

    std::int32_t Stacks() const override { return _stacks; }
    const std::map<std::string, std::int32_t>& Resources() const override { return _resources; }
    // The name of the row's table.
    virtual std::string_view SheetId() const = 0;
    // Throws InvalidOperationException naming the table and the row when the price is empty.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        if constexpr (V::IsReader) {
            std::optional<std::map<std::string, std::int32_t>> resources;
            v("Stacks", _stacks);
            v("Resources", resources);
            Build(resources, std::is_same_v<V, engine::BinaryReader>);
        } else {
            v("Stacks", _stacks);
            v("Resources", _resources);
        }
    }

private:
    // Filters the read price; throws (as a binary form error when `binary`, so the table names the
    // row) when the map is absent.
    void Build(const std::optional<std::map<std::string, std::int32_t>>& resources, bool binary);

    std::int32_t _stacks = 0;
    std::map<std::string, std::int32_t> _resources;
};

#define GAME_IDLE_PROGRESSION_ROW(Kind, Sheet)                                   \
    class Kind final : public IdleBaseProgressionConfig {                        \
    public:                                                                      \
        static constexpr std::string_view TypeName = "Data.Idle." #Kind;         \
        static constexpr std::string_view GoogleTableSheetId = Sheet;            \
        static constexpr GooglePageRef PageRef{Sheet};                           \
        using IdleBaseProgressionConfig::IdleBaseProgressionConfig;              \
        static void RegisterSubtypes() { RegisterIdleProgressionSubtypes(); }    \
        std::string_view SheetId() const override { return GoogleTableSheetId; } \
        template <class V>                                                       \
        void Visit(V& v) {                                                       \
            IdleBaseProgressionConfig::Visit(v);                                 \
        }                                                                        \
    }

void RegisterIdleProgressionSubtypes();

GAME_IDLE_PROGRESSION_ROW(IdleDamageProgressionConfig, "DamageProgression");
GAME_IDLE_PROGRESSION_ROW(IdleMaxHpProgressionConfig, "MaxHpProgression");
GAME_IDLE_PROGRESSION_ROW(IdleAtkSpeedProgressionConfig, "AtkSpeedProgression");
GAME_IDLE_PROGRESSION_ROW(IdleRegenProgressionConfig, "RegenProgression");
GAME_IDLE_PROGRESSION_ROW(IdleCritMultProgressionConfig, "CritMultProgression");
GAME_IDLE_PROGRESSION_ROW(IdleCritChanceProgressionConfig, "CritChanceProgression");
GAME_IDLE_PROGRESSION_ROW(IdleXpPerEnemyProgressionConfig, "XpPerEnemyProgression");
GAME_IDLE_PROGRESSION_ROW(IdleCoinsPerEnemyProgressionConfig, "CoinsPerEnemyProgression");
GAME_IDLE_PROGRESSION_ROW(IdleRangeProgressionConfig, "RangeProgression");
GAME_IDLE_PROGRESSION_ROW(IdleDamagePerRangeProgressionConfig, "DamagePerRangeProgression");
GAME_IDLE_PROGRESSION_ROW(IdleXpPerWaveProgressionConfig, "XpPerWaveProgression");
GAME_IDLE_PROGRESSION_ROW(IdleCoinsPerWaveProgressionConfig, "CoinsPerWaveProgression");
GAME_IDLE_PROGRESSION_ROW(IdleLevelScrollingSpeedProgressionConfig, "LevelScrollingSpeedProgression");
// The sheet is named "DamageMultiProgression", not after the kind.
GAME_IDLE_PROGRESSION_ROW(IdleDamageMultiplierProgressionConfig, "DamageMultiProgression");

#undef GAME_IDLE_PROGRESSION_ROW

// The row kinds in union-tag order (tag = index): never reorder.
template <class F>
void ForEachIdleProgressionKind(F&& f) {
    f.template operator()<IdleDamageProgressionConfig>(0);
    f.template operator()<IdleMaxHpProgressionConfig>(1);
    f.template operator()<IdleAtkSpeedProgressionConfig>(2);
    f.template operator()<IdleRegenProgressionConfig>(3);
    f.template operator()<IdleCritMultProgressionConfig>(4);
    f.template operator()<IdleCritChanceProgressionConfig>(5);
    f.template operator()<IdleXpPerEnemyProgressionConfig>(6);
    f.template operator()<IdleCoinsPerEnemyProgressionConfig>(7);
    f.template operator()<IdleRangeProgressionConfig>(8);
    f.template operator()<IdleDamagePerRangeProgressionConfig>(9);
    f.template operator()<IdleXpPerWaveProgressionConfig>(10);
    f.template operator()<IdleCoinsPerWaveProgressionConfig>(11);
    f.template operator()<IdleLevelScrollingSpeedProgressionConfig>(12);
    f.template operator()<IdleDamageMultiplierProgressionConfig>(13);
}

// Gives the row kinds their union tags under the interface and the base class; repeated calls do nothing.
void RegisterIdleProgressionSubtypes();

}  // namespace game
