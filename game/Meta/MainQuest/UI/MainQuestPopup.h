#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/Meta/Tasks/UI/TaskElementView.h"
#include "game/Utils/Event.h"

namespace game {

class ISoundPlayer;
class MainQuestModule;
struct MainQuestReadyToClaimEvent;
struct QuestOrAchievementClaimedEvent;

// The on-screen panel of the main quest: the current quest's row with its claim, a pulse when the
// quest is completed while the panel watches it, and a slide to the next quest after a claim. Each
// animation ends by telling auto play that a quest is ready to claim. Its animations run on unscaled
// time, so a paused battle still shows them.
class MainQuestPopup : public engine::Component, public engine::Injectable<MainQuestPopup> {
public:
    static constexpr std::string_view TypeName = "MainQuestPopup";
    static constexpr float PULSE_SCALE = 1.15f;
    static constexpr float PULSE_DURATION = 0.4f;
    static constexpr float PULSE_HOLD = 0.15f;
    static constexpr float SLIDE_DURATION = 0.3f;

    engine::Ref<TaskElementView> _task;
    engine::Ref<engine::RectTransform> _panel;
    // The sound of a claim, by name.
    std::string claimSound;

    // Without a main quest module the row stays hidden.
    void Inject(MainQuestModule* module, ISoundPlayer& audioPlayer,
                engine::IPublisher<MainQuestReadyToClaimEvent>& readyToClaim,
                engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimed);
    void Start() override;
    void OnDestroy() override;

    // Shows the current quest (hides the row without one).
    void Setup();

    template <class V>
    void Visit(V& v) {
        v("_task", _task);
        v("_panel", _panel);
        v("claimSound", claimSound);
    }

private:
    engine::Task<void> PlayCompletionAnimation(engine::CancellationToken token);
    engine::Task<void> PlayClaimAnimation(engine::CancellationToken token);
    engine::RectTransform* Panel();

    MainQuestModule* _module = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    engine::IPublisher<MainQuestReadyToClaimEvent>* _readyToClaim = nullptr;
    engine::ISubscriber<QuestOrAchievementClaimedEvent>* _claimed = nullptr;
    std::optional<engine::Subscription> _claimedSubscription;
    Event<>::Subscription _countChanged;
    // On while the shown quest is unfinished: only a quest completed under the panel's eyes pulses.
    bool _shouldNotify = false;
    float _restingX = 0;
};

}  // namespace game
