/*
 * Checks the auto-play settings and throws at the first value that breaks a rule, so later faults
 * show only once the earlier ones are mended.
 */
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {
namespace {

// Does not return, so a failed check ends Validate. A group of 5 in the third entry reads
// "AutoPlay.Data.AutoPlayConfig: AutoUpgradedStats[2].Group is 5: Unsupported upgrader group: 5".
[[noreturn]] void Refuse(const std::string& field, const std::string& what) {
    throw engine::InvalidOperationException(std::string(AutoPlayConfig::TypeName) + ": " + field + " " +
                                            what);
}

}  // namespace

void AutoPlayConfig::Validate() const {
    for (std::size_t i = 0; i < AutoUpgradedStats.size(); ++i) {
        const StatUpgraderGroupTag group = AutoUpgradedStats[i].Group;
        if (group != StatUpgraderGroupTag::None && group != StatUpgraderGroupTag::Dps &&
            group != StatUpgraderGroupTag::Health) {
            Refuse("AutoUpgradedStats[" + std::to_string(i) + "].Group",
                   "is " + std::to_string(static_cast<int>(group)) +
                       ": Unsupported upgrader group: " + std::to_string(static_cast<int>(group)));
        }
    }
    // The divisors divide prices: 0 would make every rule true or undefined.
    if (!(ExpCostThresholdDivisor > 0)) Refuse("ExpCostThresholdDivisor", "must be above 0");
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (!(HealthCostThresholdDivisor > 0)) Refuse("HealthCostThresholdDivisor", "must be above 0");
    // A delay of 0 is allowed.
    if (QuestClaimDelay < 0) Refuse("QuestClaimDelay", "must not be negative");
    if (QuickAdClaimDelay < 0) Refuse("QuickAdClaimDelay", "must not be negative");
    if (ReviveDelay < 0) Refuse("ReviveDelay", "must not be negative");
}

}  // namespace game
