#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"

namespace game {

// A mini event as the linear offers read it: the two linear offers its window shows, the plain one and
// the one paid with ads, by their ids.
class MiniEventConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "MiniEvents.MiniEventConfig";

    DefinitionRef<IDefinitionById> LinearOffer;
    DefinitionRef<IDefinitionById> AdLinearOffer;

    template <class V>
    void Visit(V& v) {
        v("LinearOffer", LinearOffer);
        v("AdLinearOffer", AdLinearOffer);
    }
};

}  // namespace game
