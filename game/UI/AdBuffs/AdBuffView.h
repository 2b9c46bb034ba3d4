/*
 * Keeps what one buff's view needs: scene references and text formats offered through Visit,
 * services from Inject, and the buff service bound by Setup. The window picks that service by the
 * view's _adBuffConfig, so the view does not look it up itself. Two flags carry state between
 * calls: one remembers the drawn cooldown, the other an ad in progress.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"

namespace game {

class AdBuffService;
class AdvertisementManager;
class ILocalizationManager;

// One ad buff in the ad-buff window: its parameter, bonus, level, progress to the next level, time
// left, the free pump's countdown and a button that pumps it for free or after a rewarded ad.
class AdBuffView : public engine::Component, public engine::Injectable<AdBuffView> {
public:
    static constexpr std::string_view TypeName = "AdBuffView";
    static constexpr std::string_view FreeBooster = "AdBuffWindow_FreeBooster";
    static constexpr std::string_view FreeBoosterIn = "AdBuffWindow_FreeBoosterIn";
    static constexpr std::string_view FreePumpAvailable = "AdBuffWindow_Available";

    // Read by AdBuffWindow to choose the service for Setup; a view with no config here is left
    // unbound by the window.
    DefinitionRef<AdBuffConfig> _adBuffConfig;
    LocalizedTextFormat _boostTitle;
    // Filled with three arguments in this order: the parameter name, the bonus in percent and the
    // added time.
    LocalizedTextFormat _increaseText;
    engine::Ref<engine::Text> _remainingTime;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _progress;
    engine::Ref<engine::Text> _cooldownFreePump;
    engine::Ref<engine::Text> _freeBooster;
    // Wraps the countdown, with {0} as the remaining time; the default shows the time alone.
    std::string _formatTime = "{0}";
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<ButtonWithStates> _receiveBtn;
    engine::Ref<engine::SceneObject> _activeObj;
    engine::Ref<engine::SceneObject> _inactiveObj;

    // All three may be null: no ads means free pumps only, no localization leaves the captions
    // unset, and no subscriber means no redraw on the added event.
    void Inject(AdvertisementManager* advertisement = nullptr, ILocalizationManager* localization = nullptr,
                engine::ISubscriber<AdBuffAddedEvent>* added = nullptr);
    void Start() override;
    void Update() override;
    // The handler captures this, so the subscription is dropped together with the component.
    void OnDestroy() override { _added.reset(); }

    // Nothing without a service.
    void Setup(AdBuffService* service);
    // Rebuilds the texts that depend on the language and forces a redraw of the free-pump
    // captions.
    void OnLanguageChanged();
    void UpdateButton();
    // Called every frame with false, which skips the captions and the button while the cooldown
    // state is unchanged; true redraws them regardless.
    void UpdateFreePumpTimer(bool ignoreCheck);
    // Free when the free pump waits, else after a watched ad; a refused ad pumps nothing.
    engine::Task<void> Receive();
    AdBuffService* Service() const { return _service; }

    template <class V>
    void Visit(V& v) {
        v("_adBuffConfig", _adBuffConfig);
        v("_boostTitle", _boostTitle);
        v("_increaseText", _increaseText);
        v("_remainingTime", _remainingTime);
        v("_level", _level);
        v("_progress", _progress);
        v("_cooldownFreePump", _cooldownFreePump);
        v("_freeBooster", _freeBooster);
        v("_formatTime", _formatTime);
        v("_progressFill", _progressFill);
        v("_receiveBtn", _receiveBtn);
        v("_activeObj", _activeObj);
        v("_inactiveObj", _inactiveObj);
    }

private:
    void UpdateTimeLeft();

    AdvertisementManager* _advertisement = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    // Null until the first Setup with a service; Update, UpdateButton and Receive do nothing
    // before that.
    AdBuffService* _service = nullptr;
    std::optional<engine::Subscription> _added;
    // Whether the free pump was cooling down when last drawn; a difference from the current state
    // triggers the redraw.
    bool _timerCheck = false;
    bool _receiving = false;
};

}  // namespace game
