/*
 * Connects the close buttons and the six switches to the panel and the settings module once, in
 * Start. Each switch starts from the module's current value and writes the player's choice
 * straight back through its setter.
 */
#include "game/UI/Framework/Idle/Settings/SettingsPanel.h"

#include <functional>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/Core/Settings/GameSettingsModule.h"

namespace game {

void SettingsPanel::Start() {
    for (const engine::Ref<engine::Button>& ref : _closeButtons)
        if (engine::Button* button = ref.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    GameSettingsModule* s = _gameSettings;
    // The close buttons are bound before this return, so the panel can still be closed without
    // settings.
    if (!s) return;
    // Skips a switch that is not assigned, so a layout may leave some out. The setters hold the
    // module pointer itself, not the panel.
    auto bind = [](SettingsToggle* toggle, bool value, std::function<void(bool)> setter) {
        if (toggle) toggle->Initialize(value, std::move(setter));
    };
    bind(_soundToggle.Get(), s->IsSoundOn(), [s](bool on) { s->SetIsSoundOn(on, true); });
    bind(_musicToggle.Get(), s->IsMusicOn(), [s](bool on) { s->SetIsMusicOn(on, true); });
    bind(_vibrationToggle.Get(), s->IsVibrationOn(), [s](bool on) { s->SetIsVibrationOn(on, true); });
    bind(_graphicsToggle.Get(), s->IsHighGraphics(), [s](bool on) { s->SetIsHighGraphics(on, true); });
    bind(_fpsToggle.Get(), s->Is60Fps(), [s](bool on) { s->SetIs60Fps(on, true); });
    bind(_camRotationToggle.Get(), s->IsCamRotationOn(), [s](bool on) { s->SetIsCamRotationOn(on, true); });
}

void SettingsPanel::Show() {
    GetObject().SetActive(true);
}

void SettingsPanel::Close() {
    GetObject().SetActive(false);
}

}  // namespace game
