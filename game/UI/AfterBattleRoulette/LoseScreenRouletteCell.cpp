/*
 * Puts one reward into a strip cell and switches the cell's marks: the shade, the winner's effect
 * and the collected sign. SetReward fills the cell and ends in Clear, so a newly filled cell
 * starts unmarked; the Enable methods then add marks until the next Clear. Each scene reference is
 * tested before use, so a template may leave parts out.
 */
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteCell.h"

#include <string>

#include "engine/tween/GraphicTweens.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Rewards/ResourceRewardData.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

bool LoseScreenRouletteCell::DoubleGold(const RewardWrapper& reward) {
    return reward.Count == 2 && dynamic_cast<const CoinsResource*>(reward.Resource.TryGet()) != nullptr;
}

bool LoseScreenRouletteCell::SetReward(const RewardWrapper& reward) {
    bool shown = true;
    // Tested first, since a coins reward of type Resource and count 2 would also fit the branch
    // below and be shown as an ordinary resource.
    if (DoubleGold(reward)) {
        if (engine::Image* icon = _icon.Get()) icon->SetSprite(reward.Resource.TryGet()->ContainerIcon());
        if (engine::Text* count = _countText.Get()) count->SetText("x" + std::to_string(reward.Count));
    } else if (const GameResourceBase* resource = reward.Resource.TryGet();
               reward.Type == RewardContentsType::Resource && resource) {
        TrySetReward(ResourceRewardData(*resource, reward.Count), false);
    } else {
        shown = false;
    }
    Clear();
    return shown;
}

void LoseScreenRouletteCell::Clear() {
    if (engine::CanvasGroup* shade = _canvasGroup.Get()) shade->SetAlpha(0);
    SetActive(_vfxWhenSelected, false);
    SetActive(_collected, false);
}

void LoseScreenRouletteCell::EnableShade() {
    engine::CanvasGroup* shade = _canvasGroup.Get();
    if (!shade) return;
    engine::TweenFade(*shade, 1.0f, ShadeFadeTime).SetUnscaled(_ignoreTimeScale).SetLink(GetObject());
}

void LoseScreenRouletteCell::EnableVFX() {
    SetActive(_vfxWhenSelected, true);
}

void LoseScreenRouletteCell::EnableCollected() {
    SetActive(_collected, true);
    if (engine::CanvasGroup* shade = _canvasGroup.Get()) shade->SetAlpha(1);
}

}  // namespace game
