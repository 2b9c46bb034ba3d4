#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/TriggerStateData.h"

namespace game {

// Passes while a target is in the band between two distances.
class DistanceTriggerData : public TriggerStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.DistanceTriggerData";

    float minDistance = 0;
    float maxDistance = 0;

    template <class V>
    void Visit(V& v) {
        TriggerStateData::Visit(v);
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
    }
};

}  // namespace game
