#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Utils/Event.h"

namespace game {

class PauseManager;
class AnalyticsUIExtensions;
class UiWindowsManager;

// An offer in the HUD: a round button with a turning, pulsing glow and a countdown on real time, held
// by a pause. Tapping opens the offer's window; when the time is up the button shrinks away.
class QuickAdElement : public engine::Component, public engine::Injectable<QuickAdElement> {
public:
    engine::Ref<engine::Image> _glow;
    engine::Ref<engine::Button> _quickAdBtn;
    engine::Ref<engine::Slider> _timeSlider;
    engine::Ref<engine::Text> _timeText;
    float _glowRotationTime = 5;
    std::int32_t _glowFadeCount = 3;

    void Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager,
                AnalyticsUIExtensions& analytics);
    void Awake() override;
    void OnDestroy() override;

    // Shows the offer and counts down until `token` is cancelled or the time is up.
    virtual void SetupQuickAd(std::shared_ptr<const QuickAdData> data, engine::CancellationToken token);
    // Opens the offer's window. Throws NotImplementedException: each kind of element has its own.
    virtual void ShowModal();
    // Shrinks away, then deactivates and raises OnHideEvent.
    virtual void HideQuickAd();

    Event<> OnHideEvent;
    const std::shared_ptr<const QuickAdData>& AdData() const { return _adData; }

    template <class V>
    void Visit(V& v) {
        v("_glow", _glow);
        v("_quickAdBtn", _quickAdBtn);
        v("_timeSlider", _timeSlider);
        v("_timeText", _timeText);
        v("_glowRotationTime", _glowRotationTime);
        v("_glowFadeCount", _glowFadeCount);
    }

protected:
    UiWindowsManager* UIWindowsManager = nullptr;
    std::shared_ptr<const QuickAdData> _adData;

private:
    void ShowQuickAd();
    engine::Task<void> Countdown(engine::CancellationToken token);
    void ShowTime(float remaining);

    PauseManager* _pauseManager = nullptr;
    AnalyticsUIExtensions* _analyticsUIExtensions = nullptr;
    engine::Sequence _glowAnimation;
    engine::Sequence _showAnimation;
    engine::Tween _hideAnimation;
};

}  // namespace game
