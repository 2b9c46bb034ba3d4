/*
 * Adds a text label to the animated bubble, whose motion stays in the base class.
 */
#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/Framework/Bubbles/AnimatedBubbleBase.h"

namespace game {

// A speech bubble with a text.
class BubbleWithText : public AnimatedBubbleBase {
public:
    static constexpr std::string_view TypeName = "BubbleWithText";

    engine::Ref<engine::Text> _text;

    void SetText(std::string_view text) {
        // Without a label the text is dropped, not stored.
        if (engine::Text* label = _text.Get()) label->SetText(text);
    }

    template <class V>
    void Visit(V& v) {
        // Passes on the inherited timings and scales, which the visitor would otherwise not see.
        AnimatedBubbleBase::Visit(v);
        v("_text", _text);
    }
};

}  // namespace game
