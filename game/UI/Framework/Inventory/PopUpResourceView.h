#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Tooltips/ITooltipDataHolder.h"

namespace game {

// A counter that slides out from the screen's edge when a resource grows, punches its number from the
// old count to the new one, holds a second and slides back, all on real time. Increases of its tracked
// resource and amounts to show of any resource queue up and are shown one after the other.
class PopUpResourceView : public engine::Component,
                          public ITooltipDataHolder,
                          public engine::Injectable<PopUpResourceView> {
public:
    static constexpr std::string_view TypeName = "PopUpResourceView";

    struct ResourceChangeData {
        const GameResourceBase* Resource = nullptr;
        std::int64_t TargetCount = 0;
        std::int64_t StartCount = 0;
    };

    float _duration = 0.5f;
    float _durationScale = 0.1f;
    float _endValueForTarget = 470;
    engine::Ease _ease = engine::Ease::Linear;
    // The tracked resource by id, as the template names it; found when the view is injected.
    std::string _defaultResId;
    const GameResourceBase* _defaultRes = nullptr;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _icon;

    void Inject(GameResourcesModule* gameResourcesModule,
                engine::ISubscriber<GameResourceCountChanged>& countChanged,
                engine::ISubscriber<ShowGameResourceCountChanged>& showCountChanged,
                IDefinitionsProvider* definitions);

    void Init();
    void SetCount(std::int64_t count);
    // An unplayed show-and-count animation for an owner to place in its own (in the frame it is made).
    engine::Sequence DisplayCount(std::int32_t startValue, std::int32_t endValue, float duration,
                                  const engine::SpritePtr& resSprite, const engine::Tween& tween);
    void OnGameResourceCountChanged(const GameResourceCountChanged& message);
    void OnShowGameResourceCountChanged(const ShowGameResourceCountChanged& message);

    const ITooltipDataList* GetTooltipDataList() const override { return _currentRes; }

    bool IsProcessing() const { return _isProcessing; }
    std::size_t Queued() const { return _changeQueue.size(); }

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_duration", _duration);
        v("_durationScale", _durationScale);
        v("_endValueForTarget", _endValueForTarget);
        v("_ease", _ease);
        v("_defaultRes", _defaultResId);
        v("_count", _count);
        v("_icon", _icon);
    }

private:
    void Enqueue(ResourceChangeData change);
    engine::Task<void> ProcessQueue();
    engine::Task<void> Show(ResourceChangeData change, engine::CancellationToken token);
    engine::Tween Slide(float x);

    GameResourcesModule* _gameResourcesModule = nullptr;
    engine::ISubscriber<GameResourceCountChanged>* _countChanged = nullptr;
    engine::ISubscriber<ShowGameResourceCountChanged>* _showCountChanged = nullptr;
    engine::DisposableBag _subscriptions;
    std::deque<ResourceChangeData> _changeQueue;
    engine::Vector3 _startScale{1.0f};
    float _startPositionX = 0;
    bool _isInitialized = false;
    const GameResourceBase* _currentRes = nullptr;
    bool _isProcessing = false;
};

}  // namespace game
