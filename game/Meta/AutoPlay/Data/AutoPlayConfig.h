#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// The group a stat joins: the members of one group compete by gain per experience point.
enum class StatUpgraderGroupTag : std::int32_t { None = 0, Dps = 1, Health = 2 };
ENGINE_ENUM_NAMES(StatUpgraderGroupTag, None, Dps, Health)

// One stat auto play upgrades.
struct StatUpgradeSetting {
    ParamType Param{};
    StatUpgraderGroupTag Group = StatUpgraderGroupTag::None;

    template <class V>
    void Visit(V& v) {
        v("Param", Param);
        v("Group", Group);
    }
};

// How auto play buys stats and when its controllers act.
class AutoPlayConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "AutoPlay.Data.AutoPlayConfig";

    // In the order in which they are tried.
    std::vector<StatUpgradeSetting> AutoUpgradedStats;
    float ExpCostThresholdDivisor = 10;
    float HealthCostThresholdDivisor = 5;
    float RegenPriorityMultiplier = 20;
    // Seconds.
    float QuestClaimDelay = 1;
    float QuickAdClaimDelay = 2;
    float ReviveDelay = 2;
    // Fraction of the maximum health below which the heal is used.
    float HealHpThreshold = 0.8f;

    // Throws InvalidOperationException naming the table and the field for a group tag outside Dps and
    // Health, a divisor of 0 or less, or a negative delay.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("AutoUpgradedStats", AutoUpgradedStats);
        v("ExpCostThresholdDivisor", ExpCostThresholdDivisor);
        v("HealthCostThresholdDivisor", HealthCostThresholdDivisor);
        v("RegenPriorityMultiplier", RegenPriorityMultiplier);
        v("QuestClaimDelay", QuestClaimDelay);
        v("QuickAdClaimDelay", QuickAdClaimDelay);
        v("ReviveDelay", ReviveDelay);
        v("HealHpThreshold", HealHpThreshold);
    }
};

}  // namespace game
