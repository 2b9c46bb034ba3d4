/*
 * Turns two battle messages into the life of one HUD offer. A show message picks the element for
 * the offer's type and starts it with a fresh cancellation token; a claim message cancels that
 * token and closes the element. IsAdShowing in the shared battle data is kept in step: true on
 * showing, false on a claim or when an element reports that it has hidden. Inject has to come
 * before Start, which subscribes to nothing without the battle data.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdView.h"

#include "engine/core/Exceptions.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdResourceElement.h"

namespace game {

void QuickAdView::Inject(engine::ISubscriber<ShowQuickAdEvent>& showAdSub,
                         engine::ISubscriber<QuickAdClaimedEvent>& claimSub, BattleRunData& battleRunData) {
    _showAdSub = &showAdSub;
    _claimSub = &claimSub;
    _battleRunData = &battleRunData;
}

void QuickAdView::Start() {
    if (!_battleRunData) return;
    // The flag lives in the run data, outside this view, so a value left from earlier is cleared
    // before messages arrive.
    _battleRunData->QuickAdBattleData.IsAdShowing = false;
    _sub.push_back(_showAdSub->Subscribe([this](const ShowQuickAdEvent& m) { ShowQuickAdElement(m); }));
    _sub.push_back(_claimSub->Subscribe([this](const QuickAdClaimedEvent& m) { HideQuickAdElement(m); }));
    for (const engine::Ref<QuickAdElement>* element :
         {&_resourceElement, &_limitedEventElement, &_petElement})
        if (QuickAdElement* live = element->Get())
            _hidden.push_back(live->OnHideEvent.Subscribe([this] { OnQuickAdElementHide(); }));
}

// Cancels before dropping the source, so that a holder of the old token sees the cancellation.
// With no source it does nothing, which lets callers use it freely.
void QuickAdView::EndCountdown() {
    if (!_cts) return;
    _cts->Cancel();
    _cts.reset();
}

void QuickAdView::ShowQuickAdElement(const ShowQuickAdEvent& message) {
    EndCountdown();
    // Linking to the view's destroy token makes the countdown end with the view as well as by
    // EndCountdown.
    _cts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
    // Missing data or a missing variant becomes -1, which matches no case and ends in the throw
    // below, before _currentElement and IsAdShowing change.
    const QuickAdType type = message.Data && message.Data->Variant ? message.Data->Variant->QuickAdType
                                                                   : static_cast<QuickAdType>(-1);
    const engine::Ref<QuickAdElement>* element = nullptr;
    switch (type) {
        case QuickAdType::Resource:
            element = &_resourceElement;
            break;
        case QuickAdType::LimitedResource:
            element = &_limitedEventElement;
            break;
        case QuickAdType::Pet:
            element = &_petElement;
            break;
        default:
            throw engine::NotImplementedException("No HUD element shows this quick-ad type.");
    }
    if (QuickAdElement* live = element->Get()) live->SetupQuickAd(message.Data, _cts->Token());
    _currentElement = *element;
    _battleRunData->QuickAdBattleData.IsAdShowing = true;
}

void QuickAdView::HideQuickAdElement(const QuickAdClaimedEvent& message) {
    EndCountdown();
    QuickAdElement* current = _currentElement.Get();
    // The flourish sets the element's closing flag, so the HideQuickAd call that follows returns
    // at once. An element of another class skips the flourish and hides plainly.
    if (message.IsDoubled)
        if (auto* resource = dynamic_cast<QuickAdResourceElement*>(current))
            resource->CloseWithDoubleAnimation();
    if (current) current->HideQuickAd();
    _currentElement = {};
    _battleRunData->QuickAdBattleData.IsAdShowing = false;
}

// Covers an offer that leaves without a claim. After a claim the flag is already false, and
// setting it again changes nothing.
void QuickAdView::OnQuickAdElementHide() {
    _battleRunData->QuickAdBattleData.IsAdShowing = false;
}

// Can run twice, once by direct call and once from OnDestroy: the second pass finds no source and
// empty lists.
void QuickAdView::Dispose() {
    EndCountdown();
    _sub.clear();
    _hidden.clear();
}

void QuickAdView::OnDestroy() {
    Dispose();
}

}  // namespace game
