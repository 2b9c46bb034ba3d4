#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/LevelMode.h"

namespace game {

class GameResourcesModule;
class IdleLoadingModule;
class ILocalizationManager;
class InitialResourceController;

// The home screen's offer before a campaign battle that could start later: from the checkpoint wave
// for free, or from the chapter of the best wave for one skip ticket with the coins and experience that
// chapter starts with.
class SpeedTickedWindow : public engine::Component, public engine::Injectable<SpeedTickedWindow> {
public:
    static constexpr std::string_view TypeName = "SpeedTickedWindow";
    static constexpr std::string_view StartFromWaveKey = "SpeedTicketWindow_StartFrom";
    static constexpr std::string_view SkipResource = "TicketSkip_Res";

    engine::Ref<engine::Text> _initialCoins;
    engine::Ref<engine::Text> _initialExp;
    engine::Ref<engine::Text> _skipContinueFromText;
    engine::Ref<engine::Text> _notSkipContinueFromText;
    engine::Ref<engine::SceneObject> _blockerSkipBtn;
    engine::Ref<engine::Button> _playFromStart;
    engine::Ref<engine::Button> _playSkip;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Inject(IdleLoadingModule& loading, GameResourcesModule& resources,
                ILocalizationManager* localization, InitialResourceController* initialResources);
    void Awake() override;

    void Show(LevelMode mode);
    void Close();
    // Spends a skip ticket and starts the mode from the chapter of its best wave; nothing without one.
    void PlaySkip();
    void PlayFromStart(std::int32_t wave);

    std::int32_t CheckpointWave() const { return _checkpointWave; }

    template <class V>
    void Visit(V& v) {
        v("_initialCoins", _initialCoins);
        v("_initialExp", _initialExp);
        v("_skipContinueFromText", _skipContinueFromText);
        v("_notSkipContinueFromText", _notSkipContinueFromText);
        v("_blockerSkipBtn", _blockerSkipBtn);
        v("_playFromStart", _playFromStart);
        v("_playSkip", _playSkip);
        v("_closeButtons", _closeButtons);
    }

private:
    IdleLoadingModule* _loading = nullptr;
    GameResourcesModule* _resources = nullptr;
    ILocalizationManager* _localization = nullptr;
    InitialResourceController* _initialResources = nullptr;
    engine::ListenerSubscription _playFromStartListener;
    std::int32_t _checkpointWave = 0;
    LevelMode _mode = LevelMode::Main;
};

}  // namespace game
