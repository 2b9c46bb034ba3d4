#pragma once

#include <string>
#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/TriggerStateData.h"

namespace game {

// Switches a named child of the enemy on or off.
class EnableDisableTransformStateData : public TriggerStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.EnableDisableTransformStateData";

    std::string transformName;
    bool enable = true;

    template <class V>
    void Visit(V& v) {
        TriggerStateData::Visit(v);
        v("transformName", transformName);
        v("enable", enable);
    }
};

}  // namespace game
