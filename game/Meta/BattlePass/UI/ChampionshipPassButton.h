#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/LevelMode.h"
#include "game/Utils/Event.h"

namespace game {

class HardChampionshipPassModule;
class IChampionshipPassModule;
class MainChampionshipPassModule;
class UiWindowsManager;

// The home screen's championship button: opens the championship of the play mode (the hard one for the
// hard mode, else the main one), whose leagues it refreshes on every change of mode, and shows the
// championship's badge.
class ChampionshipPassButton final : public engine::Component,
                                     public engine::Injectable<ChampionshipPassButton> {
public:
    static constexpr std::string_view TypeName = "ChampionshipPassButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::SceneObject> _mainState;
    engine::Ref<engine::SceneObject> _hardState;

    void Inject(MainChampionshipPassModule* main = nullptr, HardChampionshipPassModule* hard = nullptr,
                UiWindowsManager* windows = nullptr);
    void Start() override;
    void OnDestroy() override { _stateChanged.reset(); }
    // Nothing for the mode already bound.
    void SetPlayMode(LevelMode mode);
    void UpdatePoi();

    Event<> OnClick;

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
        v("_mainState", _mainState);
        v("_hardState", _hardState);
    }

private:
    MainChampionshipPassModule* _mainModule = nullptr;
    HardChampionshipPassModule* _hardModule = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    IChampionshipPassModule* _currentModule = nullptr;
    std::optional<LevelMode> _currentPlayMode;
    std::optional<Event<>::Subscription> _stateChanged;
};

}  // namespace game
