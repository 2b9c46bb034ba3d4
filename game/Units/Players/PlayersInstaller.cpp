/*
 * Registers the five player events as message types; each is named one by one, and the order
 * carries no data between them.
 */
#include "game/Units/Players/PlayersInstaller.h"

#include "game/Units/Players/Events/PlayerEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PlayersInstaller::RegisterPlayersTypes(FeatureTypes& types) {
    types.Message<WeaponTakenEvent>();
    types.Message<PlayerStartDeathEvent>();
    types.Message<FeatureChangeEvent>();
    types.Message<SetupGamepadEvent>();
    types.Message<PushbackUsedEvent>();
}

}  // namespace game
