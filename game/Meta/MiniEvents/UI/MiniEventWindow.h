#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/MiniEvents/UI/MiniEventOfferTrackView.h"
#include "game/UI/Framework/Animation/AnimateAppearFullScreen.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimpleWithPoi.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemSimple.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/WindowWithVisualTimer.h"
#include "game/Utils/Event.h"

namespace game {

class IAnalyticsProvider;
class IForceOpenTab;
class LinearOfferConfig;
class LinearOffersModule;
class MiniEventConfig;
class MiniEventsModule;
class UiWindowsManager;
struct MiniEventChangedEvent;

// The running mini event's window: its tasks tab, its two offer tracks, the cycle in progress, the time
// left and a button that leads to where the event's currency is spent. A new run of any event, the end
// of the countdown and the close buttons close it. No automatic pop-up opens over it.
class MiniEventWindow : public WindowWithVisualTimer,
                        public INoWindowsWhileThisActive,
                        public IUiWindow<MiniEventWindow>,
                        public engine::Injectable<MiniEventWindow> {
public:
    static constexpr std::string_view TypeName = "MiniEventWindow";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    TabSimpleWithPoi _taskTab;
    TabSimpleWithPoi _offerTab;
    TabSimpleWithPoi _adOfferTab;
    engine::Ref<engine::Button> _redirectButton;
    engine::Ref<engine::Text> _cycleText;
    engine::Ref<engine::Image> _headerImage;
    engine::Ref<AnimateAppearFullScreen> _animateAppear;
    engine::Ref<MiniEventOfferTrackView> _linearOfferView;
    engine::Ref<MiniEventOfferTrackView> _adLinearOfferView;
    std::string _cycleTextKey = "MiniEvent_Cycle";

    void Inject(MiniEventsModule* module = nullptr, LinearOffersModule* linearOffers = nullptr,
                UiWindowsManager* windows = nullptr, engine::IPublisher<IForceOpenTab>* openTab = nullptr,
                IAnalyticsProvider* analytics = nullptr, ILocalizationManager* localization = nullptr,
                engine::ISubscriber<MiniEventChangedEvent>* eventChanged = nullptr);
    engine::Component& WindowComponent() override { return *this; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnShow() override;

    void Refresh();
    void UpdateCycle();
    void UpdatePoi();
    void SetupLinearOffer();
    engine::TimeSpan GetTimeLeft() override;
    void UpdateState() override { Close(); }
    void Close();
    void OnTabChanged(TabSimple* tab);
    // Throws NotImplementedException for a main resource other than crystals, tree coins and prism.
    void RedirectToSpend();

    // "mini_events_gems", "mini_events_start_gems", "mini_events_cpu" or "mini_events_prism"; throws
    // ArgumentException for another main resource.
    static std::string EventTypeOf(const MiniEventConfig& config);
    // The linear offer a mini event's offer reference names, or none.
    static const LinearOfferConfig* OfferOf(const DefinitionRef<IDefinitionById>& ref);
    TabSystemSimple* TabSystem() const { return _tabSystem.get(); }

    template <class V>
    void Visit(V& v) {
        WindowWithVisualTimer::Visit(v);
        v("_closeButtons", _closeButtons);
        v("_taskTab", _taskTab);
        v("_offerTab", _offerTab);
        v("_adOfferTab", _adOfferTab);
        v("_redirectButton", _redirectButton);
        v("_cycleText", _cycleText);
        v("_headerImage", _headerImage);
        v("_animateAppear", _animateAppear);
        v("_linearOfferView", _linearOfferView);
        v("_adLinearOfferView", _adLinearOfferView);
        v("_cycleTextKey", _cycleTextKey);
    }

private:
    void Build();

    MiniEventsModule* _module = nullptr;
    LinearOffersModule* _linearOffers = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::IPublisher<IForceOpenTab>* _openTab = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    std::unique_ptr<TabSystemSimple> _tabSystem;
    engine::Subscription _eventChangedSubscription;
    std::vector<engine::ReactiveSubscription> _clicks;
    engine::ListenerSubscription _tabChanged;
    Event<>::Subscription _questUpdated;
    Event<>::Subscription _offerMoved;
    bool _closing = false;
};

}  // namespace game
