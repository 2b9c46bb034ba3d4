#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/LevelMode.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/MainScreen/PlayButtonView.h"
#include "game/UI/MainScreen/SpeedTickedWindow.h"

namespace game {

class IAnalyticsProvider;
class IdleLoadingModule;
class ILevelPassStatistic;
class LevelPassStatisticModule;
class LoadingConfig;
class TiersVisualConfig;
class PlayerInfoModule;

// The page of the meta screen's home tab, between battles: the play button starts a campaign battle
// from the wave the progress allows, or offers to skip ahead; beside it the best wave of the mode and
// the player's name. Outside a scene that loads battles, the button starts nothing.
class HomeWindow : public engine::Component, public engine::Injectable<HomeWindow> {
public:
    static constexpr std::string_view TypeName = "HomeWindow";

    engine::Ref<PlayButtonView> _playButton;
    engine::Ref<engine::Text> _waveProgress;
    engine::Ref<engine::Text> _playerNameText;
    engine::Ref<SpeedTickedWindow> _speedTickedWindow;
    // Shown over the page while the hard mode is selected.
    engine::Ref<engine::CanvasGroup> _hardcoreVignette;
    // The tier icon of the campaign chapter the player plays next.
    engine::Ref<engine::Image> _chaptersProgressIcon;
    static constexpr float VignetteFadeSeconds = 0.5f;

    void Inject(IdleLoadingModule* loading, IAnalyticsProvider* analytics, ILevelPassStatistic* statistic,
                PlayerInfoModule* playerInfo, UiWindowsManager* windows = nullptr,
                const TiersVisualConfig* tierVisuals = nullptr, const LoadingConfig* loadingConfig = nullptr,
                LevelPassStatisticModule* passes = nullptr);
    // The chapter icon: the ChapterProgressIcon of the tier of the first main chapter not yet won (the
    // last chapter once all are), at the sprite's own size, its parent sized alike.
    void UpdateChapterIcon();
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts a battle of the mode, at once when the progress leaves nothing to skip, else through the
    // skip offer.
    void OnPlayClicked(LevelMode mode);
    void OnPlayModeSwitch();
    LevelMode PlayMode() const { return _playMode; }

    // Shows window T (with its parameters, replacing those of one already shown) inside the meta screen's
    // screen area; none without a window manager.
    template <class T>
    T* ShowNestedWindow() {
        return _windows ? &Nest(_windows->Show<T>()) : nullptr;
    }
    template <class T, class TP>
    T* ShowNestedWindow(TP parameters) {
        return _windows ? &Nest(_windows->Show<T, TP>(std::move(parameters), true)) : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("_playButton", _playButton);
        v("_waveProgress", _waveProgress);
        v("_playerNameText", _playerNameText);
        v("_speedTickedWindow", _speedTickedWindow);
        v("_hardcoreVignette", _hardcoreVignette);
        v("_chaptersProgressIcon", _chaptersProgressIcon);
    }

private:
    void UpdateWaveProgress();
    template <class T>
    T& Nest(T& window) {
        if (MetaScreen* screen = _windows->Get<MetaScreen>(); screen && screen->TabsRoot())
            window.transform().SetParent(screen->TabsRoot(), false);
        return window;
    }

    IdleLoadingModule* _loading = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    ILevelPassStatistic* _statistic = nullptr;
    PlayerInfoModule* _playerInfo = nullptr;
    UiWindowsManager* _windows = nullptr;
    const TiersVisualConfig* _tierVisuals = nullptr;
    const LoadingConfig* _loadingConfig = nullptr;
    LevelPassStatisticModule* _passes = nullptr;
    LevelMode _playMode = LevelMode::Main;
    engine::Tween _hardcoreVignetteTween;
};

}  // namespace game
