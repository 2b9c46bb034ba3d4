#pragma once

namespace game {

class BoosterEffect;
class Unit;

// An effect was added to a unit, or an effect it holds was reactivated or stacked. The player's holder
// publishes it on the message broker, an enemy's holder on a channel of its own. The effect and the
// unit are only read during the delivery.
struct EffectAddedEvent {
    game::BoosterEffect* BoosterEffect = nullptr;
    // The stacks of this addition; 0 when the visuals are refreshed.
    float StackCount = 0;
    // An effect already held was reactivated or stacked.
    bool Reactivated = false;
    game::Unit* Unit = nullptr;
};

// An effect left a unit.
struct EffectRemovedEvent {
    game::BoosterEffect* BoosterEffect = nullptr;
    game::Unit* Unit = nullptr;
};

}  // namespace game
