#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// The revive rules of a run.
class ReviveConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.ReviveConfig";

    // A revive is offered only once this is unlocked; none: always.
    std::shared_ptr<Lock> lockToShowRevive;
    // Seconds the revive window waits for the player.
    float reviveCountdownTime = 10;
    std::int32_t maxRevivesPerSession = 1;
    // Share of health restored (1: full).
    float hpPercentAfterRevive = 1;
    // Enemies within this horizontal distance of the player explode at the revive.
    float reviveExplosionRadius = 5;
    // The effect template shown at the revive; empty for none.
    std::string reviveVfx;

    template <class V>
    void Visit(V& v) {
        v("lockToShowRevive", lockToShowRevive);
        v("reviveCountdownTime", reviveCountdownTime);
        v("maxRevivesPerSession", maxRevivesPerSession);
        v("hpPercentAfterRevive", hpPercentAfterRevive);
        v("reviveExplosionRadius", reviveExplosionRadius);
        v("reviveVfx", reviveVfx);
    }
};

}  // namespace game
