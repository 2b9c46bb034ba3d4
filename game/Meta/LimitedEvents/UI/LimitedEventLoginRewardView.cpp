/*
 * Fills one day of the login ladder and switches its look. Init writes the title and clones one
 * resource view per reward; it removes no earlier clones, so it is meant to run once per view.
 * SetState only toggles three scene objects and can be repeated freely.
 */
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginRewardView.h"

#include <array>

#include "engine/di_scene/SceneInjection.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"

namespace game {

void LimitedEventLoginRewardView::Init(std::int32_t index, const RewardList& rewards) {
    if (engine::Text* title = _dayTitle.Get()) {
        // Starts as the key itself, so without a localisation manager the key serves as the
        // format. The argument is index + 1: index 0 is shown as day 1.
        std::string format = _titleLocalizationKey;
        if (_localization) _localization->TryLocalize(_titleLocalizationKey, format);
        const std::array<FormatArg, 1> values{FormatArg(index + 1)};
        title->SetText(LocalizationExtensions::FormatLocalized(_titleLocalizationKey, format, values));
    }
    ResourceView* prototype = _resourcePrototype.Get();
    if (!prototype || !_objectResolver) return;
    // Active while it is cloned so that the copies start active, and hidden afterwards so that it
    // does not show as an extra reward.
    prototype->GetObject().SetActive(true);
    engine::Transform* parent = _rewardsContainer.Get();
    for (const RewardWrapper& reward : rewards.Rewards) {
        ResourceView& view = engine::Instantiate(*_objectResolver, *prototype, parent, false);
        // A part needs both parts modules to become resource data; if one is missing, the reward
        // takes the plain resource branch with its own count.
        if (reward.Type == RewardContentsType::Part && reward.Part && _partsModule && _partsUpgradeModule)
            view.Setup(reward.Part->GetResourceData(*_partsModule, *_partsUpgradeModule), false,
                       EquipType::None);
        else
            view.Setup(ResourceData(reward.Resource.TryGet(), reward.Count), false, EquipType::None);
    }
    prototype->GetObject().SetActive(false);
}

// Unlocked and unclaimed shows only the ready object; unlocked and claimed shows only the claimed
// one.
void LimitedEventLoginRewardView::SetState(bool isUnlocked, bool isClaimed) {
    if (engine::SceneObject* locked = _defaultState.Get()) locked->SetActive(!isUnlocked);
    if (engine::SceneObject* ready = _readyState.Get()) ready->SetActive(isUnlocked && !isClaimed);
    if (engine::SceneObject* claimed = _claimedState.Get()) claimed->SetActive(isClaimed);
}

}  // namespace game
