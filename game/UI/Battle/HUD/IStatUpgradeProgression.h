#pragma once

#include <cstdint>
#include <string>

namespace game {

class IPriceData;
class ParamModificatorBoosterData;

// The run's in-run stat upgrades as a stat button sees them: price, level, purchase and value text.
class IStatUpgradeProgression {
public:
    virtual ~IStatUpgradeProgression() = default;

    // Null at the stat's maximum level; the first element's count is the price in battle experience.
    virtual const IPriceData* GetNextPrice(const ParamModificatorBoosterData* booster) const = 0;
    // Levels bought in this run, from 0.
    virtual std::int32_t GetLevel(const ParamModificatorBoosterData* booster) const = 0;
    // False, with nothing changed, at the maximum level or when the experience does not cover the price.
    virtual bool TryUpgrade(const ParamModificatorBoosterData* booster) = 0;
    // The stat's current value as shown on its button.
    virtual std::string GetCurrentValue(const ParamModificatorBoosterData* booster) const = 0;
};

}  // namespace game
