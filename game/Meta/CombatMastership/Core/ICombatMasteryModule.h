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
    // Locked, at wave 0, until the feature says otherwise.
    virtual bool Unlocked() const { return false; }
    // The same flag; `wave` is the wave of a completed-waves lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const {
        wave = 0;
        return Unlocked();
    }
    virtual std::pair<std::string, std::string> GetAnalyticsMasteryString() const = 0;
};

}  // namespace game
