#pragma once

#include <string_view>

#include "game/UI/Battle/HUD/PopUps/PausingPlaymodePopUp.h"

namespace game {

// The HUD's button that opens the ad speed-up offer, with the battle paused while the offer is open.
class AdSpeedUpPlaymodePopup : public PausingPlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "AdSpeedUpPlaymodePopup";

protected:
    Event<>& ShowWindow(UiWindowsManager& windowsManager) override;
};

}  // namespace game
