/*
 * Groups an icon and a label under one object, so that an owner can fill and place them as a unit.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// An icon with a text (a stat line of a reward window).
class IconWithText : public engine::Component {
public:
    static constexpr std::string_view TypeName = "IconWithText";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;

    // The rectangle of this whole object, not of the icon or the text.
    engine::RectTransform* Rect() const { return GetObject().GetRectTransform(); }
    // This and Icon hand out the reference's current target, so check it for null before use.
    engine::Text* Text() const { return text.Get(); }
    engine::Image* Icon() const { return icon.Get(); }

    template <class V>
    void Visit(V& v) {
        v("icon", icon);
        v("text", text);
    }
};

}  // namespace game
