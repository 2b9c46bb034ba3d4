#include "game/UI/Roulette/RouletteCell.h"

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

void RouletteCell::Awake() {
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

bool RouletteCell::TrySetReward(const ResourceRewardData& reward, bool setSpecial) {
    if (_isSpecial && !setSpecial) return false;
    if (ResourceView* view = _view.Get()) view->Setup(reward.ToResourceData(), false, EquipType::None);
    return true;
}

void RouletteCell::Select() {
    _selected = true;
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void RouletteCell::Deselect() {
    _selected = false;
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void RouletteCell::SetCollected() {
    if (engine::SceneObject* shade = _shade.Get()) shade->SetActive(true);
}

}  // namespace game
