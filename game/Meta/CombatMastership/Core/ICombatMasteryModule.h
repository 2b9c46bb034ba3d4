#pragma once

#include <cstdint>

namespace game {

// What the battle's screens read of combat mastery's unlock.
class ICombatMasteryModule {
public:
    virtual ~ICombatMasteryModule() = default;
    virtual bool Unlocked() const = 0;
    // The same flag; `wave` is the wave of a completed-waves lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const = 0;
};

}  // namespace game
