#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Data/LevelMode.h"
#include "game/UI/MainScreen/PlayButtonView.h"
#include "game/UI/MainScreen/SpeedTickedWindow.h"

namespace game {

class IAnalyticsProvider;
class IdleLoadingModule;
class ILevelPassStatistic;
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

    void Inject(IdleLoadingModule* loading, IAnalyticsProvider* analytics, ILevelPassStatistic* statistic,
                PlayerInfoModule* playerInfo);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts a battle of the mode, at once when the progress leaves nothing to skip, else through the
    // skip offer.
    void OnPlayClicked(LevelMode mode);
    void OnPlayModeSwitch();
    LevelMode PlayMode() const { return _playMode; }

    template <class V>
    void Visit(V& v) {
        v("_playButton", _playButton);
        v("_waveProgress", _waveProgress);
        v("_playerNameText", _playerNameText);
        v("_speedTickedWindow", _speedTickedWindow);
    }

private:
    void UpdateWaveProgress();

    IdleLoadingModule* _loading = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    ILevelPassStatistic* _statistic = nullptr;
    PlayerInfoModule* _playerInfo = nullptr;
    LevelMode _playMode = LevelMode::Main;
};

}  // namespace game
