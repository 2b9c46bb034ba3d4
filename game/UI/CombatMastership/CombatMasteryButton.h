#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A part kind's panel on the mastery tab: the levels its groups reached out of all their levels, as
// text and as a bar; a tap opens the kind's part window.
class CombatMasteryButton final : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CombatMasteryButton";

    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Button> _button;

    // (levels reached, levels there are).
    void Setup(std::pair<std::int32_t, std::int32_t> progress);

    template <class V>
    void Visit(V& v) {
        v("_progressText", _progressText);
        v("_fill", _fill);
        v("_button", _button);
    }
};

}  // namespace game
