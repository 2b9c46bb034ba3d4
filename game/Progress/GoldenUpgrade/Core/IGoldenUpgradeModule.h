#pragma once

#include <cstdint>

namespace game {

// What the power rating and the enhancement advisor read of the golden upgrade, and the developer
// console's hook.
class IGoldenUpgradeModule {
public:
    virtual ~IGoldenUpgradeModule() = default;
    // The number of golden level-ups, clamped to 0 … the number of golden level configurations.
    virtual std::int32_t GetCurrentTotalLevel() const = 0;
    // For the current golden level the sum of the current stat levels; for another level the number
    // of stats × that level's maximum per stat.
    virtual std::int32_t GetStatUpgradeCountForLevel(std::int32_t level) const = 0;
    // Whether the feature's lock is open; `wave` gets the lock's wave when it is a completed-waves lock,
    // else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const = 0;
    // Developer console hook; the golden levels move only through upgrades, so it changes nothing.
    virtual void CheatLvl(std::int32_t lvl) { (void)lvl; }
};

}  // namespace game
