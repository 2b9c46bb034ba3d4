#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/RateUs/UI/RateUsStar.h"

namespace engine {
class FrameLoop;
}

namespace game {

class AnalyticsUIExtensions;
class AppRating;
class RateUsConfig;
class RateUsModule;

// The rating prompt: a row of stars, a rate button and close buttons that work only after a countdown.
// A rating at or above the configured threshold leads into the in-app review.
class RateUsWindow : public engine::Component,
                     public engine::Injectable<RateUsWindow>,
                     public IUiWindow<RateUsWindow> {
public:
    static constexpr std::string_view TypeName = "RateUsWindow";
    static constexpr std::string_view AnalyticsName = "RateUsWindow";

    engine::Ref<engine::Button> _rateBtn;
    // Index 0 is one star.
    std::vector<engine::Ref<RateUsStar>> _stars;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    float _scale = 1.25f;
    float _scaleDuration = 1;
    float _delayDuration = 0.5f;
    float _startDelayDuration = 0.2f;
    engine::Ease _ease = engine::Ease::InOutSine;
    // Seconds of game time before the close buttons work.
    float _delayBeforeClose = 3;
    engine::Ref<engine::SceneObject> _closeButtonSkipBack;
    engine::Ref<engine::Text> _skip;
    bool _ignoreAsSibling = false;

    void Inject(RateUsModule& rateUsModule, AppRating& reviewManager, const RateUsConfig& rateUsConfig,
                AnalyticsUIExtensions& analytics, engine::FrameLoop& frameLoop);

    engine::Component& WindowComponent() override { return *this; }
    bool IgnoreAsSibling() const override { return _ignoreAsSibling; }
    void OnShow() override;
    // Follows the opening pulses: which star's has begun last.
    void Update() override;

    // A star's click: every pulse stops, then the rating is index + 1.
    void SelectStar(int index);
    // The rating is index + 1; -1 chooses none. The pulses go on.
    void ChangeRate(int index);
    void ProcessRate();
    void ShowLater();
    void Close();
    std::int32_t RateValue() const { return _rateValue; }
    // The opening pulses run: from showing until a star is chosen.
    bool PlayingStartAnimation() const { return _playingStartAnimation; }
    // The index of the star whose pulse began last (they begin one after another); -1 while none runs.
    std::int32_t CurrentStarAnim() const { return _currentStarAnim; }

    template <class V>
    void Visit(V& v) {
        v("_rateBtn", _rateBtn);
        v("_stars", _stars);
        v("_closeButtons", _closeButtons);
        v("_scale", _scale);
        v("_scaleDuration", _scaleDuration);
        v("_delayDuration", _delayDuration);
        v("_startDelayDuration", _startDelayDuration);
        v("_ease", _ease);
        v("_delayBeforeClose", _delayBeforeClose);
        v("_closeButtonSkipBack", _closeButtonSkipBack);
        v("_skip", _skip);
        v("IgnoreAsSibling", _ignoreAsSibling);
    }

private:
    // The once-per-object set-up: the close buttons postpone, and wait for the countdown.
    void SetUpOnce();
    void StartCountdown();
    engine::Task<void> Countdown(engine::CancellationToken token);
    void SetCloseButtonsInteractable(bool value);

    RateUsModule* _rateUsModuleCmd = nullptr;
    AppRating* _reviewManager = nullptr;
    const RateUsConfig* _rateUsConfig = nullptr;
    AnalyticsUIExtensions* _analytics = nullptr;
    engine::FrameLoop* _frameLoop = nullptr;
    std::int32_t _rateValue = 0;
    std::int32_t _currentStarAnim = -1;
    bool _playingStartAnimation = false;
    // Unscaled time of the opening, which the pulses' stagger counts from.
    double _startAnimationTime = 0;
    bool _setUp = false;
};

}  // namespace game
