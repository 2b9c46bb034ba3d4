#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One text of a tooltip on its background; shown exactly while it has a text.
class TooltipBlock : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TooltipBlock";

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> tooltipText;

    void Awake() override;
    // The background keeps its colour with the alpha `bgAlpha`; the block is active exactly when the
    // text is not empty.
    void Setup(std::string_view text, float bgAlpha);
    // The rectangle's size when active, else zero.
    engine::Vector2 GetSizeDelta() const;

    template <class V>
    void Visit(V& v) {
        v("rectTransform", rectTransform);
        v("image", image);
        v("tooltipText", tooltipText);
    }

private:
    // References left unset in the template are the block's own components.
    void TakeOwnComponents();
    engine::Color _color = engine::Color::White();
};

}  // namespace game
