/*
 * Supplies the two halves of the bundle offers' setup: services registered in the meta scene's
 * container, and the component types of the windows and views. The display manager registered in
 * the first half opens windows whose types are listed in the second, so the two have to stay in
 * step.
 */
#include "game/UI/BundleOffers/BundleOffersUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/BundleOffers/BankruptBundleOfferWindow.h"
#include "game/UI/BundleOffers/BundleItemView.h"
#include "game/UI/BundleOffers/BundleOfferButton.h"
#include "game/UI/BundleOffers/BundleOfferListenerFactory.h"
#include "game/UI/BundleOffers/BundleOffersDisplayManager.h"
#include "game/UI/BundleOffers/BundleSegmentView.h"
#include "game/UI/BundleOffers/DefaultBundleWindow.h"
#include "game/UI/BundleOffers/MetaBundleOfferListenerCreator.h"
#include "game/UI/BundleOffers/MetaBundlesView.h"
#include "game/UI/BundleOffers/SegmentedBundleWindow.h"
#include "game/UI/BundleOffers/TwoStepBundleOfferWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BundleOffersUiInstaller::InstallBundleOffersUi(const FeatureRows& rows) {
    // The callback captures nothing and works only on the builder it is given, so it does not
    // depend on how long the installer's arguments live.
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Started once the scope is built: the home tab's buttons; offered to the start-up queue.
        builder.RegisterEntryPoint<BundleOffersDisplayManager>(engine::Lifespan::Scoped).AsSelf();
        // The adaptive offers' listeners: made by the factory, kept and ticked by the creator.
        builder.Register<BundleOfferListenerFactory>(engine::Lifespan::Scoped).AsSelf();
        // An entry point, unlike the factory above, which is a plain registration.
        builder.RegisterEntryPoint<MetaBundleOfferListenerCreator>(engine::Lifespan::Scoped).AsSelf();
    });
}

// Lists the four windows that BundleOffersDisplayManager::ShowBundle can open, along with the
// item, segment and button views.
void BundleOffersUiInstaller::RegisterBundleOffersUiTypes(FeatureTypes& types) {
    types.Component<BundleItemView>();
    types.Component<BundleOfferButton>();
    types.Component<MetaBundlesView>();
    types.Component<DefaultBundleWindow>();
    types.Component<BankruptBundleOfferWindow>();
    types.Component<BundleSegmentView>();
    types.Component<SegmentedBundleWindow>();
    types.Component<TwoStepBundleOfferWindow>();
}

}  // namespace game
