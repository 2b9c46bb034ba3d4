/*
 * Fills one icon row of a tooltip after resolving unset references; a null icon switches the row
 * off and leaves its old content.
 */
#include "game/UI/Tooltips/TooltipImageBlock.h"

#include "engine/scene/SceneObject.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void TooltipImageBlock::Awake() {
    TakeOwnComponents();
}

void TooltipImageBlock::TakeOwnComponents() {
    if (!rectTransform) rectTransform = GetObject().GetRectTransform();
    if (!image) image = GetComponent<engine::Image>();
}

void TooltipImageBlock::Setup(const engine::SpritePtr& tooltipIcon, std::int32_t tooltipCount) {
    // Setup may run before Awake, so the references are resolved here too; those already set are
    // kept.
    TakeOwnComponents();
    if (!tooltipIcon) {
        GetObject().SetActive(false);
        return;
    }
    if (engine::Image* icon = image.Get()) icon->SetSprite(tooltipIcon);
    if (engine::Text* count = textCount.Get()) count->SetText(StringFormat::Format("x{0}", {tooltipCount}));
}

}  // namespace game
