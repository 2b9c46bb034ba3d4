#pragma once

#include <cstdint>
#include <memory>

namespace game {

struct QuickAdData;

// What the quick-ad windows ask of the run's offers: the count shown so far and the grants of a claim.
class IQuickAdGrants {
public:
    virtual ~IQuickAdGrants() = default;
    // Offers shown in this run.
    virtual std::int32_t Count() const = 0;
    // A claimed resource offer; isDoubled doubles the amount. Ignored for any other variant.
    virtual void GrantResources(const std::shared_ptr<const QuickAdData>& data, bool isDoubled) = 0;
    // A claimed pet offer.
    virtual void GrantPet(const std::shared_ptr<const QuickAdData>& data) = 0;
};

}  // namespace game
