#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace engine {
class InputSystem;
class UiSystem;
}  // namespace engine

namespace game {

// The back key for the window manager on its object: Escape (Android's back button arrives as Escape)
// runs the manager's back action, which closes the top window or lets it handle the key (in a battle
// the HUD opens the pause window). Of the managers alive at once, the one whose canvas is drawn on top
// takes the key.
class UiBackKey : public engine::Component, public engine::Injectable<UiBackKey> {
public:
    static constexpr std::string_view TypeName = "UiBackKey";

    // Without input the key is never seen; without the UI's canvases this manager takes it.
    void Inject(const engine::InputSystem* input, const engine::UiSystem* ui);

    void Update() override;
    // Runs the manager's back action when this manager's windows are the top ones; false otherwise.
    bool HandleBack();

    template <class V>
    void Visit(V&) {}

private:
    const engine::InputSystem* _input = nullptr;
    const engine::UiSystem* _ui = nullptr;
};

}  // namespace game
