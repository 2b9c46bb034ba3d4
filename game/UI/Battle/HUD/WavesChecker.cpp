/*
 * Reacts to wave and level messages by floating wave numbers from pooled popups and publishing
 * WaveFinishedEvent. A new wave may float its number before the event goes out, while a passed
 * level only publishes. Both handlers use the pointers stored by Inject without checking them, so
 * nothing is subscribed when the level has no idle scenario.
 */
#include "game/UI/Battle/HUD/WavesChecker.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void WavesChecker::Inject(Level& level, IdleLevelDataHolder& levelDataHolder,
                          engine::IPublisher<WaveFinishedEvent>& waveFinishedPublisher, ObjectPool& pool,
                          engine::ISubscriber<LevelPassedEvent>& levelPassed,
                          engine::ISubscriber<NewWaveEvent>& newWave) {
    _levelScenario = dynamic_cast<IdleLevelScenario*>(level.LevelScenario());
    if (!_levelScenario) {
        GetObject().SetActive(false);
        return;
    }
    _levelDataHolder = &levelDataHolder;
    _waveFinishedPublisher = &waveFinishedPublisher;
    _pool = &pool;
    // Clearing first keeps a repeated Inject from handling each message twice.
    _subscriptions.clear();
    _subscriptions.push_back(levelPassed.Subscribe([this](const LevelPassedEvent& m) { Handle(m); }));
    _subscriptions.push_back(newWave.Subscribe([this](const NewWaveEvent& m) { Handle(m); }));
}

void WavesChecker::Handle(const NewWaveEvent&) {
    const std::int32_t index = _levelScenario->WaveIndex;
    // The starting resources are offered over the first wave: no number floats under that window.
    if (!_levelDataHolder->InitialResources.HasValue()) {
        // WaveIndex counts from zero, so index 4 floats 5. A boss wave floats the same number a
        // second time from its own prototype.
        Float(_waveText.Get(), index + 1);
        const std::optional<WaveProgressEntry> current = _levelScenario->CurrentWave();
        if (current && current->IsBossWave) Float(_bossWaveText.Get(), index + 1);
    }
    // Published even when the popups were held back, so listeners don't depend on what is shown.
    WaveFinished();
}

void WavesChecker::Handle(const LevelPassedEvent&) {
    WaveFinished();
}

void WavesChecker::WaveFinished() {
    _waveFinishedPublisher->Publish(WaveFinishedEvent{_levelDataHolder->Mode, _levelScenario->WaveIndex});
}

// An unassigned prototype means no popup; the pool isn't asked for one.
void WavesChecker::Float(PopupTextMovingUp* prototype, std::int32_t number) {
    if (!prototype) return;
    PopupTextMovingUp& popup = _pool->Get<PopupTextMovingUp>(prototype, _textRoot.Get());
    popup.Initialize(StringFormat::Format("{0}", {FormatArg(number)}), nullptr);
    popup.Show();
}

void WavesChecker::OnDestroy() {
    _subscriptions.clear();
}

}  // namespace game
