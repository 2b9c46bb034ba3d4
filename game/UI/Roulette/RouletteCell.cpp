/*
 * Lights and unlights one roulette cell and fills its reward view. Select takes effect at once,
 * while Deselect hides the arrow and lets the glow fade; both stop a running fade first. Empty
 * references are skipped, so a cell may lack any of its parts.
 */
#include "game/UI/Roulette/RouletteCell.h"

#include "engine/tween/GraphicTweens.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

void RouletteCell::Awake() {
    SetGlowAlpha(0.0f);
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void RouletteCell::OnDestroy() {
    if (_glowAnimation.IsActive()) _glowAnimation.Kill();
}

bool RouletteCell::TrySetReward(const ResourceRewardData& reward, bool setSpecial) {
    if (_isSpecial && !setSpecial) return false;
    if (ResourceView* view = _view.Get()) view->Setup(reward.ToResourceData(), false, EquipType::None);
    return true;
}

void RouletteCell::Select() {
    _selected = true;
    // A fade left from the previous pass would keep pulling the alpha down after it is set to 1.
    if (_glowAnimation.IsActive()) _glowAnimation.Kill();
    SetGlowAlpha(1.0f);
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void RouletteCell::Deselect() {
    _selected = false;
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
    engine::Image* glow = _glow.Get();
    if (!glow) return;
    if (_glowAnimation.IsActive()) _glowAnimation.Kill();
    // Without a fade time the glow goes out directly and no tween is made.
    if (_glowFadeDuration <= 0.0f) {
        SetGlowAlpha(0.0f);
        return;
    }
    _glowAnimation = engine::TweenFade(*glow, 0.0f, _glowFadeDuration);
    _glowAnimation.SetUnscaled(_ignoreTimeScale);
}

void RouletteCell::SetCollected() {
    if (engine::SceneObject* shade = _shade.Get()) shade->SetActive(true);
}

void RouletteCell::SetGlowAlpha(float alpha) {
    engine::Image* glow = _glow.Get();
    if (!glow) return;
    engine::Color color = glow->GetColor();
    color.a = alpha;
    glow->SetColor(color);
}

}  // namespace game
