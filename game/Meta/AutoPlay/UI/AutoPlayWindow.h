#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Battle/HUD/PopUps/AutoPlayPopUp.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/SimpleToggle.h"
#include "game/Utils/Event.h"

namespace game {

class AutoPlayModule;
class AutoPlayService;
class IAutoPlayProvider;
class IdleLevelDataHolder;
class INoAdsProvider;
class ISubscriptionBuyPopUpOpener;
class ISubscriptionsState;

// The seven auto play toggles and the start button. A toggle the player's subscriptions do not cover
// opens the subscription's offer instead of changing; any close but the start button stops auto play.
class AutoPlayWindow final : public AutoPlayWindowBase, public engine::Injectable<AutoPlayWindow> {
public:
    static constexpr std::string_view TypeName = "AutoPlayWindow";
    // The purchase sources: a buy button pressed, or a locked toggle or the start button asking.
    static constexpr std::string_view SourceByPlayer = "auto_play";
    static constexpr std::string_view SourceRequired = "auto_play_require";

    engine::Ref<SimpleToggle> _stats;
    engine::Ref<SimpleToggle> _skills;
    engine::Ref<SimpleToggle> _quickAd;
    engine::Ref<SimpleToggle> _revive;
    engine::Ref<SimpleToggle> _quest;
    engine::Ref<SimpleToggle> _hardModeWaveChoice;
    engine::Ref<SimpleToggle> _hardModeChallengeChoice;
    engine::Ref<engine::Button> _enableAutoPlay;
    engine::Ref<engine::Button> _buyNoAds;
    engine::Ref<engine::Button> _buySpeedy;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::RectTransform> _panelContainer;
    engine::Ref<engine::RectTransform> _hardModeContainer;

    void Inject(AutoPlayModule& module, AutoPlayService& service, ISubscriptionBuyPopUpOpener& popUps,
                ISubscriptionsState* subscriptions, INoAdsProvider& noAds, IAutoPlayProvider& autoPlay,
                IdleLevelDataHolder& levelData);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Closes; false also stops auto play.
    void Close(bool enableAutoPlay);
    // The start button: without the speedy pass it asks for it and stays open.
    void EnableAutoPlay();
    bool CheckSpeedyPass();
    bool CheckSpeedyPassAndNoAds();
    void ShowSpeedyPass(bool byPlayer);
    void ShowNoAdsPopUp(bool byPlayer);

    template <class V>
    void Visit(V& v) {
        v("_stats", _stats);
        v("_skills", _skills);
        v("_quickAd", _quickAd);
        v("_revive", _revive);
        v("_quest", _quest);
        v("_hardModeWaveChoice", _hardModeWaveChoice);
        v("_hardModeChallengeChoice", _hardModeChallengeChoice);
        v("_enableAutoPlay", _enableAutoPlay);
        v("_buyNoAds", _buyNoAds);
        v("_buySpeedy", _buySpeedy);
        v("_closeButtons", _closeButtons);
        v("_panelContainer", _panelContainer);
        v("_hardModeContainer", _hardModeContainer);
    }

private:
    bool IsHardMode() const;
    void UpdateBuyButtons();

    AutoPlayModule* _module = nullptr;
    AutoPlayService* _service = nullptr;
    ISubscriptionBuyPopUpOpener* _popUps = nullptr;
    ISubscriptionsState* _subscriptions = nullptr;
    INoAdsProvider* _noAds = nullptr;
    IAutoPlayProvider* _autoPlay = nullptr;
    IdleLevelDataHolder* _levelData = nullptr;
    float _panelDefaultHeight = 0;
    std::optional<Event<>::Subscription> _stateChanged;
};

}  // namespace game
