/*
 * Registers the linear offer window, its tab, button, boxes and conveyor views as component types
 * in the caller's FeatureTypes, and keeps nothing itself.
 */
#include "game/Meta/LinearOffers/UI/LinearOffersUiInstaller.h"

#include "game/Meta/LinearOffers/UI/ByAdLinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/ByFreeLinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/ByRealLinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/ConveyorBeltView.h"
#include "game/Meta/LinearOffers/UI/ConveyorSegmentView.h"
#include "game/Meta/LinearOffers/UI/ConveyorView.h"
#include "game/Meta/LinearOffers/UI/LinearOfferButton.h"
#include "game/Meta/LinearOffers/UI/LinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/LinearOfferTab.h"
#include "game/Meta/LinearOffers/UI/LinearOfferWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// LinearOfferWindow refers to LinearOfferTab, which refers to LinearOfferElement and ConveyorView,
// so these types are registered together. Another component used on these screens needs its own
// line here.
void LinearOffersUiInstaller::RegisterLinearOffersUiTypes(FeatureTypes& types) {
    types.Component<ByFreeLinearOfferElement>();
    types.Component<ByAdLinearOfferElement>();
    types.Component<ByRealLinearOfferElement>();
    types.Component<LinearOfferElement>();
    types.Component<ConveyorBeltView>();
    types.Component<ConveyorSegmentView>();
    types.Component<ConveyorView>();
    types.Component<LinearOfferTab>();
    types.Component<LinearOfferWindow>();
    types.Component<LinearOfferButton>();
}

}  // namespace game
