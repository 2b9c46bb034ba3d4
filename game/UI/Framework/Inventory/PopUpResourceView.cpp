/*
 * Feeds two kinds of messages into one queue and plays its entries one at a time. The handlers
 * turn each accepted message into a start and a target count, Enqueue stores it and starts
 * ProcessQueue, and that coroutine awaits Show for each entry until the queue is empty.
 * DisplayCount is a separate path that bypasses the queue and hands a sequence to its caller. Both
 * paths return to the resting position saved by Init, which has to run before anything moves the
 * view.
 */
#include "game/UI/Framework/Inventory/PopUpResourceView.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/UiTweenExtensions.h"

namespace game {

void PopUpResourceView::Inject(GameResourcesModule* gameResourcesModule,
                               engine::ISubscriber<GameResourceCountChanged>& countChanged,
                               engine::ISubscriber<ShowGameResourceCountChanged>& showCountChanged,
                               IDefinitionsProvider* definitions) {
    _gameResourcesModule = gameResourcesModule;
    _countChanged = &countChanged;
    _showCountChanged = &showCountChanged;
    // The lookup runs only while no resource is set. If it fails, _defaultRes stays null, so Start
    // shows no count and count-changed messages are dropped.
    if (!_defaultRes && definitions && !_defaultResId.empty()) {
        GameResourceBase* found = nullptr;
        if (definitions->TryGet(_defaultResId, found)) _defaultRes = found;
    }
}

void PopUpResourceView::Init() {
    if (engine::Text* count = _count.Get()) _startScale = count->GetTransform().LocalScale();
    // Local x, because Slide and the closing tween of DisplayCount also move in local x.
    _startPositionX = GetTransform().LocalPosition().x;
    _isInitialized = true;
}

void PopUpResourceView::SetCount(std::int64_t count) {
    if (engine::Text* text = _count.Get()) text->SetText(FormatExtensions::Prettify(count));
}

void PopUpResourceView::Start() {
    // Already true when DisplayCount ran first; such a view takes no default resource and
    // subscribes to nothing here.
    if (_isInitialized) return;
    Init();
    _currentRes = _defaultRes;
    if (_defaultRes) {
        if (engine::Image* icon = _icon.Get()) icon->SetSprite(_defaultRes->Icon());
        SetCount(_gameResourcesModule ? _gameResourcesModule->Count(*_defaultRes) : 0);
    }
    if (_countChanged)
        _subscriptions.Add(_countChanged->Subscribe(
            [this](const GameResourceCountChanged& m) { OnGameResourceCountChanged(m); }));
    if (_showCountChanged)
        _subscriptions.Add(_showCountChanged->Subscribe(
            [this](const ShowGameResourceCountChanged& m) { OnShowGameResourceCountChanged(m); }));
}

void PopUpResourceView::OnDestroy() {
    // Every tween of the view is linked to its object and ends with it.
    _subscriptions.Dispose();
}

void PopUpResourceView::OnGameResourceCountChanged(const GameResourceCountChanged& message) {
    // A negative Diff, a spend, is ignored. A gain of 20 that brings the count to 120 is queued as
    // 100 to 120.
    if (message.Diff < 0 || !message.Resource || message.Resource != _defaultRes) return;
    Enqueue({message.Resource, message.NewCount, message.NewCount - message.Diff});
}

void PopUpResourceView::OnShowGameResourceCountChanged(const ShowGameResourceCountChanged& message) {
    if (message.AddAmount < 0 || !message.Resource) return;
    // The amount is added for show only, on top of the count at the time of the message: 50 owned
    // and 10 to show gives 50 to 60.
    const std::int64_t current = _gameResourcesModule ? _gameResourcesModule->Count(*message.Resource) : 0;
    Enqueue({message.Resource, current + message.AddAmount, current});
}

void PopUpResourceView::Enqueue(ResourceChangeData change) {
    _changeQueue.push_back(change);
    ProcessQueue().Forget();
}

engine::Task<void> PopUpResourceView::ProcessQueue() {
    // A call made while another is running returns at once; the running loop picks up the new
    // entry, since it checks the queue again after each Show.
    if (_isProcessing) co_return;
    _isProcessing = true;
    const engine::CancellationToken token = DestroyCancellationToken();
    while (!_changeQueue.empty()) {
        const ResourceChangeData change = _changeQueue.front();
        _changeQueue.pop_front();
        co_await Show(change, token);
        // Once the destroy token is cancelled, the loop ends without touching the view's members
        // again.
        if (token.IsCancellationRequested()) co_return;
    }
    _isProcessing = false;
}

engine::Tween PopUpResourceView::Slide(float x) {
    engine::Tween slide = engine::TweenLocalMoveX(GetTransform(), x, _duration).SetEase(_ease).SetUnscaled();
    return slide.SetLink(GetObject());
}

engine::Task<void> PopUpResourceView::Show(ResourceChangeData change, engine::CancellationToken token) {
    if (engine::Image* icon = _icon.Get(); icon && change.Resource) icon->SetSprite(change.Resource->Icon());
    _currentRes = change.Resource;
    SetCount(change.StartCount);
    engine::RectTransform* rect = GetObject().GetRectTransform();
    // Skipped when the view already stands at its shown position, so no time goes into a slide of
    // zero length.
    if (rect && std::abs(rect->AnchoredPosition().x - _endValueForTarget) > 1e-4f) {
        co_await engine::TweenAnchorPosX(*rect, _endValueForTarget, _duration)
            .SetEase(_ease)
            .SetUnscaled()
            .SetLink(GetObject())
            .AsTask(token);
    }
    if (engine::Text* count = _count.Get()) {
        co_await engine::TweenPunchScale(count->GetTransform(), _startScale * 2.0f, _durationScale * 2, 10, 1)
            .SetUnscaled()
            .SetLink(GetObject())
            .AsTask(token);
        // Puts back the exact saved scale, so that repeated punches cannot add up to a drift.
        count->GetTransform().SetLocalScale(_startScale);
    }
    SetCount(change.TargetCount);
    co_await engine::Delay(1.0, engine::DelayType::Realtime, token);
    co_await Slide(_startPositionX).AsTask(token);
}

engine::Sequence PopUpResourceView::DisplayCount(std::int32_t startValue, std::int32_t endValue,
                                                 float duration, const engine::SpritePtr& resSprite,
                                                 const engine::Tween& tween) {
    if (!_isInitialized) Init();
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(resSprite);
    SetCount(startValue);
    engine::Sequence sequence = engine::Sequence::Create(this);
    if (engine::RectTransform* rect = GetObject().GetRectTransform())
        sequence.Append(engine::TweenAnchorPosX(*rect, _endValueForTarget, _duration).SetEase(_ease));
    if (engine::Text* count = _count.Get()) {
        sequence.Append(UiTweenExtensions::DOCounter(*count, startValue, endValue, duration, {}, true));
        // Join runs the caller's tween alongside the counter just appended; it is left out when
        // inactive or when there is no count text.
        if (tween.IsActive()) sequence.Join(tween);
    }
    // The completion callback captures a Ref and copies instead of `this`, so it can find the
    // transform gone and stop.
    engine::Ref<engine::Transform> self(GetTransform());
    const float startX = _startPositionX;
    const float slideTime = _duration;
    const engine::Ease ease = _ease;
    sequence.OnComplete([self, startX, slideTime, ease] {
        engine::Transform* transform = self.Get();
        if (!transform) return;
        engine::TweenLocalMoveX(*transform, startX, slideTime)
            .SetEase(ease)
            .SetDelay(0.5f)
            .SetUnscaled()
            .SetLink(transform->GetObject());
    });
    sequence.SetUnscaled().SetLink(GetObject());
    return sequence;
}

}  // namespace game
