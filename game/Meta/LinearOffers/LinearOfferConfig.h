#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"
#include "game/Data/Shop/BaseShopData.h"

namespace game {

// A chain of shop items taken strictly one after another: free, paid with ads or with real money. Its id
// is also the localisation key of its title.
class LinearOfferConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "LinearOffers.LinearOfferConfig";

    std::vector<DefinitionRef<BaseShopData>> Items;

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
    }
};

// A linear offer advertised on the meta screen while its start conditions hold and no end condition does.
struct ScheduledLinearOffer {
    DefinitionRef<LinearOfferConfig> Config;
    std::vector<std::shared_ptr<Lock>> StartConditions;
    std::vector<std::shared_ptr<Lock>> EndConditions;
    SerializedTime Duration;

    template <class V>
    void Visit(V& v) {
        v("Config", Config);
        v("StartConditions", StartConditions);
        v("EndConditions", EndConditions);
        v("Duration", Duration);
    }
};

// The schedule of linear offers, in order.
class LinearOffersGlobalConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "LinearOffers.LinearOffersGlobalConfig";

    std::vector<ScheduledLinearOffer> offers;

    const std::vector<ScheduledLinearOffer>& Offers() const { return offers; }

    template <class V>
    void Visit(V& v) {
        v("offers", offers);
    }
};

}  // namespace game
