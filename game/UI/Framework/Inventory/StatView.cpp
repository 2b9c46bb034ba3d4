/*
 * Applies a stat line's look and visibility to its scene objects, skipping references that are
 * unset.
 */
#include "game/UI/Framework/Inventory/StatView.h"

namespace game {

void StatView::Setup(const engine::Color& backgroundColor, const engine::SpritePtr& icon) {
    if (engine::Image* background = _background.Get()) background->SetColor(backgroundColor);
    if (engine::Image* image = _icon.Get()) image->SetSprite(icon);
    GetObject().SetActive(true);
}

// The shade follows its own flag, but the whole object is toggled first, so a hidden line hides
// what lies beneath it.
void StatView::SetEnabled(bool isEnabled, bool enableShade) {
    GetObject().SetActive(isEnabled);
    if (engine::Image* background = _background.Get()) background->GetObject().SetActive(isEnabled);
    if (engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(isEnabled);
    if (engine::SceneObject* shade = _shade.Get()) shade->SetActive(enableShade);
}

}  // namespace game
