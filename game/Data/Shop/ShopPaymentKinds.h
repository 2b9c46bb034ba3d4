#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// The period after which a limited item's purchase count starts again.
enum class LimitedBy : std::int32_t { Daily = 0, Weekly = 1, Monthly = 2 };
ENGINE_ENUM_NAMES(LimitedBy, Daily, Weekly, Monthly)

// The payment kinds of shop items. A limit of 0 or less means no limit.

class IWithAlternativePrice {
public:
    virtual ~IWithAlternativePrice() = default;
    // A price with a resource set is paid instead of the item's own payment when the wallet can pay it.
    virtual const PriceElement& AlternativePrice() const = 0;
};

class ILimitedShopData {
public:
    virtual ~ILimitedShopData() = default;
    virtual std::int32_t MaxCountPerLimitation() const = 0;
    virtual game::LimitedBy Limitation() const = 0;
};

class IFree {
public:
    virtual ~IFree() = default;
    virtual std::int32_t MaxFreeCountPerDay() const = 0;
};

class IByAd : public virtual IWithAlternativePrice {
public:
    virtual std::int32_t MaxCountPerDay() const = 0;
};

class IByInGame : public virtual IWithAlternativePrice {
public:
    virtual const PriceElement& Price() const = 0;
};

class IByInGameSteps : public virtual ILimitedShopData {
public:
    // The n-th purchase of a period costs the n-th step.
    virtual const std::vector<PriceElement>& Steps() const = 0;
};

class IByReal {
public:
    virtual ~IByReal() = default;
    // The store's product id.
    virtual const std::string& InAppId() const = 0;
    virtual const std::vector<RewardWrapper>& CashBack() const = 0;
};

class IByRealWithMultipleIDs {
public:
    virtual ~IByRealWithMultipleIDs() = default;
    virtual const std::vector<std::string>& MultipleInAppIds() const = 0;
};

class IWithOldPrice {
public:
    virtual ~IWithOldPrice() = default;
    // The gain shown against an old price.
    virtual float Profit() const = 0;
};

class IWithDiscount {
public:
    virtual ~IWithDiscount() = default;
    virtual float Discount() const = 0;
};

}  // namespace game
