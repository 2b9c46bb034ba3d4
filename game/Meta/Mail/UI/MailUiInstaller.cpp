/*
 * Registers with the given collection the component types of the mail window, its list and cells,
 * the panel of the open mail and its reward tiles, along with two profile components; it keeps no
 * state of its own.
 */
#include "game/Meta/Mail/UI/MailUiInstaller.h"

#include "game/Meta/Mail/UI/MailPreview.h"
#include "game/Meta/Mail/UI/MailRewardView.h"
#include "game/Meta/Mail/UI/MailScrollRect.h"
#include "game/Meta/Mail/UI/MailView.h"
#include "game/Meta/Mail/UI/MailWindow.h"
#include "game/Meta/Mail/UI/PlayerProfileButton.h"
#include "game/Meta/Mail/UI/ProfileServerButtons.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MailUiInstaller::RegisterMailUiTypes(FeatureTypes& types) {
    types.Component<MailWindow>();
    types.Component<MailScrollRect>();
    types.Component<MailPreview>();
    types.Component<MailView>();
    types.Component<MailRewardView>();
    types.Component<ProfileServerButtons>();
    types.Component<PlayerProfileButton>();
}

}  // namespace game
