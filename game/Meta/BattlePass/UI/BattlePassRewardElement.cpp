/*
 * Turns three flags into the look of a reward element: badge, lock, shade and size. Setup stores
 * the ready state, which AnimateReadyToGet reads both there and again whenever the element is
 * enabled.
 */
#include "game/Meta/BattlePass/UI/BattlePassRewardElement.h"

#include "engine/scene/Transform.h"

namespace game {

void BattlePassRewardElement::Setup(const RewardWrapper&, bool isLevelUnlocked, bool isBattlePassPurchased,
                                    bool isClaimed) {
    _readyToGet = isLevelUnlocked && isBattlePassPurchased && !isClaimed;
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(_readyToGet);
    if (engine::SceneObject* lock = _lock.Get()) lock->SetActive(!isBattlePassPurchased);
    if (engine::SceneObject* shade = _shade.Get()) shade->SetActive(isClaimed);
    AnimateReadyToGet();
}

void BattlePassRewardElement::AnimateReadyToGet() {
    // A ready reward with factor 1.2 is drawn at 1.2; without a factor, or when not ready, the
    // scale goes back to 1, which undoes an earlier enlargement.
    const float scale = _readyToGet && _scaleFactor ? *_scaleFactor : 1.0f;
    GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace game
