#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

// One stat line of an item cell: a tinted background with an icon, a highlight and a shade.
class StatView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StatView";

    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _highlight;
    engine::Ref<engine::SceneObject> _shade;

    // Tints the background, sets the icon and shows the line.
    void Setup(const engine::Color& backgroundColor, const engine::SpritePtr& icon);
    // Shows or hides the line with its background and highlight, and its shade apart.
    void SetEnabled(bool isEnabled, bool enableShade);

    template <class V>
    void Visit(V& v) {
        v("_background", _background);
        v("_icon", _icon);
        v("_highlight", _highlight);
        v("_shade", _shade);
    }
};

}  // namespace game
