/*
 * Shows the drink picture for a progress value and remembers that value, so that the next update
 * can tell a fall from a rise.
 */
#include "game/UI/GoldenUpgrade/GoldenUpgradeCocktailView.h"

#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeBoostersConfig.h"

namespace game {

void GoldenUpgradeCocktailView::Start() {
    if (engine::SceneObject* stars = _stars.Get()) stars->SetActive(false);
    if (engine::SceneObject* rays = _rays.Get()) rays->SetActive(false);
}

void GoldenUpgradeCocktailView::UpdateCocktailSprite(float progress, bool animate) {
    if (_config && !_config->mocktailSprites.empty()) {
        if (engine::Image* image = _image.Get()) image->SetSprite(_config->GetMocktailSprite(progress));
    }
    // Compared before _lastProgress is overwritten: an animated step from 0.9 to 0.1 shows the
    // stars, and a later one from 0.1 to 0.3 hides them.
    if (engine::SceneObject* stars = _stars.Get()) stars->SetActive(animate && progress < _lastProgress);
    _lastProgress = progress;
}

}  // namespace game
