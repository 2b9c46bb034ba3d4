/*
 * Binds a button to the championship of the current play mode and keeps its badge up to date.
 * Inject supplies the modules, Start wires the tap and falls back to the main mode, and
 * SetPlayMode moves the state subscription to the chosen module.
 */
#include "game/Meta/BattlePass/UI/ChampionshipPassButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/BattlePass/HardChampionshipPassModule.h"
#include "game/Meta/BattlePass/MainChampionshipPassModule.h"
#include "game/Meta/BattlePass/UI/ChampionshipWindow.h"

namespace game {

void ChampionshipPassButton::Inject(MainChampionshipPassModule* main, HardChampionshipPassModule* hard,
                                    UiWindowsManager* windows) {
    _mainModule = main;
    _hardModule = hard;
    _uiWindowsManager = windows;
}

void ChampionshipPassButton::Start() {
    // Without a main championship the whole button is hidden and no tap is wired.
    if (!_mainModule) {
        GetObject().SetActive(false);
        return;
    }
    if (engine::Button* button = _button.Get()) {
        button->OnClick()
            .AddListener([this] {
                // The mode is read at the tap, not captured, so the window opens for whichever
                // mode is bound by then.
                OnClick.Invoke();
                if (_uiWindowsManager && _currentPlayMode)
                    _uiWindowsManager->Show<ChampionshipWindow, ChampionshipWindow::ShowData>(
                        ChampionshipWindow::ShowData(*_currentPlayMode), true);
            })
            .AddTo(DestroyCancellationToken());
    }
    // A mode chosen before Start is kept.
    if (!_currentPlayMode) SetPlayMode(LevelMode::Main);
}

void ChampionshipPassButton::SetPlayMode(LevelMode mode) {
    if (_currentPlayMode == mode) return;
    _stateChanged.reset();
    const bool hard = mode == LevelMode::Hard && _hardModule;
    _currentModule = hard ? static_cast<IChampionshipPassModule*>(_hardModule)
                          : static_cast<IChampionshipPassModule*>(_mainModule);
    // Stores the mode really bound: Hard without a hard module becomes Main, and the tap then
    // opens the main championship.
    _currentPlayMode = hard ? LevelMode::Hard : LevelMode::Main;
    if (engine::SceneObject* state = _hardState.Get()) state->SetActive(hard);
    if (engine::SceneObject* state = _mainState.Get()) state->SetActive(!hard);
    if (!_currentModule) return;
    // Subscribing before UpdateProgress lets the badge follow a change raised by it; the direct
    // UpdatePoi covers the case where none is raised.
    _stateChanged.emplace(_currentModule->StateChanged().Subscribe([this] { UpdatePoi(); }));
    _currentModule->UpdateProgress();
    UpdatePoi();
}

void ChampionshipPassButton::UpdatePoi() {
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(_currentModule && _currentModule->PoiActive());
}

}  // namespace game
