#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

// A toast: a message that fades in over 0.1 s, holds for 1 s and fades out over 0.2 s on unscaled
// time, then deactivates or destroys its object. Showing it again while it runs restarts it; the old
// run ends without its complete action.
class PopUpTextPanel : public engine::Component, public engine::Injectable<PopUpTextPanel> {
public:
    enum class CompleteAction : std::int32_t { Destroy = 0, Disable = 1 };
    static constexpr float FadeInTime = 0.1f;
    static constexpr float HoldTime = 1.0f;
    static constexpr float FadeOutTime = 0.2f;

    CompleteAction _action = CompleteAction::Disable;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _text;
    std::string _formatLocalizationKey;

    void Inject(ILocalizationManager& localizationManager) { _localizationManager = &localizationManager; }

    void ShowPopUp();
    // Ends the toast now, without finishing its animation, and runs the complete action.
    void ForceStop();
    void ChangeTextTo(std::string_view value);
    // The localised text of `_formatLocalizationKey` as a format with `value` as {0}; a text that is
    // not such a format is shown unformatted.
    void FormatText(std::string_view value);

    const engine::Tween& PopupAnimation() const { return _popupAnimation; }

    template <class V>
    void Visit(V& v) {
        v("_action", _action);
        v("_canvasGroup", _canvasGroup);
        v("_text", _text);
        v("_formatLocalizationKey", _formatLocalizationKey);
    }

protected:
    PopUpTextPanel() = default;

private:
    void Complete();

    ILocalizationManager* _localizationManager = nullptr;
    engine::Tween _popupAnimation;
};

ENGINE_ENUM_NAMES(PopUpTextPanel::CompleteAction, Destroy, Disable)

}  // namespace game
