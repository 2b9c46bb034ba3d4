#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Idle/Settings/SettingsToggle.h"

namespace game {

class GameSettingsModule;

// The settings panel of the battle's pause window: sound, music, vibration, high graphics, 60 fps and
// camera rotation. Showing it activates its object; its close buttons deactivate it.
class SettingsPanel : public engine::Component, public engine::Injectable<SettingsPanel> {
public:
    static constexpr std::string_view TypeName = "SettingsPanel";

    engine::Ref<SettingsToggle> _soundToggle;
    engine::Ref<SettingsToggle> _musicToggle;
    engine::Ref<SettingsToggle> _vibrationToggle;
    engine::Ref<SettingsToggle> _graphicsToggle;
    engine::Ref<SettingsToggle> _fpsToggle;
    engine::Ref<SettingsToggle> _camRotationToggle;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    // Without the settings (a test scene) the switches change nothing.
    void Inject(GameSettingsModule* gameSettings = nullptr) { _gameSettings = gameSettings; }
    void Start() override;
    void Show();
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_soundToggle", _soundToggle);
        v("_musicToggle", _musicToggle);
        v("_vibrationToggle", _vibrationToggle);
        v("_graphicsToggle", _graphicsToggle);
        v("_fpsToggle", _fpsToggle);
        v("_camRotationToggle", _camRotationToggle);
        v("_closeButtons", _closeButtons);
    }

private:
    GameSettingsModule* _gameSettings = nullptr;
};

}  // namespace game
