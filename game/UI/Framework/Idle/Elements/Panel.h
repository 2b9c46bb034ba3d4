#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"

namespace game {

// A panel shown by activation and closed through its disappear animation by any of its close buttons.
class Panel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Panel";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<AnimateAppear> _animateAppear;

    void Start() override;
    void Show() { GetObject().SetActive(true); }
    // Deactivates the panel once its disappear animation has finished (at once without one).
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_animateAppear", _animateAppear);
    }
};

}  // namespace game
