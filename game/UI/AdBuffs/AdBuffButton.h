/*
 * Holds the icon's scene references, the services it reads and its event subscriptions. The public
 * fields are offered by name through Visit, while the private pointers are filled by Inject and
 * never deleted here. Subscriptions made in Start stay in one vector until OnDestroy empties it.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/UI/MainScreen/MainScreenIconView.h"

namespace game {

class AdBuffModule;
class UiWindowsManager;

// The home screen's ad-buff icon: which of the damage and experience buffs run, a badge while something
// can be pumped or is idle, an ad mark once only ad pumps are left; opens the ad-buff window. Hidden
// while the feature is locked.
class AdBuffButton : public MainScreenIconView, public engine::Injectable<AdBuffButton> {
public:
    static constexpr std::string_view TypeName = "AdBuffButton";

    DefinitionRef<AdBuffConfig> _atkConfig;
    DefinitionRef<AdBuffConfig> _likesConfig;
    // _inactive, _activeAtk, _activeLikes and _active are alternatives for no buff, one of the
    // two, or both running. An unset reference is skipped when the icon is drawn.
    engine::Ref<engine::SceneObject> _inactive;
    engine::Ref<engine::SceneObject> _activeAtk;
    engine::Ref<engine::SceneObject> _activeLikes;
    engine::Ref<engine::SceneObject> _active;
    engine::Ref<engine::SceneObject> _ad;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::Button> _button;

    // Every dependency may be null: without a module the icon is disabled, without a window
    // manager a click opens nothing, and without a subscriber that event goes unheard.
    void Inject(AdBuffModule* module = nullptr, UiWindowsManager* windows = nullptr,
                engine::ISubscriber<AdBuffAddedEvent>* added = nullptr,
                engine::ISubscriber<AdBuffExpiredEvent>* expired = nullptr,
                engine::ISubscriber<AdBuffAdAvailableEvent>* adAvailable = nullptr);
    void Start() override;
    // The handlers capture this, so their subscriptions must not outlive the component.
    void OnDestroy() override { _subscriptions.clear(); }
    // True holds the badge back even while the module reports it active, which lets the ad mark
    // appear.
    void UpdateState(bool hidePoi);
    void CheckPoiOnAction();

    // Pairs each field with its name; a new field stays unknown to visitors until it gets a line
    // here.
    template <class V>
    void Visit(V& v) {
        v("_atkConfig", _atkConfig);
        v("_likesConfig", _likesConfig);
        v("_inactive", _inactive);
        v("_activeAtk", _activeAtk);
        v("_activeLikes", _activeLikes);
        v("_active", _active);
        v("_ad", _ad);
        v("_poi", _poi);
        v("_button", _button);
    }

private:
    bool Runs(const DefinitionRef<AdBuffConfig>& config) const;
    bool AdAllowed(const DefinitionRef<AdBuffConfig>& config) const;

    AdBuffModule* _adBuffModule = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    engine::ISubscriber<AdBuffAddedEvent>* _added = nullptr;
    engine::ISubscriber<AdBuffExpiredEvent>* _expired = nullptr;
    engine::ISubscriber<AdBuffAdAvailableEvent>* _adAvailable = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
