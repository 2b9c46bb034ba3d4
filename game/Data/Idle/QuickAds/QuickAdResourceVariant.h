#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"

namespace game {

// A quick ad that grants an amount of a resource. For coins and experience `Value` is a multiplier of
// what the run yields; for other resources it is the amount.
class QuickAdResourceVariant final : public QuickAdVariant {
public:
    static constexpr std::string_view TypeName = "Data.Idle.QuickAds.QuickAdResourceVariant";

    DefinitionRef<GameResourceBase> Resource;
    float Value = 0;

    bool MatchesType() const override { return QuickAdType != QuickAdType::Pet; }

    template <class V>
    void Visit(V& v) {
        QuickAdVariant::Visit(v);
        v("Resource", Resource);
        v("Value", Value);
    }
};

}  // namespace game
