#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"
#include "game/UI/BundleOffers/MetaBundlesView.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"
#include "game/Utils/Event.h"

namespace game {

class BundleOfferBase;
class IAwaitableWindow;
class IBundleOffersProvider;
class StoreService;
class UiWindowPopUpsHelper;
class UiWindowsManager;

// The meta scene's side of the bundle offers: a button on the home tab for every active offer of every
// offers module, the automatic pop-ups of the offers not yet seen in this session when the start-up
// queue reaches them, and the window of any offer by its kind.
class BundleOffersDisplayManager final : public engine::IStartEntry,
                                         public engine::IDisposable,
                                         public IStartUpPopUp {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::IDisposable, IStartUpPopUp>;
    using Dependencies = engine::TypeList<UiWindowPopUpsHelper&, StoreService*, UiWindowsManager&,
                                          std::vector<IBundleOffersProvider*>>;

    static constexpr std::string_view AutomaticPopUpSource = "automatic_popup";
    static constexpr std::string_view MainPageSource = "main_page_bundles";

    BundleOffersDisplayManager(UiWindowPopUpsHelper& popUpsHelper, StoreService* store, UiWindowsManager& ui,
                               std::vector<IBundleOffersProvider*> providers);

    void Start() override;
    void Dispose() override;

    bool HasAnyBundleOffersToShow();
    // Each offer not yet seen in this session, provider by provider, in its own window, one after the
    // other while pop-ups may show.
    engine::Task<void> ShowBundles(engine::CancellationToken cancellation);
    // The offer's window by its kind; null when it could not be made.
    IAwaitableWindow* ShowBundle(const BundleOfferBase& offer, std::string_view source,
                                 engine::CancellationToken cancellation = {});

    // IStartUpPopUp: the kind BundleOffersWindow.
    WindowType Kind() const override { return WindowType::BundleOffersWindow; }
    bool ShouldShowStartUpPopUp() override { return HasAnyBundleOffersToShow(); }
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager&, engine::CancellationToken cancellation) override {
        return ShowBundles(std::move(cancellation));
    }

    MetaBundlesView* BundlesView() const { return _bundlesView.Get(); }

private:
    void InitMetaBundlesView();

    UiWindowPopUpsHelper& _popUpsHelper;
    StoreService* _store;
    UiWindowsManager& _ui;
    std::vector<IBundleOffersProvider*> _bundleOffersProviders;
    engine::Ref<MetaBundlesView> _bundlesView;
    std::vector<Event<const BundleOfferBase&>::Subscription> _subscriptions;
};

}  // namespace game
