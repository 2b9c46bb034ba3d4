#pragma once

#include <string>
#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/TriggerStateData.h"

namespace game {

// Passes once the named unit is gone (at once for an empty name).
class EnemyKilledTriggerStateData : public TriggerStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.EnemyKilledTriggerStateData";

    std::string enemyTransformName;

    template <class V>
    void Visit(V& v) {
        TriggerStateData::Visit(v);
        v("enemyTransformName", enemyTransformName);
    }
};

}  // namespace game
