/*
 * Drives the scroll view that Awake finds on the same object. An animated scroll switches the
 * `_detectTap` object on, and StopScroll switches it off again, either as the completion callback
 * or when called directly. Until Awake has found the scroll view, scrolling and subscribing do
 * nothing and the normalised position reads as 0.
 */
#include "game/UI/Framework/Idle/Elements/ScrollRectWithVerticalLayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {

void ScrollRectWithVerticalLayoutGroup::Awake() {
    _scrollRect = GetComponent<engine::ScrollRect>();
}

void ScrollRectWithVerticalLayoutGroup::OnDestroy() {
    // Clears the whole event, so listeners that were added to the scroll view without
    // SubscribeOnScroll go too.
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnValueChanged().RemoveAllListeners();
}

void ScrollRectWithVerticalLayoutGroup::ScrollTo(const engine::RectTransform& element) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    // Switched on only after the check above: the callback that switches it off comes from the
    // scroll, so without a scroll view taps would stay blocked.
    if (engine::SceneObject* blocker = _detectTap.Get()) blocker->SetActive(true);
    scroll->ScrollTo(element, _scrollAnimTime, [this] { StopScroll(); });
}

void ScrollRectWithVerticalLayoutGroup::StopScroll() {
    if (engine::SceneObject* blocker = _detectTap.Get()) blocker->SetActive(false);
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->StopScrollAnimation();
}

void ScrollRectWithVerticalLayoutGroup::ScrollToWithoutAnim(const engine::RectTransform& element) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    scroll->ScrollTo(element, 0);
    scroll->StopScrollAnimation();
}

float ScrollRectWithVerticalLayoutGroup::GetNormalizedScrollPosFor(const engine::RectTransform& element) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->GetNormalizedPositionFor(element, 1) : 0;
}

void ScrollRectWithVerticalLayoutGroup::SubscribeOnScroll(std::function<void(engine::Vector2)> listener) {
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        scroll->OnValueChanged().AddListener(std::move(listener)).AddTo(DestroyCancellationToken());
}

void ScrollRectWithVerticalLayoutGroup::InvokeRebuild() {
    engine::VerticalLayoutGroup* group = Group();
    if (!group) {
        engine::Log::Error("Group is null");
        return;
    }
    // The input step comes first because the layout step works from the sizes it computes; the
    // content is then rebuilt at once instead of waiting for a later layout pass.
    group->CalculateLayoutInputVertical();
    group->SetLayoutVertical();
    if (engine::ScrollRect* scroll = _scrollRect.Get(); scroll && scroll->Content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll->Content());
}

engine::VerticalLayoutGroup* ScrollRectWithVerticalLayoutGroup::Group() {
    // An assigned group takes precedence. Otherwise the group on the scroll view's content is
    // looked up and kept, and a failed lookup is tried again on the next call.
    if (!_verticalLayoutGroup) {
        engine::ScrollRect* scroll = _scrollRect.Get();
        if (scroll && scroll->Content())
            _verticalLayoutGroup = scroll->Content()->GetObject().GetComponent<engine::VerticalLayoutGroup>();
    }
    return _verticalLayoutGroup.Get();
}

}  // namespace game
