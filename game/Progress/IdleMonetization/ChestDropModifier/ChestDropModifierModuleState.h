#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The chest drop boost as saved, when changed: when it ends; the default date when never started or
// cleared.
class ChestDropModifierModuleState final : public StateBase {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.ChestDropModifier.ChestDropModifierModuleState";

    engine::DateTime DueTo;

    template <class V>
    void Visit(V& v) {
        v("DueTo", DueTo);
    }
};

}  // namespace game
