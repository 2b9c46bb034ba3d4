#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/IPublisher.h"
#include "game/Utils/Event.h"

namespace game {

struct EffectCardChallengeChoiceEvent;
class HardModeEffectCardEventHandler;

// Hands hard mode's card choices to the handler's automatic choice and starts a ready challenge 2.5 s
// of game time after it became ready (checked again then); stopping auto play hands both back.
class AutoHardModeEffectCardController final {
public:
    static constexpr double ChallengeDelaySeconds = 2.5;

    AutoHardModeEffectCardController();
    ~AutoHardModeEffectCardController();

    void Inject(HardModeEffectCardEventHandler& handler,
                engine::IPublisher<EffectCardChallengeChoiceEvent>& publisher);

    void Enable(bool isWaveChoiceAutomated, bool isChallengeChoiceAutomated, engine::CancellationToken token);

    bool IsPublicationPending() const { return _delayCts != nullptr; }

private:
    void PublishWithDelay(double delay, engine::CancellationToken token);
    engine::Task<void> Publish(double delay, engine::CancellationToken token);
    void OnCancelled();
    void DropPending();

    HardModeEffectCardEventHandler* _handler = nullptr;
    std::weak_ptr<const void> _handlerLife;
    engine::IPublisher<EffectCardChallengeChoiceEvent>* _publisher = nullptr;
    std::optional<engine::CancellationRegistration> _registration;
    std::optional<Event<>::Subscription> _challengeReady;
    std::unique_ptr<engine::CancellationTokenSource> _delayCts;
    bool _isAutoChallenge = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
