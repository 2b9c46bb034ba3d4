/*
 * Pays out the steps left unclaimed by the previous mini event and shows them as a centred row of
 * cells. OnShow has the tasks controller fill _granted, then ShowRewards draws that list. A tap on
 * the close button starts DisplayRewards, which presents the same list and destroys the window;
 * the granting belongs to OnShow, so closing only displays.
 */
#include "game/Meta/MiniEvents/UI/MiniEventEndWindow.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void MiniEventEndWindow::Awake() {
    if (engine::Button* close = _closeButton.Get())
        _closeClick = close->OnClick().AddListener([this] { DisplayRewards().Forget(); });
    if (ResourceView* cell = _rewardCell.Get()) cell->GetObject().SetActive(false);
}

void MiniEventEndWindow::OnShow() {
    if (!_grantedOnce && _module) {
        _grantedOnce = true;
        _module->TasksController().ApplyUnclaimedTaskProgress(_module->PreviousEvent(), _granted);
    }
    ShowRewards();
}

void MiniEventEndWindow::ShowRewards() {
    // Cells from an earlier call are hidden first, then reused from index 0.
    for (const engine::Ref<ResourceView>& cell : _cells) {
        if (ResourceView* view = cell.Get()) view->GetObject().SetActive(false);
    }
    ResourceView* cellTemplate = _rewardCell.Get();
    engine::Transform* parent = _rewardsParent.Get();
    if (!cellTemplate || !parent) return;
    // Centres the row on the parent: with three rewards and a step of 180, left is -180 and the
    // cells sit at -180, 0 and 180.
    const float left = -_cellStep * static_cast<float>(_granted.size() - 1) / 2.0f;
    std::int32_t index = 0;
    for (const AppliedRewardData& reward : _granted) {
        ResourceData entry = reward.SingleReward;
        // For a chest the cell shows the chest itself, counted once, in place of SingleReward.
        if (reward.IsChest) {
            entry = ResourceData{};
            entry.resource = reward.Chest;
            entry.count = 1;
        }
        if (!entry.resource) continue;
        const std::int32_t i = index;
        ResourceView& cell =
            TransformUtils::GetOrCreateViewInChildren(*parent, *cellTemplate, _cells, index, _resolver);
        cell.GetObject().SetName("Reward" + std::to_string(i));
        cell.GetObject().SetActive(true);
        if (auto* rect = cell.GetObject().GetRectTransform())
            rect->SetAnchoredPosition(engine::Vector2(left + _cellStep * static_cast<float>(i), 0.0f));
        cell.Setup(entry, false, EquipType::None);
    }
}

engine::Task<void> MiniEventEndWindow::DisplayRewards() {
    // A second tap while the rewards are on screen must not start another display.
    if (_closing) co_return;
    _closing = true;
    engine::CancellationToken token = DestroyCancellationToken();
    if (!_granted.empty() && _rewardWindowHelper) {
        try {
            co_await _rewardWindowHelper->DisplayRewards(_granted, token, false, true);
        } catch (const engine::OperationCanceledException&) {
            // The token is cancelled by the window's own destruction, so there is nothing left to
            // destroy here.
            co_return;
        }
    }
    engine::Destroy(GetObject());
}

}  // namespace game
