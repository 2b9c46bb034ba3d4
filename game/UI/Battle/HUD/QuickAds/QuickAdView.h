#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdElement.h"
#include "game/Utils/Event.h"

namespace game {

class BattleRunData;

// The HUD's quick-ad offer: shows each offer in the element of its type, counts it down, and closes it
// when it is claimed; an offer is on screen from its showing until its claim or the end of its hiding.
class QuickAdView : public engine::Component,
                    public engine::IDisposable,
                    public engine::Injectable<QuickAdView> {
public:
    static constexpr std::string_view TypeName = "QuickAdView";

    engine::Ref<QuickAdElement> _resourceElement;
    engine::Ref<QuickAdElement> _limitedEventElement;
    engine::Ref<QuickAdElement> _petElement;

    void Inject(engine::ISubscriber<ShowQuickAdEvent>& showAdSub,
                engine::ISubscriber<QuickAdClaimedEvent>& claimSub, BattleRunData& battleRunData);
    void Start() override;
    void OnDestroy() override;
    void Dispose() override;

    QuickAdElement* CurrentElement() const { return _currentElement.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_resourceElement", _resourceElement);
        v("_limitedEventElement", _limitedEventElement);
        v("_petElement", _petElement);
    }

private:
    void ShowQuickAdElement(const ShowQuickAdEvent& message);
    void HideQuickAdElement(const QuickAdClaimedEvent& message);
    void OnQuickAdElementHide();
    void EndCountdown();

    engine::ISubscriber<ShowQuickAdEvent>* _showAdSub = nullptr;
    engine::ISubscriber<QuickAdClaimedEvent>* _claimSub = nullptr;
    BattleRunData* _battleRunData = nullptr;
    engine::Ref<QuickAdElement> _currentElement;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    std::vector<engine::Subscription> _sub;
    std::vector<Event<>::Subscription> _hidden;
};

}  // namespace game
