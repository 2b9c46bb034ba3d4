#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Close buttons that unlock after a countdown of scaled time (they stay locked while the game is
// paused). While locked the skip-back object shows and `_closeTimer` counts the whole seconds down.
class CloseWithTimer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CloseWithTimer";

    float _timeToClose = 3;
    engine::Ref<engine::Text> _closeTimer;
    engine::Ref<engine::SceneObject> _closeButtonSkipBack;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    // Adds `onClose` as a click listener of every close button (each call adds one more).
    void SetUp(std::function<void()> onClose);
    // Unlocks at once, or locks and starts the countdown; a countdown already running is replaced.
    void EnableCloseButtons(bool startCloseTimer);
    // The skip-back object shown exactly when `status` is false; the buttons interactable exactly when true.
    void SetButtonsActive(bool status);

    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_timeToClose", _timeToClose);
        v("_closeTimer", _closeTimer);
        v("_closeButtonSkipBack", _closeButtonSkipBack);
        v("_closeButtons", _closeButtons);
    }

private:
    engine::Task<void> CountLabel(engine::CancellationToken token);
    engine::Task<void> Unlock(engine::CancellationToken token);

    std::optional<engine::CancellationTokenSource> _countdown;
};

}  // namespace game
