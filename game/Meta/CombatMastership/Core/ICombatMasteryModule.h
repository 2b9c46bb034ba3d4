#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// What the battle reads of combat mastery: its unlock (the result screens) and the (key, value) pair
// the run analytics report at a run's end.
class ICombatMasteryModule {
public:
    virtual ~ICombatMasteryModule() = default;
    virtual bool Unlocked() const = 0;
    // The same flag; `wave` is the wave of a completed-waves lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const = 0;
    virtual std::pair<std::string, std::string> GetAnalyticsMasteryString() const = 0;
};

}  // namespace game
