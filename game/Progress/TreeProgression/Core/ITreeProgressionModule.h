#pragma once

#include <cstdint>

namespace game {

// What the power rating and the enhancement advisor read of the talent trees.
class ITreeProgressionModule {
public:
    virtual ~ITreeProgressionModule() = default;
    // The currency spent in the attack tree plus that spent in the survive tree.
    virtual std::int64_t GetTotalCurrencySpent() const = 0;
    // Whether the trees' availability lock is open; `wave` gets the lock's wave when it is a
    // completed-waves lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const = 0;
};

}  // namespace game
