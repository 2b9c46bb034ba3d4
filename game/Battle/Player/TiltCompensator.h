#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/Utils/Event.h"

namespace game {

class Unit;

// On a part of a chair body: takes back each roll of the player's body so the part stays level while the
// chair tilts. The chair set-up calls Init; the subscription ends with this object.
class TiltCompensator : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TiltCompensator";

    // Nothing for a null player.
    void Init(Unit* player);
    void AdjustBaseRotation(const engine::Vector3& angle);

    template <class V>
    void Visit(V&) {}

private:
    Event<engine::Vector3>::Subscription _subscription;
};

}  // namespace game
