/*
 * Turns clicks on the home screen's play buttons into events for a normal or a hard battle, or for
 * a mode switch. Awake wires the buttons and picks the plain or the toggleable state by the hard
 * mode's lock. The chosen mode has no variable of its own: it is read back from whether the hard
 * face is active, so click handlers, SetButtonState and IsToggled agree.
 */
#include "game/UI/MainScreen/PlayButtonView.h"

#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

void PlayButtonView::Inject(ILocksResolver* locks, const HardModeConfig* hardMode,
                            ILevelPassStatistic* statistic) {
    _locks = locks;
    _hardMode = hardMode;
    _statistic = statistic;
}

void PlayButtonView::Awake() {
    _modeToggle = ModeToggle(_toggleStateNormal, _toggleStateHard);
    _modeToggle.Set(false);
    if (engine::Button* button = _toggleableStatePlayButton.Get()) {
        button->OnClick()
            .AddListener([this] {
                // Asked at each click, not when the listener is added, so the battle follows the
                // face shown at that moment.
                if (IsToggled())
                    _onHardModeClick.Invoke();
                else
                    _onNormalModeClick.Invoke();
            })
            .AddTo(DestroyCancellationToken());
    }
    if (engine::Button* button = _defaultStatePlayButton.Get())
        button->OnClick()
            .AddListener([this] { _onNormalModeClick.Invoke(); })
            .AddTo(DestroyCancellationToken());
    for (engine::Button* button : {_toggleNormalButton.Get(), _toggleHardButton.Get()}) {
        if (!button) continue;
        button->OnClick()
            .AddListener([this] {
                // Listeners run before the flip and so still see the old mode: on a switch from
                // normal to hard, IsToggled is false inside them.
                _onModeSwitch.Invoke();
                _modeToggle.Flip();
            })
            .AddTo(DestroyCancellationToken());
    }
    // No hard wave reached yet: the badge invites to a first hard battle.
    if (engine::SceneObject* poi = _poi.Get())
        poi->SetActive(_statistic && _statistic->WavesCount(LevelMode::Hard) == 1);
    // Without a configuration or a resolver the hard mode stays closed.
    SetHardModeAvailable(_locks && _hardMode && _locks->IsUnlocked(_hardMode->ActivationLock()));
}

void PlayButtonView::SetButtonState(LevelMode mode) {
    if (mode != LevelMode::Main && mode != LevelMode::Hard) return;
    _modeToggle.Set(mode == LevelMode::Hard);
}

bool PlayButtonView::IsToggled() const {
    return _modeToggle.IsToggled();
}

void PlayButtonView::SetHardModeAvailable(bool available) {
    if (engine::SceneObject* toggleable = _toggleableState.Get()) toggleable->SetActive(available);
    if (engine::SceneObject* plain = _defaultState.Get()) plain->SetActive(!available);
}

void PlayButtonView::ModeToggle::Set(bool toggled) {
    if (engine::SceneObject* a = _stateA.Get()) a->SetActive(!toggled);
    // IsToggled reads this object's flag; with no hard face assigned the toggle stays normal.
    if (engine::SceneObject* b = _stateB.Get()) b->SetActive(toggled);
}

}  // namespace game
