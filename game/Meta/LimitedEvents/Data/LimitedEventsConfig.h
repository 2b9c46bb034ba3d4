#pragma once

#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// The limited events' settings: so far the condition that opens them for the player.
class LimitedEventsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.Data.LimitedEventsConfig";

    std::shared_ptr<Lock> UnlockCondition;

    template <class V>
    void Visit(V& v) {
        v("UnlockCondition", UnlockCondition);
    }
};

}  // namespace game
