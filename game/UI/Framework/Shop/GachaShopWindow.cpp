/*
 * Runs the shop window's section list, daily countdown and missing-ad popup. Start measures where
 * each section sits in the scroll list, the scroll callback compares the current position with
 * those places to set the seen flags, and OnDisable passes the set flags to the shop module, where
 * FreeAdShopElement reads them for its badge. That cell's AdNotLoadedEvent also opens the popup
 * here. Update only keeps the countdown text current.
 */
#include "game/UI/Framework/Shop/GachaShopWindow.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void GachaShopWindow::Inject(ResettableModule* resettable, ShopModule* shop,
                             engine::ISubscriber<AdNotLoadedEvent>* adNotLoaded,
                             IAnalyticsProvider* analytics, ILocalizationManager* localization) {
    _resettableModule = resettable;
    _shopModule = shop;
    _adPopupSub = adNotLoaded;
    _analyticsProvider = analytics;
    _localizationManager = localization;
}

void GachaShopWindow::Start() {
    RefreshTimer();
    if (engine::SceneObject* popup = _noAdPopup.Get()) popup->SetActive(false);
    if (engine::Button* close = _noAdPopupClose.Get()) {
        close->OnClick()
            .AddListener([this] {
                if (engine::SceneObject* popup = _noAdPopup.Get()) popup->SetActive(false);
            })
            .AddTo(DestroyCancellationToken());
    }
    // The handler captures this, so OnDestroy drops the subscription to keep a later event from
    // reaching a destroyed window.
    if (_adPopupSub)
        _adSubscription = _adPopupSub->Subscribe([this](const AdNotLoadedEvent&) { ShowNoAdPopup(); });
    ScrollRectWithVerticalLayoutGroup* scroll = _scroll.Get();
    if (!scroll) return;
    scroll->SubscribeOnScroll([this](engine::Vector2 position) { CheckShopSectionSeen(position); });
    // The sections' places need the list laid out.
    scroll->InvokeRebuild();
    for (Section& section : _sectionsList)
        if (engine::RectTransform* rect = section._sectionRect.Get())
            section.normalisedScrollPos = scroll->GetNormalizedScrollPosFor(*rect);
    // The callback reacts only to scrolling, so the starting position is checked by hand, after
    // the sections' places are filled in above.
    if (engine::ScrollRect* rect = scroll->ScrollRect()) CheckShopSectionSeen(rect->NormalizedPosition());
}

void GachaShopWindow::OnEnable() {
    if (!_analyticsProvider) return;
    AnalyticsParameters parameters;
    parameters.Add("ScreenName", std::string(TypeName));
    _analyticsProvider->TrackEvent("ScreenOpened", parameters, AnalyticsNetworkType::Tenjin);
}

void GachaShopWindow::OnDisable() {
    if (!_shopModule) return;
    for (const Section& section : _sectionsList)
        if (section.seen) _shopModule->SetShopSectionSeen(section._sectionType);
}

void GachaShopWindow::OnDestroy() {
    _adSubscription.reset();
    if (_shopModule) _shopModule->ResetShopSectionSeen();
}

void GachaShopWindow::Update() {
    RefreshTimer();
}

void GachaShopWindow::RefreshTimer() {
    engine::Text* text = _dailyRefreshTimer.Get();
    if (!text || !_resettableModule || !_shopModule || !_localizationManager) return;
    const std::string countdown =
        FormatExtensions::Prettify(_resettableModule->GetTimeUntilReset(*_shopModule), false);
    std::string value = StringFormat::Format(_localizationManager->Localize("RefreshIn"), {countdown});
    // Runs each frame, but the text component is touched only when the wording changes.
    if (value == _timerText) return;
    _timerText = std::move(value);
    text->SetText(_timerText);
}

void GachaShopWindow::Open(const IForceOpenTab& parameters) {
    const auto* shopTab = dynamic_cast<const ForceOpenShopTab*>(&parameters);
    // A pointer dynamic_cast gives null for another parameter type, which is turned into an
    // exception here. ShopSection::None is accepted and leaves the list where it is.
    if (!shopTab) throw InvalidCastException("the shop tab opens with a ForceOpenShopTab");
    if (shopTab->Section != ShopSection::None) OpenAndScrollTo(shopTab->Section);
}

void GachaShopWindow::OpenAndScrollTo(ShopSection section) {
    for (const Section& entry : _sectionsList) {
        if (entry._sectionType != section) continue;
        engine::Ref<engine::RectTransform> rect = entry._sectionRect;
        engine::Ref<ScrollRectWithVerticalLayoutGroup> scroll = _scroll;
        // The lambda has no captures: its closure dies at the end of this statement while the
        // coroutine lives on, and parameters passed by value are kept in the coroutine frame.
        [](engine::Ref<engine::RectTransform> target, engine::Ref<ScrollRectWithVerticalLayoutGroup> list,
           engine::CancellationToken token) -> engine::Task<void> {
            co_await engine::Delay(ScrollDelay, token);
            // Both are resolved again after the wait, as either may have been destroyed meanwhile.
            if (list.Get() && target.Get()) list.Get()->ScrollTo(*target.Get());
        }(rect, scroll, DestroyCancellationToken())
                                                   .Forget();
        return;
    }
    engine::Log::Error("Shop section with type " + engine::EnumToString(section) + " not found");
}

void GachaShopWindow::ShowNoAdPopup() {
    if (engine::SceneObject* popup = _noAdPopup.Get()) popup->SetActive(true);
}

void GachaShopWindow::CheckShopSectionSeen(engine::Vector2 position) {
    // Each call rewrites the flags. If the tolerance were 0.1, a section at 0.5 would be flagged
    // while the position is strictly between 0.4 and 0.6.
    for (Section& section : _sectionsList)
        section.seen = std::abs(position.y - section.normalisedScrollPos) < SeenTolerance;
}

}  // namespace game
