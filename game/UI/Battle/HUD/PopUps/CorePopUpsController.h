#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/UI/Battle/HUD/PopUps/PlaymodePopUp.h"

namespace game {

class IPlayer;

// Runs the start-of-battle pop-ups once the player character is ready: each one's check in turn,
// highest priority first (equal priorities in list order), then announces CorePopUpsShowedEvent. From
// then on the settings pop-up's window makes every pop-up step aside while it is open.
class CorePopUpsController : public engine::Component, public engine::Injectable<CorePopUpsController> {
public:
    static constexpr std::string_view TypeName = "CorePopUpsController";
    static constexpr std::string_view NoSettingsPopUpWarning =
        "CorePopUpsController: no PlayPausePopUp among the pop-ups; they do not step aside for the settings";

    std::vector<engine::Ref<PlaymodePopUp>> _popUps;

    void Inject(IPlayer& player, engine::IPublisher<CorePopUpsShowedEvent>& corePopUpsShowedPublisher);
    void Start() override;
    // True: another window covers the pop-ups; false: it no longer does.
    void BlockPopUps(bool block);

    template <class V>
    void Visit(V& v) {
        v("_popUps", _popUps);
    }

private:
    engine::Task<void> Run(engine::CancellationToken token);

    IPlayer* _player = nullptr;
    engine::IPublisher<CorePopUpsShowedEvent>* _corePopUpsShowedPublisher = nullptr;
    std::optional<Event<bool>::Subscription> _settingsVisibility;
};

}  // namespace game
