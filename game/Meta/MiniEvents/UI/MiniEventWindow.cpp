/*
 * Presents the running mini event and follows its changes. OnShow checks that there is an event,
 * selects the tasks tab and fills the header, cycle, dots and offer tracks; the subscriptions made
 * in Start then refresh the cycle and the dots. The close buttons, a changed event and the
 * redirect all go through Close, where _closing blocks a second run until the next OnShow. The
 * event's main resource decides both the analytics type and the place RedirectToSpend opens, so a
 * new kind of resource has to be added in both.
 */
#include "game/Meta/MiniEvents/UI/MiniEventWindow.h"

#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void MiniEventWindow::Inject(MiniEventsModule* module, LinearOffersModule* linearOffers,
                             UiWindowsManager* windows, engine::IPublisher<IForceOpenTab>* openTab,
                             IAnalyticsProvider* analytics, ILocalizationManager* localization,
                             engine::ISubscriber<MiniEventChangedEvent>* eventChanged) {
    _module = module;
    _linearOffers = linearOffers;
    _windows = windows;
    _openTab = openTab;
    _analytics = analytics;
    _localizationManager = localization;
    // A hidden window ignores the event, as there is nothing to close. The callback captures this,
    // so OnDestroy has to drop the subscription.
    if (eventChanged)
        _eventChangedSubscription = eventChanged->Subscribe([this](const MiniEventChangedEvent&) {
            if (GetObject().ActiveInHierarchy()) Close();
        });
}

void MiniEventWindow::Awake() {
    Build();
}

void MiniEventWindow::Build() {
    // Awake and OnShow both call this; an existing tab system marks the listeners as made, so no
    // button is wired twice.
    if (_tabSystem) return;
    for (const engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get())
            _clicks.push_back(button->OnClick().AddListener([this] { Close(); }));
    }
    if (engine::Button* redirect = _redirectButton.Get())
        _clicks.push_back(redirect->OnClick().AddListener([this] { RedirectToSpend(); }));
    // The tab system gets pointers to this window's own members, and their order matters: OnShow
    // selects index 0 to open on the tasks tab.
    _tabSystem =
        std::make_unique<TabSystemSimple>(std::vector<TabSimple*>{&_taskTab, &_offerTab, &_adOfferTab});
    // Listening starts before OnShow selects a tab, so a change raised by that selection is
    // tracked too.
    _tabChanged = _tabSystem->OnTabChanged().AddListener([this](TabSimple* tab) { OnTabChanged(tab); });
}

void MiniEventWindow::Start() {
    if (!_module) return;
    // A quest update can move the cycle as well as the dots, so it runs the full Refresh; a step
    // in an offer updates only the dots.
    _questUpdated = _module->TasksController().OnQuestUpdated.Subscribe([this] { Refresh(); });
    if (_linearOffers) _offerMoved = _linearOffers->OnMovedToNextItem().Subscribe([this] { UpdatePoi(); });
}

void MiniEventWindow::OnDestroy() {
    _eventChangedSubscription.Dispose();
    _questUpdated.Dispose();
    _offerMoved.Dispose();
    _tabChanged.Dispose();
    for (engine::ReactiveSubscription& click : _clicks) click.Dispose();
}

void MiniEventWindow::OnShow() {
    // Makes sure _tabSystem exists even if Awake has not run yet, since it is used below without a
    // check.
    Build();
    // A window shown again after an earlier close must be closable once more.
    _closing = false;
    if (!_module || !_module->CurrentEvent()) {
        engine::Log::Warning("Mini events: the window was opened without a running event");
        // Hidden at once, without the animation Close would play, and before any content is filled
        // in.
        GetObject().SetActive(false);
        return;
    }
    _tabSystem->SelectTab(0);
    if (engine::Image* header = _headerImage.Get()) {
        header->SetSprite(_module->CurrentEvent()->Icon);
        header->SetNativeSize();
    }
    UpdateCycle();
    UpdatePoi();
    SetupLinearOffer();
}

void MiniEventWindow::Refresh() {
    if (!_module || !_module->CurrentEvent()) return;
    UpdateCycle();
    UpdatePoi();
}

void MiniEventWindow::UpdateCycle() {
    engine::Text* text = _cycleText.Get();
    if (!text || !_module) return;
    const auto [cycle, total] = _module->TasksController().GetCycleProgress();
    // Without a localization manager the key itself serves as the format.
    const std::string format =
        _localizationManager ? _localizationManager->Localize(_cycleTextKey) : _cycleTextKey;
    try {
        text->SetText(StringFormat::Format(format, {cycle, total}));
    } catch (const engine::FormatException&) {
        // A broken translation shows its key rather than failing the window.
        engine::Log::Warning("Mini events: the text of \"" + _cycleTextKey + "\" is not a valid format");
        text->SetText(_cycleTextKey);
    }
}

void MiniEventWindow::UpdatePoi() {
    if (!_module) return;
    _taskTab.SetPoiActive(_module->TasksController().HasCompletedQuestsOrCanClaimRewards());
    const MiniEventConfig* current = _module->CurrentEvent();
    // Without a current event both offers are null, and the calls below then switch an earlier dot
    // off.
    const LinearOfferConfig* offer = current ? OfferOf(current->LinearOffer) : nullptr;
    const LinearOfferConfig* adOffer = current ? OfferOf(current->AdLinearOffer) : nullptr;
    _offerTab.SetPoiActive(_linearOffers && offer && _linearOffers->CanClaim(offer));
    _adOfferTab.SetPoiActive(_linearOffers && adOffer && _linearOffers->CanClaim(adOffer));
}

void MiniEventWindow::SetupLinearOffer() {
    const MiniEventConfig* current = _module ? _module->CurrentEvent() : nullptr;
    if (!current || !_linearOffers) return;
    const auto setUp = [this](MiniEventOfferTrackView* view, const LinearOfferConfig* offer) {
        if (!view || !offer) return;
        // The progress is used as the index of the first item still ahead: with 2 taken of 5, the
        // view gets items 2, 3 and 4, counted from 0. A negative value is raised to 0, because the
        // cast to size_t would turn it into a huge index and leave the list empty. Once all items
        // are taken the list is empty and the view shows its empty text.
        const std::int32_t taken = _linearOffers->GetProgress(offer->Id());
        std::vector<const BaseShopData*> items;
        for (std::size_t i = static_cast<std::size_t>(std::max(taken, 0)); i < offer->Items.size(); ++i)
            items.push_back(offer->Items[i].Get());
        view->Setup(offer->Id(), items);
    };
    setUp(_linearOfferView.Get(), OfferOf(current->LinearOffer));
    setUp(_adLinearOfferView.Get(), OfferOf(current->AdLinearOffer));
}

const LinearOfferConfig* MiniEventWindow::OfferOf(const DefinitionRef<IDefinitionById>& ref) {
    // A pointer cast, so a reference to another kind of definition, or to none, gives null and no
    // exception; callers must check the result.
    return dynamic_cast<const LinearOfferConfig*>(ref.Get());
}

engine::TimeSpan MiniEventWindow::GetTimeLeft() {
    return _module ? _module->TimeLeft() : engine::TimeSpan();
}

void MiniEventWindow::Close() {
    // A tap during the disappear animation must not start it again.
    if (_closing) return;
    _closing = true;
    AnimateAppearFullScreen* animation = _animateAppear.Get();
    if (!animation) {
        GetObject().SetActive(false);
        return;
    }
    // The window may be gone before the animation ends, so the callback holds a Ref and not this,
    // and does nothing if the Ref is empty.
    animation
        ->AnimateDisappear([self = engine::Ref<MiniEventWindow>(this)] {
            if (MiniEventWindow* window = self.Get()) window->GetObject().SetActive(false);
        })
        .Forget();
}

std::string MiniEventWindow::EventTypeOf(const MiniEventConfig& config) {
    // A null resource fails all the casts below and ends in the exception, just like an unknown
    // type.
    const GameResourceBase* resource = config.MainResource.Get();
    if (dynamic_cast<const CrystalsResource*>(resource))
        return config.UsesFixedDuration() ? "mini_events_start_gems" : "mini_events_gems";
    if (dynamic_cast<const TreeProgressionCoinsResource*>(resource)) return "mini_events_cpu";
    if (dynamic_cast<const PrismResource*>(resource)) return "mini_events_prism";
    throw engine::ArgumentException("The mini event \"" + config.Id() + "\" has no known main resource");
}

void MiniEventWindow::OnTabChanged(TabSimple* tab) {
    const MiniEventConfig* current = _module ? _module->CurrentEvent() : nullptr;
    // Checked before EventTypeOf, which can throw, so an unknown resource does no harm when there
    // is nothing to send to.
    if (!current || !_analytics) return;
    // Both offer tabs are reported as the shop page.
    const std::string page = tab == &_taskTab ? "mini_events_overview" : "mini_events_shop";
    _analytics->TrackEvent(
        "open_mini_events",
        AnalyticsParameters{{"mini_events_type", EventTypeOf(*current)}, {"page_name", page}},
        AnalyticsNetworkType::Firebase);
}

void MiniEventWindow::RedirectToSpend() {
    const MiniEventConfig* current = _module ? _module->CurrentEvent() : nullptr;
    if (!current) return;
    const GameResourceBase* resource = current->MainResource.Get();
    if (dynamic_cast<const TreeProgressionCoinsResource*>(resource)) {
        if (_openTab) _openTab->Publish(ForceOpenGymFeature(GymFeatureType::TreeProgression, false));
    } else if (dynamic_cast<const CrystalsResource*>(resource)) {
        if (_openTab) _openTab->Publish(ForceOpenShopTab(ShopSection::Boxes));
    } else if (dynamic_cast<const PrismResource*>(resource)) {
        if (_openTab) _openTab->Publish(ForceOpenInventoryTab(InventoryTabType::CraftRarityView));
    } else {
        // Thrown before Close is reached, so the window stays open when there is nowhere to go.
        throw engine::NotImplementedException("No place to spend the main resource of \"" + current->Id() +
                                              "\"");
    }
    Close();
}

}  // namespace game
