#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class Unit;

// The look a booster shows on its unit: taken from the unit's pool under its booster anchor once, kept
// across reactivations, returned to that pool when the booster ends.
class BoosterVisual {
public:
    // Nothing when one is shown already, the template is empty or the unit has no pool.
    engine::Transform* Take(Unit& unit, const std::string& templateName);
    // Back to the unit's pool (destroyed when it has none); forgotten either way.
    void Release(Unit* unit);
    // Forgets the look without returning it (its new keeper returns it).
    engine::Ref<engine::Transform> Detach();
    engine::Transform* Get() const { return _visual.Get(); }

private:
    engine::Ref<engine::Transform> _visual;
};

}  // namespace game
