#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Battle/Session/PauseScreenEvents.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Tutorial/TutorialEvents.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"

namespace game {

class BattleRunData;
class IAnalyticsProvider;
class IdleLevelDataHolder;
class ILocksResolver;
class IPauseSaves;
class SettingsPanel;

// The in-battle pause opened from the HUD: resume, the settings, or leaving the run, which ends it as
// an exit. The leave button follows its lock, checked again at every tutorial step.
class PauseWindow : public PauseWindowBase {
public:
    static constexpr std::string_view TypeName = "PauseWindow";

    engine::Ref<engine::Button> _leaveBtn;
    engine::Ref<engine::Button> _openSettingsBtn;
    std::shared_ptr<Lock> _leaveLock;
    engine::Ref<SettingsPanel> _settingsPanel;

    void Inject(PauseManager& pauseManager, UiWindowsManager& windowsManager, ILocksResolver& locksResolver,
                IdleLevelDataHolder& levelDataHolder, IPauseSaves& savesManager,
                engine::ISubscriber<TutorialStepUpdated>& tutorSub,
                engine::IPublisher<GiveUpEvent>& giveUpPub, BattleRunData& battleRunData,
                IAnalyticsProvider& analyticsProvider);
    void InjectFrom(engine::Container& resolver) override;

    void Start() override;
    void OnShow() override;
    // Sends "continue_game" after the pause is released, so that "speedup" is the scale the battle runs at.
    void Close() override;
    // Closes, saves on the device, publishes GiveUpEvent and ends the run as an exit.
    void Leave();
    void CheckLeaveEnabled();
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        PauseWindowBase::Visit(v);
        v("_leaveBtn", _leaveBtn);
        v("_openSettingsBtn", _openSettingsBtn);
        v("_leaveLock", _leaveLock);
        v("_settingsPanel", _settingsPanel);
    }

private:
    ILocksResolver* _locksResolver = nullptr;
    IdleLevelDataHolder* _idleLevelDataHolder = nullptr;
    IPauseSaves* _savesManager = nullptr;
    engine::ISubscriber<TutorialStepUpdated>* _tutorSub = nullptr;
    engine::IPublisher<GiveUpEvent>* _giveUpPub = nullptr;
    BattleRunData* _battleRunData = nullptr;
    IAnalyticsProvider* _analyticsProvider = nullptr;
    std::optional<engine::Subscription> _checkSub;
    bool _continueSent = false;
};

}  // namespace game
