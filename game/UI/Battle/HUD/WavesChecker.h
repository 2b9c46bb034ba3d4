/*
 * Declares the component that links wave messages to floating numbers and a per-wave event. The
 * three references on top are handed to Visit by name, while the private pointers are filled by
 * Inject and stay null on a level without an idle scenario.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

class IdleLevelDataHolder;
class IdleLevelScenario;
class Level;
class ObjectPool;
class PopupTextMovingUp;

// Floats the number of each new wave (and a boss-styled one for a boss wave) and announces every wave
// with WaveFinishedEvent, the HUD's per-wave signal. Hidden in levels without waves.
class WavesChecker : public engine::Component, public engine::Injectable<WavesChecker> {
public:
    static constexpr std::string_view TypeName = "WavesChecker";

    engine::Ref<PopupTextMovingUp> _waveText;
    engine::Ref<PopupTextMovingUp> _bossWaveText;
    engine::Ref<engine::Transform> _textRoot;

    void Inject(Level& level, IdleLevelDataHolder& levelDataHolder,
                engine::IPublisher<WaveFinishedEvent>& waveFinishedPublisher, ObjectPool& pool,
                engine::ISubscriber<LevelPassedEvent>& levelPassed,
                engine::ISubscriber<NewWaveEvent>& newWave);
    void OnDestroy() override;

    // The message contents aren't read: the index, boss flag and mode come from the scenario and
    // the level data holder at the time of the call.
    void Handle(const NewWaveEvent& message);
    void Handle(const LevelPassedEvent& message);
    void WaveFinished();

    template <class V>
    void Visit(V& v) {
        v("_waveText", _waveText);
        v("_bossWaveText", _bossWaveText);
        v("_textRoot", _textRoot);
    }

private:
    void Float(PopupTextMovingUp* prototype, std::int32_t number);

    // These four are borrowed, not owned, so the objects behind them must outlive the
    // subscriptions below.
    IdleLevelScenario* _levelScenario = nullptr;
    IdleLevelDataHolder* _levelDataHolder = nullptr;
    engine::IPublisher<WaveFinishedEvent>* _waveFinishedPublisher = nullptr;
    ObjectPool* _pool = nullptr;
    // The callbacks capture this component, so OnDestroy empties the list.
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
