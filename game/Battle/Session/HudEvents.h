#pragma once

namespace game {

class ParamModificatorBoosterData;

// Messages of the battle HUD and its start-of-battle pop-ups, published on the message broker. Records
// are created with all their fields; those without fields are pure signals.

// A stat was upgraded, by its button or by auto play.
struct StatUpgradedEvent {
    const ParamModificatorBoosterData* Booster = nullptr;
    bool IsMaxedOut = false;
    bool IsAuto = false;
};
// The stat panel starts folding (true) or unfolding (false).
struct UpgradesTabCollapsed {
    bool IsCollapsed = false;
};
struct CorePopUpsShowedEvent {};

}  // namespace game
