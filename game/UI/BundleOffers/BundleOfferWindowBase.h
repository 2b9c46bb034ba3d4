/*
 * Carries one showing of an offer from its parameters to its closing report. SetParameters hands
 * the offer to the shop element as its data, OnShow starts a fresh run of frame samples and notes
 * the opening time, and Start connects the close buttons and the module's removal event, which
 * both end in Close. Close waits out the shop element's InProcess flag, reports and destroys the
 * window. The opening time and the samples gathered in between are what the closing report is
 * computed from, and one cancellation source per showing ends the sampling.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "game/Utils/Event.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// What a showing hands over: the offer, the opener's token and the opener's name for the analytics.
template <class TBundle>
struct BundleOfferParameters : public IUIOverridePrefabName {
    // Not owned. Null until a showing supplies an offer, so code that dereferences it checks
    // first.
    const TBundle* BundleOffer = nullptr;
    engine::CancellationToken Token;
    std::string Source;

    BundleOfferParameters() = default;
    BundleOfferParameters(const TBundle* offer, std::string source, engine::CancellationToken token)
        : BundleOffer(offer), Token(std::move(token)), Source(std::move(source)) {}
    const std::string& OverridePrefabName() const override {
        // The name is returned by reference, so the fallback has to be static to outlive the call.
        static const std::string none;
        return BundleOffer ? BundleOffer->OverridePrefabName : none;
    }
};

// The base of every bundle offer window: one offer with its time left, sold through the store, its
// rewards shown once bought; it closes when the player closes it or when its module removes an offer,
// never while a purchase or a claim is under way. Opening and closing are reported ("OfferOpened",
// "OfferClosed" with the whole seconds it was open and its mean frame rate).
template <class TModule, class TBundle, class TWindow, class TParams>
class BundleOfferWindowBase : public ByRealShopElement,
                              public IUiWindow<TWindow, TParams>,
                              public IAwaitableWindow,
                              public ILocalizedObject {
public:
    static constexpr std::string_view TimeLeftLocalizationKey = "DefaultBundleOfferWindow_TimeLeft";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Text> _timerText;

    // Every service may be null: the uses in this class check for it and skip the timer, the
    // analytics or the translation that depends on it.
    void Inject(TModule* module = nullptr, ILocalizationManager* localization = nullptr,
                ITimeProvider* timeProvider = nullptr, AnalyticsUIExtensions* analytics = nullptr) {
        _bundleOffersModule = module;
        LocalizationManager = localization;
        TimeProvider = timeProvider;
        _analytics = analytics;
    }
    void InjectFrom(engine::Container& resolver) override {
        ByRealShopElement::InjectFrom(resolver);
        // Here *this has the type of this base, so its own Inject is the one called. A derived
        // window whose Inject hides this one needs a similar override that calls this one first,
        // as DefaultBundleWindow does.
        engine::detail::InjectMethod(*this, resolver);
    }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }

    void SetParameters(TParams parameters) override {
        // The argument is moved from here, so the lines after it must read Params instead.
        Params = std::move(parameters);
        data = DefinitionRef<ByRealShopData>(static_cast<const ByRealShopData*>(Params.BundleOffer));
        SetPurchaseSource(Params.Source);
    }

    void OnShow() override {
        // Ends the sampling loop of an earlier showing; otherwise two loops would add to the same
        // samples. A cancelled source stays cancelled, so a new one is needed for the loop started
        // below.
        _cancellationToken.Cancel();
        _cancellationToken = engine::CancellationTokenSource();
        _frameCounts.clear();
        SampleFrameRate(_cancellationToken.Token()).Forget();
        RecordOpening();
        _isShown.SetValue(true);
        // Marked only after RecordOpening, which asks the module whether the offer can be shown
        // and so gets the answer from before this showing counted as seen.
        if (_bundleOffersModule && Params.BundleOffer)
            _bundleOffersModule->MarkBundleOfferSeen(*Params.BundleOffer);
    }

    void Start() override {
        // Unset button references are skipped. The listeners capture this and are tied to the
        // window's destroy token.
        for (const auto& close : _closeButtons)
            if (engine::Button* button = close.Get())
                button->OnClick().AddListener([this] { Close().Forget(); }).AddTo(DestroyCancellationToken());
        if (_bundleOffersModule)
            _removed = _bundleOffersModule->OnBundleRemoved().Subscribe(
                [this](const BundleOfferBase& offer) { BundleOfferRemoved(offer); });
        ByRealShopElement::Start();
    }

    void Update() override {
        ByRealShopElement::Update();
        UpdateTimer();
    }

    // Also covers a window destroyed without Close: the removal handler, which captures this, is
    // dropped and the sampling loop is told to stop.
    void OnDestroy() override {
        _removed.Dispose();
        _cancellationToken.Cancel();
    }

    // Waits while a purchase or a claim is under way (a cancelled opener's token drops the close), then
    // reports the closing and destroys the window.
    engine::Task<void> Close() {
        // A copy, so the wait keeps watching the token it began with even if the parameters are
        // replaced meanwhile.
        engine::CancellationToken token = Params.Token;
        while (ByRealShopElement::InProcess) {
            // A cancelled wait comes back as false instead of throwing, which keeps a dropped
            // close from surfacing as an error in a forgotten task.
            const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!next) co_return;
        }
        // Several closes can be waiting at once, for example a button press and a removal during
        // one purchase. The first to get here sets the flag; the rest leave, so the closing is
        // reported once.
        if (_closed) co_return;
        _closed = true;
        _cancellationToken.Cancel();
        RecordClosing();
        engine::Destroy(GetObject());
        // Set last, so those who watch IsShown learn of the closing after it has been reported.
        _isShown.SetValue(false);
    }

    void OnLanguageChanged(const LocalizationChanged&) override {
        // The message itself is not read; the format is fetched again from the manager. With no
        // manager the initial "{0}" stays and the time is shown alone.
        if (LocalizationManager) _timeFormat = LocalizationManager->Localize(TimeLeftLocalizationKey);
    }

    // The whole seconds of an opening, rounded up, and the mean of the one-second frame samples.
    static std::int32_t OpenSeconds(engine::TimeSpan open) {
        // An opening of 12.1 seconds gives 13, and one of exactly 12 seconds gives 12.
        return static_cast<std::int32_t>(std::ceil(open.TotalSeconds()));
    }
    static float MeanFrameRate(const std::vector<float>& samples) {
        // A window closed within its first second has no samples; returning here avoids dividing
        // zero by zero.
        if (samples.empty()) return 0;
        double sum = 0;
        for (float sample : samples) sum += sample;
        // Samples of 60, 58 and 59 sum to 177 and give 59.
        return static_cast<float>(sum / static_cast<double>(samples.size()));
    }

    const TParams& Parameters() const { return Params; }

    template <class V>
    void Visit(V& v) {
        ByRealShopElement::Visit(v);
        v("_closeButtons", _closeButtons);
        v("_timerText", _timerText);
    }

protected:
    engine::Task<ShopPurchaseResult> TryPurchase() override {
        try {
            co_return co_await ByRealShopElement::TryPurchase();
        } catch (const engine::OperationCanceledException&) {
            // This handler stands before the general one so that a cancellation reaches the caller
            // as such, rather than being logged as a failure and turned into a result.
            throw;
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Bundle offer purchase failed: ") + error.what());
            // Any other standard exception ends as a default result, so the caller goes on as
            // after a purchase that returned one.
            co_return ShopPurchaseResult{};
        }
    }

    void OnSuccessfulPurchase(std::vector<AppliedRewardData> rewards) override {
        // Sent even when there are no rewards to display; only the reward window depends on the
        // list.
        SendPurchasedEvent();
        if (_rewardWindowHelper && !rewards.empty())
            _rewardWindowHelper->DisplayRewards(std::move(rewards), Params.Token, true, false).Forget();
    }

    // The store's price of the offer; the data must be an offer.
    void Setup(const ByRealShopData& shopData) override {
        // Thrown before the shop element's setup runs, so data of another kind leaves the element
        // as it was.
        if (!dynamic_cast<const BundleOfferBase*>(&shopData))
            throw engine::ArgumentException("Data passed (" + shopData.Id() + ") is not a BundleOfferBase");
        ByRealShopElement::Setup(shopData);
    }

    virtual void UpdateTimer() {
        engine::Text* text = _timerText.Get();
        if (!text || !_bundleOffersModule || !Params.BundleOffer) return;
        engine::TimeSpan left;
        // When the module has no time for the offer, the text keeps what it last showed.
        if (_bundleOffersModule->TryGetTimeLeft(*Params.BundleOffer, left))
            text->SetText(StringFormat::Format(_timeFormat, {FormatExtensions::Prettify(left, false)}));
    }

    TModule* _bundleOffersModule = nullptr;
    ILocalizationManager* LocalizationManager = nullptr;
    ITimeProvider* TimeProvider = nullptr;
    TParams Params;
    std::string _timeFormat = "{0}";

private:
    void BundleOfferRemoved(const BundleOfferBase&) { Close().Forget(); }

    engine::Task<void> SampleFrameRate(engine::CancellationToken token) {
        while (!token.IsCancellationRequested()) {
            const std::int64_t before = engine::Time::FrameCount();
            co_await engine::Delay(1.0, engine::DelayType::Unscaled);
            // The delay does not take the token, so the showing may have ended during it. Checking
            // again before touching the member drops the unfinished sample and keeps a resumed
            // loop away from the samples of a newer showing.
            if (token.IsCancellationRequested()) co_return;
            // Frames counted across one unscaled second are the rate itself: from frame 1200 to
            // frame 1260 gives 60. Unscaled time keeps the measure independent of the game's time
            // scale.
            _frameCounts.push_back(static_cast<float>(engine::Time::FrameCount() - before));
        }
    }

    void RecordOpening() {
        // Taken before the analytics check, so the opening time is set for each showing whether or
        // not it is reported.
        _openTime = TimeProvider ? TimeProvider->GetTime() : engine::DateTime();
        if (!_analytics || !Params.BundleOffer) return;
        const std::string& product = Params.BundleOffer->inAppId;
        _analytics->TrackEvent("OfferOpened", {{"OfferName", product}});
        // The purchase pop-up event is an addition to "OfferOpened", sent only while the module
        // says the offer can be shown.
        if (_bundleOffersModule && _bundleOffersModule->CanShow(*Params.BundleOffer, false))
            _analytics->TrackPurchasePopUp(product);
    }

    void RecordClosing() {
        if (!_analytics || !Params.BundleOffer) return;
        // Without a time provider the opening time stands in for now, which reports an open time
        // of 0 seconds.
        const engine::DateTime now = TimeProvider ? TimeProvider->GetTime() : _openTime;
        _analytics->TrackEvent("OfferClosed", {{"OfferName", Params.BundleOffer->inAppId},
                                               {"OpenTime", OpenSeconds(now - _openTime)},
                                               {"FrameRate", MeanFrameRate(_frameCounts)}});
    }

    AnalyticsUIExtensions* _analytics = nullptr;
    engine::DateTime _openTime;
    engine::CancellationTokenSource _cancellationToken;
    std::vector<float> _frameCounts;
    // True from construction, so a watcher that looks before OnShow does not take the window for a
    // closed one.
    engine::ReactiveProperty<bool> _isShown{true};
    Event<const BundleOfferBase&>::Subscription _removed;
    // Not reset by OnShow: one window object goes through Close once.
    bool _closed = false;
};

}  // namespace game
