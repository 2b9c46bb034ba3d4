/*
 * Offers two ways into a battle of one mode: from the checkpoint wave, or further on for a ticket.
 * Show stores the mode and the checkpoint, fills the texts and then reveals the window; both play
 * buttons later use that stored state, so Show has to come before a click. Awake wires the skip
 * and close buttons once, while the start button is wired anew by each Show.
 */
#include "game/UI/MainScreen/SpeedTickedWindow.h"

#include <string>

#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void SpeedTickedWindow::Inject(IdleLoadingModule& loading, GameResourcesModule& resources,
                               ILocalizationManager* localization,
                               InitialResourceController* initialResources) {
    _loading = &loading;
    _resources = &resources;
    _localization = localization;
    _initialResources = initialResources;
}

void SpeedTickedWindow::Awake() {
    if (engine::Button* skip = _playSkip.Get())
        skip->OnClick().AddListener([this] { PlaySkip(); }).AddTo(DestroyCancellationToken());
    for (const engine::Ref<engine::Button>& ref : _closeButtons)
        if (engine::Button* close = ref.Get())
            close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void SpeedTickedWindow::Show(LevelMode mode) {
    _mode = mode;
    if (_initialResources) {
        const InitialResourceValues initial = _initialResources->GetDisplayedInitialResources(mode, 0);
        if (engine::Text* text = _initialCoins.Get())
            text->SetText(StringFormat::Format("x {0}", {initial.Coins}));
        if (engine::Text* text = _initialExp.Get())
            text->SetText(StringFormat::Format("x {0}", {initial.Exp}));
    }
    const auto [checkpoint, skip] = _loading->GetCheckpointAndSkipWaves(mode);
    _checkpointWave = checkpoint;
    if (engine::Button* start = _playFromStart.Get()) {
        // Show can run many times on the same window. Without dropping the earlier listener, a
        // second Show would make one click load the battle twice.
        _playFromStartListener.Dispose();
        start->OnClick().RemoveAllListeners();
        _playFromStartListener = start->OnClick().AddListener([this] { PlayFromStart(_checkpointWave); });
    }
    // Waves count from zero in code and from one on screen: a skip wave of 9 reads as 10.
    if (engine::Text* text = _skipContinueFromText.Get()) text->SetText(std::to_string(skip + 1));
    if (engine::Text* text = _notSkipContinueFromText.Get()) {
        const std::string format =
            _localization ? _localization->Localize(StartFromWaveKey) : std::string(StartFromWaveKey);
        text->SetText(StringFormat::Format(format, {_checkpointWave + 1}));
    }
    // With no ticket the blocker covers the skip button; one ticket is enough to hide it.
    if (engine::SceneObject* blocker = _blockerSkipBtn.Get())
        blocker->SetActive(_resources->Count(SkipResource) < 1);
    GetObject().SetActive(true);
}

void SpeedTickedWindow::Close() {
    GetObject().SetActive(false);
}

void SpeedTickedWindow::PlaySkip() {
    // Payment comes first: a refused spend leaves before the initial resources or the battle are
    // touched.
    if (!_resources->TrySpend(SkipResource, 1, "useSkipTicket")) return;
    // Set before the load call, so the starting resources are in place when the battle begins
    // loading.
    if (_initialResources) _initialResources->SetInitialResources(_mode, 0);
    _loading->LoadLastCore(_mode);
}

void SpeedTickedWindow::PlayFromStart(std::int32_t wave) {
    _loading->LoadCore(_mode, wave);
}

}  // namespace game
