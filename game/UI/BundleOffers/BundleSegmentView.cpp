/*
 * Fills one day's segment with its label and reward views, then applies its state. The reward
 * views are kept between setups, and ChangeState can be called alone when only the state changes.
 */
#include "game/UI/BundleOffers/BundleSegmentView.h"

#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void BundleSegmentView::Setup(std::int32_t day, BundleSegmentState state,
                              const std::vector<ResourceData>& rewards) {
    if (engine::Text* label = _day.Get()) label->SetText(StringFormat::Format(_dayFormat, {day}));
    std::int32_t index = 0;
    if (engine::Transform* container = _rewardsContainer.Get(); container && _rewardPrefab.Get())
        for (const ResourceData& reward : rewards)
            TransformUtils::GetOrCreateViewInChildren(*container, *_rewardPrefab.Get(), _views, index,
                                                      nullptr)
                .SetUp(reward);
    // Hides views left from a longer list: after five rewards, a setup with three ends with index
    // 3 and turns off views 3 and 4.
    for (std::size_t i = 0; i < _views.size(); ++i)
        if (BundleItemView* view = _views[i].Get())
            view->GetObject().SetActive(static_cast<std::int32_t>(i) < index);
    ChangeState(state);
}

void BundleSegmentView::ChangeState(BundleSegmentState state) {
    // Default turns both marks off; the other two states each turn on one.
    _state = state;
    if (engine::SceneObject* collected = _collected.Get())
        collected->SetActive(state == BundleSegmentState::Collected);
    if (engine::SceneObject* highlight = _highlight.Get())
        highlight->SetActive(state == BundleSegmentState::Available);
}

}  // namespace game
