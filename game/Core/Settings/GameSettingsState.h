#pragma once

#include "game/Core/App/Localization/LanguageType.h"

namespace game {

// The player's device settings. Stored in the preferences under "GameSettings", apart from the saved
// progress: neither in the save files nor on the server.
struct GameSettingsState {
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsVibrationOn = true;
    bool IsHighGraphics = true;
    bool Is60Fps = true;
    bool IsCamRotationOn = true;
    LanguageType Language = LanguageType::en;

    friend bool operator==(const GameSettingsState&, const GameSettingsState&) = default;

    template <class V>
    void Visit(V& v) {
        v("IsSoundOn", IsSoundOn);
        v("IsMusicOn", IsMusicOn);
        v("IsVibrationOn", IsVibrationOn);
        v("IsHighGraphics", IsHighGraphics);
        v("Is60Fps", Is60Fps);
        v("IsCamRotationOn", IsCamRotationOn);
        v("Language", Language);
    }
};

}  // namespace game
