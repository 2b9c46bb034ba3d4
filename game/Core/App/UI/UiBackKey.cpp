/*
 * Turns an Escape press into the back action of the manager on the same object, after checking
 * that no other active back key sits on a canvas drawn above.
 */
#include "game/Core/App/UI/UiBackKey.h"

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/Core/App/UI/UiWindowsManager.h"

namespace game {

void UiBackKey::Inject(const engine::InputSystem* input, const engine::UiSystem* ui) {
    _input = input;
    _ui = ui;
}

void UiBackKey::Update() {
    if (_input && _input->GetKeyDown(engine::Key::Escape)) HandleBack();
}

bool UiBackKey::HandleBack() {
    UiWindowsManager* manager = GetComponent<UiWindowsManager>();
    engine::Canvas* own = manager ? manager->Canvas() : nullptr;
    // Without a manager or its canvas there is nothing to compare or close.
    if (!own) return false;
    // Canvases are drawn by sorting order, and in the order they were enabled within one order.
    if (_ui) {
        const std::vector<engine::Canvas*>& canvases = _ui->Canvases();
        bool after = false;
        for (const engine::Canvas* canvas : canvases) {
            if (canvas == own) {
                after = true;
                continue;
            }
            const UiBackKey* other = canvas->GetObject().GetComponent<UiBackKey>();
            // Canvases without an active back key never block this one, however high they are
            // drawn.
            if (!other || !other->IsActiveAndEnabled() || other == this) continue;
            // With equal orders the later canvas in the list wins: for A then B, A sees B as above
            // and gives up the key, while B takes it.
            const bool above = canvas->SortingOrder() > own->SortingOrder() ||
                               (canvas->SortingOrder() == own->SortingOrder() && after);
            if (above) return false;
        }
    }
    manager->HandleButtonBack();
    return true;
}

}  // namespace game
