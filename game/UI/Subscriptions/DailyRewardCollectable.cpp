/*
 * Writes a reward's icon and count into the scene references and switches the collected mark,
 * skipping any reference that is not set.
 */
#include "game/UI/Subscriptions/DailyRewardCollectable.h"

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void DailyRewardCollectable::Setup(const ResourceRewardData& reward) {
    if (engine::Image* icon = _icon.Get()) {
        // A reward without a resource leaves the previous sprite in place.
        if (const GameResourceBase* resource = reward.resource.Get()) icon->SetSprite(resource->Icon());
    }
    if (engine::Text* count = _count.Get()) count->SetText("x" + FormatExtensions::Prettify(reward.resCount));
}

void DailyRewardCollectable::SetCollectedState(bool collected) {
    if (engine::SceneObject* mark = _collectedState.Get()) mark->SetActive(collected);
}

bool DailyRewardCollectable::CollectedShown() const {
    const engine::SceneObject* mark = _collectedState.Get();
    // Read back from the mark itself, so without a mark this is false even after
    // SetCollectedState(true).
    return mark && mark->ActiveSelf();
}

}  // namespace game
