#pragma once

namespace game {

class IPriceData;
class ParamModificatorBoosterData;

// The run's progression of the in-run stat upgrades: the price list and the levels bought. One per run.
class IdleProgressionController {
public:
    virtual ~IdleProgressionController() = default;

    // The price of the stat's next level, in battle experience; null at its maximum level.
    virtual const IPriceData* GetNextPrice(const ParamModificatorBoosterData* booster) const = 0;
};

}  // namespace game
