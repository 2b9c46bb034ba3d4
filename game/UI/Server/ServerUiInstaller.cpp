/*
 * Hands the server UI's component types, five windows and the manual save button, to the
 * FeatureTypes the caller passes in, and keeps no state of its own.
 */
#include "game/UI/Server/ServerUiInstaller.h"

#include "game/UI/Server/BanWindow.h"
#include "game/UI/Server/ConnectingToServerWindow.h"
#include "game/UI/Server/InternetErrorWindow.h"
#include "game/UI/Server/ManualSaveButton.h"
#include "game/UI/Server/SavesConflictWindow.h"
#include "game/UI/Server/ServerRequestBlockerWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ServerUiInstaller::RegisterServerUiTypes(FeatureTypes& types) {
    // A further server UI component needs its own line in this list.
    types.Component<ConnectingToServerWindow>();
    types.Component<InternetErrorWindow>();
    types.Component<BanWindow>();
    types.Component<SavesConflictWindow>();
    types.Component<ServerRequestBlockerWindow>();
    types.Component<ManualSaveButton>();
}

}  // namespace game
