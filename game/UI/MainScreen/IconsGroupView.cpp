/*
 * Keeps the side column in step with its icons. Awake collects the icons and takes the
 * measurements, Start subscribes to each icon's two flags, and from then on an enabled flag leads
 * to UpdateState and a badge flag to UpdateArrowBadges. UpdateState decides whether the content
 * overflows; if so, SetIndicators listens to the scroller and OnScroll picks the arrows. The
 * presence of _scrollListener is also the record that the indicators are on.
 */
#include "game/UI/MainScreen/IconsGroupView.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// The world y of a rectangle's bottom and top edges.
engine::Vector2 WorldBottomTop(const engine::RectTransform& rect) {
    // Taking the extremes of all corners makes the result independent of their order. In the
    // returned vector x is the bottom and y the top.
    const auto corners = rect.GetWorldCorners();
    float bottom = corners[0].y, top = corners[0].y;
    for (const auto& corner : corners) {
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {bottom, top};
}

}  // namespace

void IconsGroupView::Awake() {
    const engine::Image* background = _background.Get();
    _minHeight = background && background->GetSprite() ? background->GetSprite()->rect.height : 0;
    // Must be read before UpdateState first resizes the column, since the authored height is the
    // upper limit from then on.
    if (const engine::RectTransform* column = _rectTransform.Get()) _maxHeight = column->GetRect().height;
    _icons.clear();
    if (engine::RectTransform* container = _iconsContainer.Get()) {
        // Only direct children are searched, and only here; an icon added to the container later
        // is not followed.
        for (int i = 0; i < container->ChildCount(); ++i) {
            if (auto* icon = container->GetChild(i).GetObject().GetComponent<MainScreenIconView>())
                _icons.emplace_back(*icon);
        }
    }
    const engine::ScrollRect* scroller = _scroller.Get();
    if (const engine::RectTransform* viewport = scroller ? scroller->Viewport() : nullptr)
        _viewPortMinMax = WorldBottomTop(*viewport);
}

void IconsGroupView::Start() {
    _iconSubscriptions.clear();
    for (const engine::Ref<MainScreenIconView>& icon : _icons) {
        MainScreenIconView* view = icon.Get();
        if (!view) continue;
        _iconSubscriptions.push_back(view->IsEnabled().Subscribe([this](const bool&) { UpdateState(); }));
        _iconSubscriptions.push_back(
            view->IsPoiEnabled().Subscribe([this](const bool&) { UpdateArrowBadges(); }));
    }
    UpdateState();
}

void IconsGroupView::OnDestroy() {
    // The callbacks hold this, so they are dropped before the view is gone.
    _iconSubscriptions.clear();
    _scrollListener.reset();
}

void IconsGroupView::UpdateState() {
    const bool anyEnabled = std::any_of(
        _icons.begin(), _icons.end(),
        [](const engine::Ref<MainScreenIconView>& icon) { return icon.Get() && icon->Enabled(); });
    engine::RectTransform* column = _rectTransform.Get();
    if (!anyEnabled) {
        SetIndicators(false);
        if (column) column->GetObject().SetActive(false);
        return;
    }
    if (column) column->GetObject().SetActive(true);
    engine::RectTransform* container = _iconsContainer.Get();
    if (!container) return;
    // The icon that just changed has not been laid out yet; without the forced rebuild the height
    // below would be the old one.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    float contentHeight = container->GetRect().height;
    const engine::ScrollRect* scroller = _scroller.Get();
    // Adds the viewport's insets within its parent. With stretched anchors, offsets of 10 at the
    // bottom and -15 at the top turn 300 of icons into 325.
    if (const engine::RectTransform* viewport = scroller ? scroller->Viewport() : nullptr)
        contentHeight += viewport->OffsetMin().y - viewport->OffsetMax().y;
    SetIndicators(contentHeight > _maxHeight);
    // std::clamp needs a lower bound no greater than the upper one, so a background taller than
    // the authored column wins: 120 and 100 give 120 for both.
    if (column)
        column->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Vertical,
            std::clamp(contentHeight, _minHeight, std::max(_minHeight, _maxHeight)));
}

void IconsGroupView::SetIndicators(bool on) {
    engine::ScrollRect* scroller = _scroller.Get();
    if (on && scroller) {
        // The old listener goes before the new one is added, so repeated updates never leave two
        // on the scroller.
        _scrollListener.reset();
        _scrollListener.emplace(
            scroller->OnValueChanged().AddListener([this](engine::Vector2 position) { OnScroll(position); }));
        scroller->SetNormalizedPosition({0, 1});
        // Called directly so that arrows and badges are right even if the scroller was already at
        // the top and reports no change.
        OnScroll({0, 1});
        SetShown(_scrollIndicators, true);
    } else {
        SetShown(_scrollIndicators, false);
        _scrollListener.reset();
    }
}

void IconsGroupView::OnScroll(const engine::Vector2& position) {
    // At each end the notch and the arrow exclude each other. With the 0.05 threshold, 0.97 shows
    // the top notch and bottom arrow, 0.5 shows both arrows, and 0.02 shows the top arrow and
    // bottom notch.
    SetShown(_topNotch, position.y >= 1 - EdgeThreshold);
    SetShown(_topArrow, position.y < 1 - EdgeThreshold);
    SetShown(_bottomNotch, position.y <= EdgeThreshold);
    SetShown(_bottomArrow, position.y > EdgeThreshold);
    UpdateArrowBadges();
}

void IconsGroupView::UpdateArrowBadges() {
    bool above = false, below = false;
    for (const engine::Ref<MainScreenIconView>& icon : _icons) {
        const MainScreenIconView* view = icon.Get();
        if (!view || !view->PoiEnabled() || !view->RectTransform()) continue;
        const engine::Vector2 bottomTop = WorldBottomTop(*view->RectTransform());
        // An icon partly outside already counts: with a viewport from 100 to 500, one spanning 480
        // to 520 lights the top badge.
        above = above || bottomTop.y > _viewPortMinMax.y;
        below = below || bottomTop.x < _viewPortMinMax.x;
    }
    SetShown(_topPoi, above);
    SetShown(_bottomPoi, below);
}

}  // namespace game
