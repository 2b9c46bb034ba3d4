#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/UI/Battle/HUD/PopUps/PlaymodePopUp.h"

namespace engine {
class Container;
}

namespace game {

class IAdBuffModule;
class PauseManager;

// Offers the ad buffs at the start of the battle when one is inactive, and again whenever a buff runs
// out; its window waits while the settings window is open and pauses the battle while it is shown.
class AdBuffPopUp : public PlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "AdBuffPopUp";

    // Without the ad buffs' module (the feature is absent) the pop-up has nothing to offer.
    void Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager,
                engine::ISubscriber<AdBuffExpiredEvent>& adBuffExpired, IAdBuffModule* adBuffModule);
    void InjectFrom(engine::Container& resolver) override;

    std::int32_t Priority() const override { return 100; }
    engine::Task<void> Check() override;
    void OnOtherPopUpShow() override { _settingsOpened = true; }
    void OnOtherPopUpHide() override { _settingsOpened = false; }
    void OnDestroy() override;

    engine::Task<void> ShowWindow(bool regularDescription);

private:
    IAdBuffModule* _adBuffModule = nullptr;
    PauseManager* _pauseManager = nullptr;
    bool _settingsOpened = false;
    std::optional<engine::Subscription> _expired;
};

}  // namespace game
