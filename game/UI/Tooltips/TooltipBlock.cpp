/*
 * Fills one text block of a tooltip and reports its size for layout, finding its own rectangle and
 * image when none are assigned.
 */
#include "game/UI/Tooltips/TooltipBlock.h"

#include "engine/scene/SceneObject.h"

namespace game {

void TooltipBlock::Awake() {
    TakeOwnComponents();
    if (engine::Image* background = image.Get()) _color = background->GetColor();
}

void TooltipBlock::TakeOwnComponents() {
    if (!rectTransform) rectTransform = GetObject().GetRectTransform();
    if (!image) image = GetComponent<engine::Image>();
}

void TooltipBlock::Setup(std::string_view text, float bgAlpha) {
    // Repeated here because Setup can run before Awake, for instance on a block that is still
    // inactive.
    TakeOwnComponents();
    if (engine::Image* background = image.Get()) {
        _color = background->GetColor();
        _color.a = bgAlpha;
        background->SetColor(_color);
    }
    if (engine::Text* label = tooltipText.Get()) label->SetText(text);
    GetObject().SetActive(!text.empty());
}

engine::Vector2 TooltipBlock::GetSizeDelta() const {
    const engine::RectTransform* rect = rectTransform.Get();
    // A hidden block counts as zero, so an empty text takes no room in a layout that adds up
    // sizes.
    if (!rect || !GetObject().ActiveSelf()) return engine::Vector2(0.0f);
    return rect->GetRect().Size();
}

}  // namespace game
