#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// One icon row of a tooltip: the icon and "x<count>".
class TooltipImageBlock : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TooltipImageBlock";

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> textCount;

    void Awake() override;
    // Without an icon the row is deactivated.
    void Setup(const engine::SpritePtr& tooltipIcon, std::int32_t tooltipCount);

    template <class V>
    void Visit(V& v) {
        v("rectTransform", rectTransform);
        v("image", image);
        v("textCount", textCount);
    }

private:
    // References left unset in the template are the block's own components.
    void TakeOwnComponents();
};

}  // namespace game
