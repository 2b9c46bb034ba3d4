/*
 * Links the offer providers to the home tab's buttons and to the offer windows. Start finds the
 * buttons' view, fills it and follows removals, while ShowBundles later walks the same providers
 * to open their offers one at a time. A button press and an automatic pop-up both end in
 * ShowBundle and differ in the source name they pass and in the cancellation token, which only the
 * pop-ups supply. The view is fetched through its reference at each use, and button work is
 * skipped when it is null.
 */
#include "game/UI/BundleOffers/BundleOffersDisplayManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"
#include "game/Progress/IdleMonetization/BundleOffers/IBundleOffersProvider.h"
#include "game/UI/BundleOffers/BankruptBundleOfferWindow.h"
#include "game/UI/BundleOffers/DefaultBundleWindow.h"
#include "game/UI/BundleOffers/SegmentedBundleWindow.h"
#include "game/UI/BundleOffers/TwoStepBundleOfferWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/MainScreen/HomeWindow.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

namespace game {

BundleOffersDisplayManager::BundleOffersDisplayManager(UiWindowPopUpsHelper& popUpsHelper,
                                                       StoreService* store, UiWindowsManager& ui,
                                                       std::vector<IBundleOffersProvider*> providers)
    : _popUpsHelper(popUpsHelper), _store(store), _ui(ui), _bundleOffersProviders(std::move(providers)) {}

void BundleOffersDisplayManager::InitMetaBundlesView() {
    // Each step may yield null, and the view is then null too. The manager still works without it:
    // windows can open, but no buttons are added.
    MetaScreen* screen = _ui.Get<MetaScreen>();
    HomeWindow* home = screen ? screen->TryGetTabScript<HomeWindow>(MetaScreenTabType::Main) : nullptr;
    MetaBundlesView* view = home ? home->GetObject().GetComponentInChildren<MetaBundlesView>(true) : nullptr;
    _bundlesView = engine::Ref<MetaBundlesView>(view);
    if (view) view->SetOpener([this](const BundleOfferBase& offer) { ShowBundle(offer, MainPageSource); });
}

void BundleOffersDisplayManager::Start() {
    // Has to come first, since the loop below adds buttons to the view found here.
    InitMetaBundlesView();
    for (IBundleOffersProvider* provider : _bundleOffersProviders) {
        if (MetaBundlesView* view = _bundlesView.Get())
            for (const BundleOfferBase* offer : provider->GetActiveBundleOffers(true))
                view->AddBundleOfferButton(*provider, *offer);
        // Subscribed even when there is no view; the handler looks the view up when a removal
        // arrives. It captures this, so the subscription is kept for Dispose to drop.
        _subscriptions.push_back(provider->OnBundleRemoved().Subscribe([this](const BundleOfferBase& offer) {
            if (MetaBundlesView* view = _bundlesView.Get()) view->AfterBundleRemoved(offer);
        }));
    }
}

void BundleOffersDisplayManager::Dispose() {
    _subscriptions.clear();
}

bool BundleOffersDisplayManager::HasAnyBundleOffersToShow() {
    // Until the store is initialized nothing counts as showable, so the start-up queue is told
    // there is no pop-up here.
    if (!_store || !_store->IsInitialized()) return false;
    for (IBundleOffersProvider* provider : _bundleOffersProviders)
        if (provider->HasBundleOffersToShow()) return true;
    return false;
}

engine::Task<void> BundleOffersDisplayManager::ShowBundles(engine::CancellationToken cancellation) {
    // Sorted in a copy, which leaves the member in the order it was given. Lower priorities come
    // first and the stable sort keeps ties in place: providers A, B and C with priorities 2, 1 and
    // 1 are visited as B, C, A.
    std::vector<IBundleOffersProvider*> ordered = _bundleOffersProviders;
    std::stable_sort(ordered.begin(), ordered.end(), [](IBundleOffersProvider* a, IBundleOffersProvider* b) {
        return a->Priority() < b->Priority();
    });
    for (IBundleOffersProvider* provider : ordered) {
        // A copy: a window that opens starts its offer, and the provider's list is rebuilt on every call.
        const std::vector<const BundleOfferBase*> offers = provider->GetActiveBundleOffers(false);
        for (const BundleOfferBase* offer : offers) {
            // An offer whose placement does not allow pop-ups at this moment is passed over, not
            // waited for; the loop goes on to the next one.
            if (!_popUpsHelper.CanShowPopUps(offer->Placement())) continue;
            // Checked before the button and the window, so a cancelled run opens nothing further.
            if (cancellation.IsCancellationRequested()) co_return;
            if (MetaBundlesView* view = _bundlesView.Get()) view->AddBundleOfferButton(*provider, *offer);
            // Waiting for the window to close is what keeps offers from stacking. After it, the
            // loop also holds until pop-ups are allowed again for this placement, since something
            // else may have opened meanwhile.
            if (IAwaitableWindow* window = ShowBundle(*offer, AutomaticPopUpSource, cancellation))
                co_await window->WaitUntilShownAndClosed(cancellation);
            while (!_popUpsHelper.CanShowPopUps(offer->Placement())) co_await engine::NextFrame(cancellation);
            // Leaves at least one frame between two offers, even when pop-ups are allowed at once.
            co_await engine::NextFrame(cancellation);
        }
    }
}

IAwaitableWindow* BundleOffersDisplayManager::ShowBundle(const BundleOfferBase& offer,
                                                         std::string_view source,
                                                         engine::CancellationToken cancellation) {
    // The particular kinds are tested first and the default window takes whatever matches none of
    // them, so a new kind with its own window needs its test above that fallback. The token is
    // moved in whichever branch returns, hence only once per call.
    if (const auto* segmented = dynamic_cast<const SegmentedBundleOffer*>(&offer)) {
        return &_ui.Show<SegmentedBundleWindow, SegmentedBundleParameters>(
            SegmentedBundleParameters(segmented, std::string(source), std::move(cancellation)), true);
    }
    if (const auto* link = dynamic_cast<const BankruptBundleOffer*>(&offer)) {
        return &_ui.Show<BankruptBundleOfferWindow, BankruptBundleOfferParameters>(
            BankruptBundleOfferParameters(link, std::string(source), std::move(cancellation)), true);
    }
    if (const auto* twoStep = dynamic_cast<const TwoStepBundleOffer*>(&offer)) {
        return &_ui.Show<TwoStepBundleOfferWindow, TwoStepBundleOfferParameters>(
            TwoStepBundleOfferParameters(twoStep, std::string(source), std::move(cancellation)), true);
    }
    DefaultBundleWindow& window = _ui.Show<DefaultBundleWindow, DefaultBundleParameters>(
        DefaultBundleParameters(&offer, std::string(source), std::move(cancellation)), true);
    return &window;
}

}  // namespace game
