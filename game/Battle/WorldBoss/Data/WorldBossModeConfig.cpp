/*
 * Answers questions about the world boss settings, checks them and links the bonus booster.
 * Validate establishes the row order that DamageRowFor relies on, so it belongs before any lookup.
 * Failures found here are thrown with the record and field named.
 */
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

namespace game {

namespace {

constexpr std::string_view kRecord = "WorldBossModeConfig";

[[noreturn]] void Fail(std::string_view field, const std::string& why) {
    throw engine::InvalidOperationException("Challenge mode configuration \"" + std::string(kRecord) +
                                            "\": " + std::string(field) + " " + why);
}

}  // namespace

// With MaxWave rows 10, 20 and 30, a count of 15 or 20 picks the second row, and 40 falls back to
// the third. The first match is the tightest one only because the rows ascend.
const DamageByWave& WorldBossModeConfig::DamageRowFor(std::int32_t mainWaves) const {
    if (BossDamageProgression.empty()) Fail("BossDamageProgression", "is empty");
    for (const DamageByWave& row : BossDamageProgression)
        if (row.MaxWave >= mainWaves) return row;
    return BossDamageProgression.back();
}

// An empty list of days means the mode is open on no day.
bool WorldBossModeConfig::IsOpenOn(engine::DayOfWeek day) const {
    return std::find(ActivationLock.Days.begin(), ActivationLock.Days.end(), day) !=
           ActivationLock.Days.end();
}

void WorldBossModeConfig::Validate() const {
    ValidateBase(std::string(kRecord));
    for (const engine::DayOfWeek day : ActivationLock.Days) {
        const int value = static_cast<int>(day);
        if (value > 6)
            Fail("ActivationLock.Days", "holds " + std::to_string(value) + ", not a weekday from 0 to 6");
    }
    if (BattleDuration <= 0) Fail("BattleDuration", "is not above 0");
    if (BonusDamageDelay < 0) Fail("BonusDamageDelay", "is negative");
    if (BossDamageProgression.empty()) Fail("BossDamageProgression", "is empty");
    // Equal neighbours fail too, since the later row could never be the first match: 10, 10 is
    // reported as row 1, counting from 0.
    for (std::size_t i = 1; i < BossDamageProgression.size(); ++i) {
        if (BossDamageProgression[i].MaxWave <= BossDamageProgression[i - 1].MaxWave)
            Fail("BossDamageProgression",
                 "is not sorted by ascending MaxWave (row " + std::to_string(i) + ")");
    }
}

void WorldBossModeConfig::LinkReferences(IDefinitionsProvider& definitions) {
    BonusDamageBooster.Link(definitions, kRecord, "BonusDamageBooster");
}

}  // namespace game
