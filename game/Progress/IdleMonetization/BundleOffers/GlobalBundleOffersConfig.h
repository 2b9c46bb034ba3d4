#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

namespace game {

// The bundle offers the game knows, and how many adaptive offers may run at once.
class GlobalBundleOffersConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.GlobalBundleOffersConfig";

    std::vector<DefinitionRef<BundleOfferBase>> _bundleOffers;
    std::int32_t _maxAdaptiveOffersCount = 1;

    std::int32_t MaxAdaptiveOffersCount() const { return _maxAdaptiveOffersCount; }

    template <class V>
    void Visit(V& v) {
        v("_bundleOffers", _bundleOffers);
        v("_maxAdaptiveOffersCount", _maxAdaptiveOffersCount);
    }
};

}  // namespace game
