#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Locks/Lock.h"
#include "game/Meta/StreamHighlights/StreamHighlightsRank.h"

namespace game {

// The achievement ranks: the lock that opens the feature, the one effect the ranks stack and the ranks
// in order (the first is the starting rank).
class StreamHighlightsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.StreamHighlights.StreamHighlightsConfig";

    std::shared_ptr<game::Lock> Lock;
    DefinitionRef<BoosterEffectData> AppliedEffect;
    std::vector<StreamHighlightsRank> Progression;

    std::int32_t MaxRankIndex() const { return static_cast<std::int32_t>(Progression.size()) - 1; }

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("AppliedEffect", AppliedEffect);
        v("Progression", Progression);
    }
};

}  // namespace game
