/*
 * Runs the home page: it restores the last played mode, listens to the play button and turns a
 * press into a battle load or a skip offer. The selected mode in _playMode drives the wave count
 * and the hard-mode vignette, so both are refreshed when it changes. Injected services and scene
 * references may be null, and the step that needs a null one is left out.
 */
#include "game/UI/MainScreen/HomeWindow.h"

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/tween/GraphicTweens.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/LevelPassStatistic/MainChapterProgress.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"

namespace game {

void HomeWindow::Inject(IdleLoadingModule* loading, IAnalyticsProvider* analytics,
                        ILevelPassStatistic* statistic, PlayerInfoModule* playerInfo,
                        UiWindowsManager* windows, const TiersVisualConfig* tierVisuals,
                        const LoadingConfig* loadingConfig, LevelPassStatisticModule* passes) {
    _loading = loading;
    _analytics = analytics;
    _statistic = statistic;
    _playerInfo = playerInfo;
    _windows = windows;
    _tierVisuals = tierVisuals;
    _loadingConfig = loadingConfig;
    _passes = passes;
}

void HomeWindow::UpdateChapterIcon() {
    engine::Image* icon = _chaptersProgressIcon.Get();
    // Every early exit in this method leaves the icon with the sprite and size it already had.
    if (!icon || !_tierVisuals || !_loadingConfig || !_passes) return;
    const MainChaptersConfig* chapters = _loadingConfig->MainChapters.Get();
    const MainChapterData* chapter =
        chapters ? MainChapterProgress::CurrentChapter(*chapters, *_passes) : nullptr;
    const TierVisual* visual = chapter ? _tierVisuals->GetTierVisual(chapter->DropsTier()) : nullptr;
    if (!visual || !visual->ChapterProgressIcon) return;
    icon->SetSprite(visual->ChapterProgressIcon);
    // The native size has to be applied before the size is read below, or the parent would take
    // the size of the previous sprite.
    icon->SetNativeSize();
    engine::RectTransform* own = icon->GetObject().GetRectTransform();
    engine::Transform* parent = icon->GetTransform().Parent();
    engine::RectTransform* parentRect = parent ? parent->GetObject().GetRectTransform() : nullptr;
    if (own && parentRect) parentRect->SetSizeDelta(own->SizeDelta());
}

void HomeWindow::Start() {
    const LevelMode previous = _loading ? _loading->PreviousProgressionMode() : LevelMode::None;
    // Any other previous mode, including None when there is no loading module, leaves the default
    // Main selection and the authored look.
    if (previous == LevelMode::Main || previous == LevelMode::Hard) {
        _playMode = previous;
        if (PlayButtonView* button = _playButton.Get()) button->SetButtonState(previous);
        // Set directly, without the fade of OnPlayModeSwitch, so a return from a hard battle opens
        // with the vignette already full.
        if (engine::CanvasGroup* vignette = _hardcoreVignette.Get())
            vignette->SetAlpha(previous == LevelMode::Hard ? 1.0f : 0.0f);
    }
    if (PlayButtonView* button = _playButton.Get()) {
        // The listeners capture this, so each is tied to the destroy token and ends with the
        // window.
        button->OnNormalModeClick()
            .AddListener([this] { OnPlayClicked(LevelMode::Main); })
            .AddTo(DestroyCancellationToken());
        button->OnHardModeClick()
            .AddListener([this] { OnPlayClicked(LevelMode::Hard); })
            .AddTo(DestroyCancellationToken());
        button->OnModeSwitch().AddListener([this] { OnPlayModeSwitch(); }).AddTo(DestroyCancellationToken());
    }
    // Comes after the mode is restored, because the count is read for _playMode.
    UpdateWaveProgress();
    UpdateChapterIcon();
    if (engine::Text* name = _playerNameText.Get(); name && _playerInfo)
        name->SetText(_playerInfo->GetPlayerName());
}

void HomeWindow::OnEnable() {
    if (!_analytics) return;
    AnalyticsParameters parameters;
    parameters.Add("ScreenName", std::string(TypeName));
    _analytics->TrackEvent("ScreenOpened", parameters, AnalyticsNetworkType::Tenjin);
}

void HomeWindow::OnDisable() {
    // The skip offer must not outlive the page it was opened from.
    if (SpeedTickedWindow* window = _speedTickedWindow.Get()) window->Close();
}

void HomeWindow::OnPlayClicked(LevelMode mode) {
    // The press is reported before the loading check, so it counts even where no battle can start.
    if (_analytics)
        _analytics->TrackEvent("PlayButtonMeta", AnalyticsParameters(), AnalyticsNetworkType::Tenjin);
    if (!_loading) return;
    const auto [checkpoint, skip] = _loading->GetCheckpointAndSkipWaves(mode);
    // Equal waves mean there is nothing to skip: 10 and 10 load wave 10 at once, while 10 and 25
    // open the offer. Without an offer window the battle still starts, from the checkpoint.
    if (checkpoint == skip) {
        _loading->LoadCore(mode, checkpoint);
        return;
    }
    if (SpeedTickedWindow* window = _speedTickedWindow.Get())
        window->Show(mode);
    else
        _loading->LoadCore(mode, checkpoint);
}

void HomeWindow::OnDestroy() {
    // The fade drives the vignette's alpha, so it is stopped before the page goes away.
    _hardcoreVignetteTween.Kill();
}

void HomeWindow::OnPlayModeSwitch() {
    _playMode = _playMode == LevelMode::Main ? LevelMode::Hard : LevelMode::Main;
    // A quick second switch can come within the half-second fade; the running tween is killed
    // first so that two do not pull the alpha in opposite directions.
    _hardcoreVignetteTween.Kill();
    if (engine::CanvasGroup* vignette = _hardcoreVignette.Get())
        _hardcoreVignetteTween =
            engine::TweenFade(*vignette, _playMode == LevelMode::Hard ? 1.0f : 0.0f, VignetteFadeSeconds);
    UpdateWaveProgress();
}

void HomeWindow::UpdateWaveProgress() {
    if (engine::Text* text = _waveProgress.Get(); text && _statistic)
        text->SetText(std::to_string(_statistic->WavesCount(_playMode)));
}

}  // namespace game
