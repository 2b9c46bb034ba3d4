#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// What the battle reads of combat mastery: its unlock (the result screens) and the (key, value) pair
// the run analytics report at a run's end; and what the power rating and the advisor read of it.
class ICombatMasteryModule {
public:
    virtual ~ICombatMasteryModule() = default;
    // Locked, at wave 0, until the feature says otherwise.
    virtual bool Unlocked() const { return false; }
    // The same flag; `wave` is the wave of a completed-waves lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const {
        wave = 0;
        return Unlocked();
    }
    virtual std::pair<std::string, std::string> GetAnalyticsMasteryString() const = 0;
    // The current global mastery index + 1; the first until the feature says otherwise.
    virtual std::int32_t JourneyLevel() const { return 1; }
    // Over the equipped parts, the number of part-mastery steps whose buff is selected; none until the
    // feature says otherwise.
    virtual float MasteryCountInCurrentEquipment() const { return 0.0f; }
    // Combat mastery's share of the might (the global journey's plus the parts masteries'); none until
    // the feature says otherwise.
    virtual float GetMasteryMight() const { return 0.0f; }
};

}  // namespace game
