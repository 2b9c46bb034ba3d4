#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Progress/IdleMetaChests/ChestState.h"
#include "game/Utils/Event.h"

namespace game {

class ChestResourceData;
class IChestWindowService;
class IdleChestsModule;
class ITimeProvider;
class RewardWindowHelper;
struct ChestSpeedUpAvailableEvent;

// A queued chest in its home-screen slot: while closed it counts down on the game clock and shows the
// price of opening it now, and a tap shows the chest window with the paid opening and the speed-ups;
// once its time is up the countdown gives way to a bouncing arrow and a tap opens the chest and shows
// what it gave. The opening time is read from the queue every frame, so a speed-up shows at once.
class IdleMetaChest : public engine::Component, public engine::Injectable<IdleMetaChest> {
public:
    static constexpr std::string_view TypeName = "IdleMetaChest";
    // "hh:mm:ss", with "Nd " before it past a day, and its terminating zero.
    static constexpr std::size_t TimerCapacity = 24;

    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::SceneObject> _timerGroup;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::SceneObject> _priceGroup;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _arrow;
    // The speed-up look: its icon and time background instead of the plain one, and the speed-up text
    // taking turns with the timer.
    engine::Ref<engine::SceneObject> _speedUpIcon;
    engine::Ref<engine::SceneObject> _timeBackground;
    engine::Ref<engine::SceneObject> _speedUpTimeBackground;
    engine::Ref<engine::CanvasGroup> _timerTextGroup;
    engine::Ref<engine::CanvasGroup> _speedUpTextGroup;

    // Every ChestSpeedUpAvailableEvent switches the speed-up look by whether a speed-up can be used.
    void Inject(IdleChestsModule* chests = nullptr, ITimeProvider* time = nullptr,
                RewardWindowHelper* rewards = nullptr, IChestWindowService* chestWindow = nullptr,
                engine::ISubscriber<ChestSpeedUpAvailableEvent>* speedUpAvailable = nullptr);

    // With no entry the widget hides itself; otherwise it shows the entry, open when its time is up.
    void Setup(const std::optional<ChestState>& chest, const ChestResourceData* data);
    void Start() override;
    void Update() override;
    // The chest window this widget opened goes with it (the home window hid).
    void OnDisable() override;
    void OnDestroy() override;
    // Before the opening time the chest window shows this chest; after it the chest opens with source
    // "meta" and its rewards are shown.
    void OnTap();

    bool IsOpen() const { return _isOpen; }
    bool ShowsSpeedUp() const { return _showsSpeedUp; }
    const std::optional<ChestState>& Chest() const { return _chest; }

    // The time left as "hh:mm:ss", whole days in front ("1d 02:00:00"), never negative; writes into
    // `out` and returns the text in it.
    static std::string_view FormatTimer(engine::TimeSpan left, std::array<char, TimerCapacity>& out);

    // Raised once when the countdown reaches zero.
    Event<> OnTimeUp;

    template <class V>
    void Visit(V& v) {
        v("_timerText", _timerText);
        v("_timerGroup", _timerGroup);
        v("_priceText", _priceText);
        v("_priceGroup", _priceGroup);
        v("_button", _button);
        v("_arrow", _arrow);
        v("_speedUpIcon", _speedUpIcon);
        v("_timeBackground", _timeBackground);
        v("_speedUpTimeBackground", _speedUpTimeBackground);
        v("_timerTextGroup", _timerTextGroup);
        v("_speedUpTextGroup", _speedUpTextGroup);
    }

private:
    void HideTimer();
    void SetSpeedUpLook(bool canSpeedUp);
    void StopSpeedUpAnimation();
    std::int64_t NowTicks() const;
    // The queued entry's opening time, which speed-ups move.
    void RefreshOpenTime();

    IdleChestsModule* _chests = nullptr;
    ITimeProvider* _time = nullptr;
    RewardWindowHelper* _rewards = nullptr;
    IChestWindowService* _chestWindow = nullptr;
    bool _openedChestWindow = false;
    bool _showsSpeedUp = false;
    engine::Subscription _speedUpAvailable;
    std::optional<engine::Sequence> _speedUpAnimation;
    std::optional<ChestState> _chest;
    const ChestResourceData* _data = nullptr;
    bool _isOpen = false;
    std::array<char, TimerCapacity> _timerBuffer{};
    std::array<char, 16> _priceBuffer{};
};

}  // namespace game
